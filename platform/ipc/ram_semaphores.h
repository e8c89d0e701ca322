// RAM semaphores, and what muxwaits of 16-bit programs use of them. None takes the table's lock.
#pragma once

#include "os2/errors.h"
#include "os2/semaphores.h"

namespace ipc {

// Otherwise the handle is a system semaphore's, or none.
bool IsRamSemaphore(HSEM16 semaphore);

APIRET16 RequestRamSemaphore(HSEM16 semaphore, ULONG timeout);
APIRET16 WaitForRamSemaphore(HSEM16 semaphore, ULONG timeout);
APIRET16 SetRamSemaphore(HSEM16 semaphore);
APIRET16 ClearRamSemaphore(HSEM16 semaphore);

// The same where the semaphore is known to be writable, at an address of this process that need
// not be the program's; the two agree in their last two bits.
void ClearRamSemaphoreAt(void* semaphore);

// For a muxwait, on a writable semaphore: the clears that it has watched, counted in a byte, and
// whether it is clear now; if not, its next clear announces itself.
BYTE WatchedRamClears(HSEM16 semaphore);
bool IsRamClearElseWatch(HSEM16 semaphore);

// Wakes the muxwaits of 16-bit programs, to look at their semaphores again.
void AnnounceClear16();

} // namespace ipc
