// Thread-local memory. Host threads share all their pages, so the guest's page of it is never
// mapped: each access faults, and is carried out on the thread's own copy.
#pragma once

#include <sys/ucontext.h>

#include "os2/types.h"

// Whether the fault was 32-bit guest code's access to thread-local memory, now done.
bool ServeThreadLocalAccess(mcontext_t& machine, ULONG address);
