#include "platform/core/thread_local_memory.h"

#include <atomic>
#include <bitset>
#include <mutex>

#include "os2/errors.h"
#include "os2/process.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/operand_emulation.h"
#include "platform/core/process.h"
#include "platform/core/tiles.h"

namespace {

// OS/2 has 32 words of it for a process, and gives at most 8 at a time.
constexpr ULONG AreaWords = 32;
constexpr ULONG MostAtOnce = 8;

std::mutex mutex;
std::atomic<ULONG> area;     // the guest's address of it; 0 until first asked for
std::bitset<AreaWords> used; // under the mutex
BYTE lengthAt[AreaWords];    // of each block, at its first word

// A new thread starts with zeros.
thread_local ULONG ownWords[AreaWords];

// Reserved and never committed, so that every access faults. It goes into the last page of the tile
// of the process's information blocks, which the process makes before it loads anything, so that
// its address does not depend on the libraries that a program has, such as trace libraries.
ULONG Area() {
    constexpr ULONG Reserved = PAG_READ | PAG_WRITE;
    if (!area) {
        const ULONG fixed = (AddressOf(&ProcessInfoBlock()) & -TileSize) + TileSize - PageSize;
        void* page = AllocateMemoryAt(fixed, PageSize, Reserved);
        area = AddressOf(page ? page : AllocateHighMemory(PageSize, Reserved));
    }
    return area;
}

} // namespace

bool ServeThreadLocalAccess(mcontext_t& machine, ULONG address) {
    const ULONG start = area.load(std::memory_order_relaxed);
    if (start == 0 || address - start >= sizeof ownWords ||
        SEL(machine.gregs[REG_CS]) != FlatCodeSelector())
        return false;
    return EmulateAccess(machine, start, sizeof ownWords, reinterpret_cast<BYTE*>(ownWords));
}

APIRET DosAllocThreadLocalMemory(ULONG count, ULONG** words) {
    if (count == 0 || count > MostAtOnce || !IsWritable(words))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(mutex);
    if (Area() == 0)
        return ERROR_NOT_ENOUGH_MEMORY;
    for (ULONG first = 0; first + count <= AreaWords; ++first) {
        ULONG free = 0;
        while (free < count && !used[first + free])
            ++free;
        if (free < count) {
            first += free;
            continue;
        }
        if (!WriteGuest(words, PointerTo<ULONG>(area + first * sizeof(ULONG))))
            return ERROR_INVALID_PARAMETER;
        for (ULONG word = first; word < first + count; ++word)
            used[word] = true;
        lengthAt[first] = BYTE(count);
        return NO_ERROR;
    }
    return ERROR_NOT_ENOUGH_MEMORY;
}

APIRET DosFreeThreadLocalMemory(ULONG* words) {
    const std::lock_guard lock(mutex);
    const ULONG offset = AddressOf(words) - area;
    if (area == 0 || offset % sizeof(ULONG) || offset >= AreaWords * sizeof(ULONG) ||
        lengthAt[offset / sizeof(ULONG)] == 0)
        return ERROR_INVALID_PARAMETER;
    const ULONG first = offset / sizeof(ULONG);
    for (ULONG word = first; word < first + lengthAt[first]; ++word)
        used[word] = false;
    lengthAt[first] = 0;
    return NO_ERROR;
}
