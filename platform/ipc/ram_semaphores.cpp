// The RAM semaphores of 16-bit programs.
//
// Such a program aligns its semaphore to two bytes at best, and the host sleeps only on aligned
// words. So the state is the first byte alone, and threads sleep on the word that contains it. The
// second byte counts the clears that a muxwait watched, which it may have missed by the time it
// looks again.

#include "platform/ipc/ram_semaphores.h"

#include <atomic>

#include "platform/core/address_space.h"
#include "platform/core/tiles.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/object_table.h"

namespace ipc {

namespace {

constexpr BYTE Clear = 0;
constexpr BYTE Set = 1;
constexpr BYTE HasSleepers = 2;
constexpr BYTE HasMuxWaiters = 4;

std::atomic_ref<BYTE> StateOf(void* semaphore) {
    return std::atomic_ref(*static_cast<BYTE*>(semaphore));
}

std::atomic_ref<BYTE> StateOf(HSEM16 semaphore) {
    return StateOf(semaphore.Flat());
}

std::atomic_ref<BYTE> WatchedClearsOf(void* semaphore) {
    return std::atomic_ref(static_cast<BYTE*>(semaphore)[1]);
}

ULONG* WordOf(void* semaphore) {
    return PointerTo<ULONG>(AddressOf(semaphore) / sizeof(ULONG) * sizeof(ULONG));
}

ULONG* WordOf(HSEM16 semaphore) {
    return WordOf(semaphore.Flat());
}

// Waits until the semaphore is clear, and leaves it in `newState`.
APIRET16 AwaitClear(HSEM16 semaphore, ULONG timeout, BYTE newState) {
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

bool IsRamSemaphore(HSEM16 semaphore) {
    return IsTileSelector(semaphore.selector);
}

APIRET16 RequestRamSemaphore(HSEM16 semaphore, ULONG timeout) {
    return AwaitClear(semaphore, timeout, Set);
}

APIRET16 WaitForRamSemaphore(HSEM16 semaphore, ULONG timeout) {
    return AwaitClear(semaphore, timeout, Clear);
}

APIRET16 SetRamSemaphore(HSEM16 semaphore) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_HANDLE;
    StateOf(semaphore) |= Set;
    return NO_ERROR;
}

APIRET16 ClearRamSemaphore(HSEM16 semaphore) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_HANDLE;
    ClearRamSemaphoreAt(semaphore.Flat());
    return NO_ERROR;
}

void ClearRamSemaphoreAt(void* semaphore) {
    const BYTE old = StateOf(semaphore).exchange(Clear);
    if (old & HasSleepers)
        WakeSleepers(WordOf(semaphore));
    if (old & HasMuxWaiters) {
        ++WatchedClearsOf(semaphore);
        AnnounceClear16();
    }
}

BYTE WatchedRamClears(HSEM16 semaphore) {
    return WatchedClearsOf(semaphore.Flat());
}

bool IsRamClearElseWatch(HSEM16 semaphore) {
    const auto state = StateOf(semaphore);
    for (BYTE seen = state; seen != Clear;)
        if (seen & HasMuxWaiters || state.compare_exchange_weak(seen, seen | HasMuxWaiters))
            return false;
    return true;
}

void AnnounceClear16() {
    AttachTable();
    ++table->clears16;
    WakeSleepers(&table->clears16);
}

} // namespace ipc
