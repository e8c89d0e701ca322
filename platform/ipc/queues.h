// Queues, which both forms of the calls share.
#pragma once

#include <functional>

#include "os2/queues.h"
#include "platform/ipc/object_table.h"

namespace ipc {

// When the owner leaves, the name and the elements go, and the other handles are good only for
// closing. Needs the table's lock, and commits.
void LeaveQueue(Object& queue, PID process);

// The rest take the lock themselves or say that they need it.

// Null also when the owner has closed the queue or is dead.
Object* FindQueue(HQUEUE handle);
APIRET FindOwnQueue(HQUEUE handle, Queue*& queue);

// Until the queue that this process owns has elements. `watch` notes, on a read that does not
// wait, what the next write should signal.
APIRET AwaitElements(TableLock& lock, HQUEUE handle, bool noWait,
                     const std::function<APIRET(Queue&)>& watch, Queue*& queue);

// NoRecord stands for the start of the queue, and at its end.
ULONG ElementAfter(Queue& queue, ULONG previous);
void RemoveElementAfter(Queue& queue, ULONG previous);

APIRET WriteElement(HQUEUE handle, ULONG request, ULONG length, ULONG data, ULONG priority,
                    bool isFar16);

// Clears the semaphore that the owner of the queue gave to a read that did not wait.
void ClearQueueSemaphore16(Queue& queue);

} // namespace ipc
