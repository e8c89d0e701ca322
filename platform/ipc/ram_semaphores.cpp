// The RAM semaphores of 16-bit programs.
//
// Such a program aligns its semaphore to two bytes at best, and the host sleeps only on aligned
// words. So the state is the first byte alone, and threads sleep on the word that contains it.

#include <atomic>

#include "os2/errors.h"
#include "os2/semaphores.h"
#include "platform/core/address_space.h"
#include "platform/ipc/futex.h"

using namespace ipc;

namespace {

constexpr BYTE Clear = 0;
constexpr BYTE Set = 1;
constexpr BYTE HasSleepers = 2;

std::atomic_ref<BYTE> StateOf(Far16<ULONG> semaphore) {
    return std::atomic_ref(*reinterpret_cast<BYTE*>(semaphore.Flat()));
}

ULONG* WordOf(Far16<ULONG> semaphore) {
    return PointerTo<ULONG>(AddressOf(semaphore.Flat()) / sizeof(ULONG) * sizeof(ULONG));
}

// Waits until the semaphore is clear, and leaves it in `newState`.
APIRET16 AwaitClear(Far16<ULONG> semaphore, ULONG timeout, BYTE newState) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_HANDLE;
    const auto state = StateOf(semaphore);
    BYTE seen = Clear;
    if (state.compare_exchange_strong(seen, newState))
        return NO_ERROR;

    const ULONG shift = semaphore.offset % sizeof(ULONG) * CHAR_BIT;
    for (const Deadline deadline(timeout);;) {
        if (seen = Clear; state.compare_exchange_strong(seen, newState))
            return NO_ERROR;
        const ULONG remaining = deadline.Remaining();
        if (remaining == 0)
            return ERROR_SEM_TIMEOUT;
        state.compare_exchange_strong(seen, seen | HasSleepers);
        const ULONG word = std::atomic_ref(*WordOf(semaphore));
        if (word >> shift & HasSleepers)
            SleepWhileEqual(WordOf(semaphore), word, remaining);
    }
}

} // namespace

APIRET16 Dos16SemRequest(Far16<ULONG> semaphore, ULONG timeout) {
    return AwaitClear(semaphore, timeout, Set);
}

APIRET16 Dos16SemWait(Far16<ULONG> semaphore, ULONG timeout) {
    return AwaitClear(semaphore, timeout, Clear);
}

APIRET16 Dos16SemSet(Far16<ULONG> semaphore) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_HANDLE;
    StateOf(semaphore) |= Set;
    return NO_ERROR;
}

APIRET16 Dos16SemSetWait(Far16<ULONG> semaphore, ULONG timeout) {
    const APIRET16 error = Dos16SemSet(semaphore);
    return error ? error : Dos16SemWait(semaphore, timeout);
}

APIRET16 Dos16SemClear(Far16<ULONG> semaphore) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_HANDLE;
    if (StateOf(semaphore).exchange(Clear) & HasSleepers)
        WakeSleepers(WordOf(semaphore));
    return NO_ERROR;
}
