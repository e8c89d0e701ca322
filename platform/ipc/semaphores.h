// Creating, opening and closing, which the three kinds of semaphore do alike.
#pragma once

#include <functional>

#include "os2/semaphores.h"
#include "platform/ipc/objects.h"

namespace ipc {

// `initialise` runs under the table's lock, before anyone else can see the semaphore.
APIRET CreateSemaphore(Kind kind, PCSZ name, HSEM* handle, ULONG flags,
                       const std::function<APIRET(Object&)>& initialise);

// By name or, without one, by the handle that another process passed on.
APIRET OpenSemaphore(Kind kind, PCSZ name, HSEM* handle);

APIRET CloseSemaphore(Kind kind, HSEM handle);

} // namespace ipc
