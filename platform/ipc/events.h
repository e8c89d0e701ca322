// Event semaphores, awaited singly or through a muxwait. All of this needs the table's lock.
#pragma once

#include "platform/ipc/futex.h"
#include "platform/ipc/object_table.h"

namespace ipc {

APIRET PostEvent(Object& event);

// `handle` is an event, or a muxwait over events.
APIRET WaitForEvents(TableLock& lock, LHANDLE handle, Kind kind, ULONG timeout, ULONG& user);

// This process closes the event, so a post of its own is there to stay.
void LeaveEvent(Event& event);

} // namespace ipc
