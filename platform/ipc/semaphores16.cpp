// The calls that take either kind of 16-bit semaphore: a RAM semaphore's handle is its address.

#include "os2/errors.h"
#include "platform/ipc/ram_semaphores.h"
#include "platform/ipc/system_semaphores.h"

using namespace ipc;

APIRET16 Dos16SemRequest(HSEM16 semaphore, ULONG timeout) {
    return IsRamSemaphore(semaphore) ? RequestRamSemaphore(semaphore, timeout)
                                     : RequestSystemSemaphore(semaphore, timeout);
}

// Unlike a request, a wait takes nothing: for a system semaphore it goes through the same loop,
// but the caller owns nothing afterwards.
APIRET16 Dos16SemWait(HSEM16 semaphore, ULONG timeout) {
    return IsRamSemaphore(semaphore) ? WaitForRamSemaphore(semaphore, timeout)
                                     : WaitForSystemSemaphore(semaphore, timeout);
}

APIRET16 Dos16SemSet(HSEM16 semaphore) {
    return IsRamSemaphore(semaphore) ? SetRamSemaphore(semaphore) : SetSystemSemaphore(semaphore);
}

// A failed set is returned without waiting, for example ERROR_EXCL_SEM_ALREADY_OWNED when another
// process owns the system semaphore. A clear that falls between the two steps lets the wait return
// at once.
APIRET16 Dos16SemSetWait(HSEM16 semaphore, ULONG timeout) {
    const APIRET16 error = Dos16SemSet(semaphore);
    return error ? error : Dos16SemWait(semaphore, timeout);
}

APIRET16 Dos16SemClear(HSEM16 semaphore) {
    return IsRamSemaphore(semaphore) ? ClearRamSemaphore(semaphore)
                                     : ClearSystemSemaphore(semaphore);
}
