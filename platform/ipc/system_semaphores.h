// The system semaphores of 16-bit programs, named below \SEM\ and shared by the processes of one
// system. A private one belongs to the process that has set it until that clears it as often;
// a public one anybody may set and clear.
#pragma once

#include "os2/semaphores.h"
#include "platform/ipc/object_table.h"

namespace ipc {

// The 16-bit form of a handle has the object's number for its offset and a global selector, which
// no RAM semaphore can have.
HSEM16 Handle16Of(LHANDLE handle);

// Null unless this process has the semaphore open, or some process holds it. Need the lock.
Object* FindOpenSemaphore16(HSEM16 handle);
Object* FindSemaphore16(HSEM16 handle);

// These take the lock.
APIRET16 RequestSystemSemaphore(HSEM16 handle, ULONG timeout);
APIRET16 WaitForSystemSemaphore(HSEM16 handle, ULONG timeout);
APIRET16 SetSystemSemaphore(HSEM16 handle);
APIRET16 ClearSystemSemaphore(HSEM16 handle);

// These need it. A semaphore that its owner leaves set is cleared, and says that the owner died
// to those that wait for it, until a request takes it.
void ClearSemaphore16(Semaphore16& semaphore);
void LeaveSemaphore16(Semaphore16& semaphore, PID process);

// Whether a wait can end: the semaphore is clear, with the result for the waiter. Lets go of what
// a dead owner held.
bool IsClear(Semaphore16& semaphore, APIRET16& result);

// How often waiters look for an owner that was killed, in milliseconds.
inline constexpr ULONG OwnerWatchInterval = 50;

} // namespace ipc
