// Mutex semaphores. None of this needs the table's lock.
#pragma once

#include "platform/ipc/object_table.h"

namespace ipc {

// If the thread, or any thread of the process, owns the mutex, its owner has now died.
void LeaveMutex(Mutex& mutex, ThreadName thread);
void LeaveMutex(Mutex& mutex, PID process);

bool HasOwnerDied(Mutex& mutex);
bool IsOwnedByThisProcess(const Mutex& mutex);

} // namespace ipc
