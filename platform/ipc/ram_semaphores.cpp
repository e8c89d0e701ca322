// The RAM semaphores of 16-bit programs.
//
// Such a program aligns its semaphore to two bytes at best, and the host sleeps only on aligned
// words. So the state is the first byte alone, and threads sleep on the word that contains it. The
// second byte counts the clears that a muxwait watched, which it may have missed by the time it
// looks again.

#include "platform/ipc/ram_semaphores.h"

#include <atomic>
#include <climits>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/tiles.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/object_table.h"

namespace ipc {

namespace {

constexpr BYTE Clear = 0;
constexpr BYTE Set = 1;
constexpr BYTE HasSleepers = 2;
constexpr BYTE HasMuxWaiters = 4;

ULONG* WordOf(void* place) {
    return PointerTo<ULONG>(AddressOf(place) / sizeof(ULONG) * sizeof(ULONG));
}

ULONG* WordOf(HSEM16 semaphore) {
    return WordOf(semaphore.Flat());
}

// Each step on a byte of a semaphore is an atomic step on the aligned word that holds it, through
// the guarded copy: the program may take the semaphore's memory away at any moment. Another
// process's semaphore is reached through a mapping of the layer's own, beyond guest memory. `seen`
// gets the byte as it was. False when the memory was not there.
template <class Change>
bool ChangeByte(void* place, Change change, BYTE& seen) {
    ULONG* const word = WordOf(place);
    const ULONG shift = AddressOf(place) % sizeof(ULONG) * CHAR_BIT;
    const bool isLayers = AddressOf(place) >= TiledLimit;
    ULONG expected;
    if (isLayers)
        expected = std::atomic_ref(*word).load();
    else if (!ReadGuest(word, expected))
        return false;
    for (;;) {
        seen = BYTE(expected >> shift);
        const BYTE wanted = change(seen);
        if (wanted == seen)
            return true;
        const ULONG replaced = (expected & ~(ULONG(0xFF) << shift)) | ULONG(wanted) << shift;
        ULONG previous = expected;
        if (isLayers)
            std::atomic_ref(*word).compare_exchange_strong(previous, replaced);
        else if (!CompareExchangeGuest(word, expected, replaced, previous))
            return false;
        if (previous == expected)
            return true;
        expected = previous;
    }
}

BYTE* StateOf(HSEM16 semaphore) {
    return reinterpret_cast<BYTE*>(semaphore.Flat());
}

// Waits until the semaphore is clear, and leaves it in `newState`.
APIRET16 AwaitClear(HSEM16 semaphore, ULONG timeout, BYTE newState) {
    const auto take = [&](BYTE state) { return state == Clear ? newState : state; };
    BYTE seen = Clear;
    if (!ChangeByte(StateOf(semaphore), take, seen))
        return ERROR_INVALID_HANDLE;
    if (seen == Clear)
        return NO_ERROR;

    const ULONG shift = semaphore.offset % sizeof(ULONG) * CHAR_BIT;
    for (const Deadline deadline(timeout);;) {
        if (!ChangeByte(StateOf(semaphore), take, seen))
            return ERROR_INVALID_HANDLE;
        if (seen == Clear)
            return NO_ERROR;
        const ULONG remaining = deadline.Remaining();
        if (remaining == 0)
            return ERROR_SEM_TIMEOUT;
        const auto announce = [](BYTE state) {
            return state == Clear ? state : state | HasSleepers;
        };
        ULONG word;
        if (!ChangeByte(StateOf(semaphore), announce, seen) || !ReadGuest(WordOf(semaphore), word))
            return ERROR_INVALID_HANDLE;
        if (word >> shift & HasSleepers)
            SleepWhileEqual(WordOf(semaphore), word, remaining);
    }
}

// Memory that has gone clears nothing.
bool ClearAt(void* semaphore) {
    BYTE old;
    if (!ChangeByte(
            semaphore, [](BYTE) { return Clear; }, old))
        return false;
    if (old & HasSleepers)
        WakeSleepers(WordOf(semaphore));
    if (old & HasMuxWaiters) {
        BYTE clears;
        ChangeByte(
            static_cast<BYTE*>(semaphore) + 1, [](BYTE count) { return BYTE(count + 1); }, clears);
        AnnounceClear16();
    }
    return true;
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
    BYTE seen;
    const auto set = [](BYTE state) { return BYTE(state | Set); };
    return ChangeByte(StateOf(semaphore), set, seen) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET16 ClearRamSemaphore(HSEM16 semaphore) {
    return ClearAt(semaphore.Flat()) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

void ClearRamSemaphoreAt(void* semaphore) {
    ClearAt(semaphore);
}

BYTE WatchedRamClears(HSEM16 semaphore) {
    BYTE clears = 0;
    ReadGuest(StateOf(semaphore) + 1, clears);
    return clears;
}

// A semaphore whose memory has gone counts as clear, so that no wait for it lasts for ever.
bool IsRamClearElseWatch(HSEM16 semaphore) {
    BYTE seen = Clear;
    const auto watch = [](BYTE state) {
        return state == Clear ? state : BYTE(state | HasMuxWaiters);
    };
    return !ChangeByte(StateOf(semaphore), watch, seen) || seen == Clear;
}

void AnnounceClear16() {
    AttachTable();
    ++table->clears16;
    WakeSleepers(&table->clears16);
}

} // namespace ipc
