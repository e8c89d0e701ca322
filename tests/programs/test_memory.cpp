/*
 * Commits two tiles at a fixed address on first use, then hands them out front to back through one
 * shared cursor, which a reset rewinds after clearing the memory.
 */
#include "tests/programs/test_memory.h"

#include <cstring>

#include "os2/errors.h"
#include "os2/lib/start.h"
#include "os2/memory.h"

namespace {

constexpr ULONG Spacing = 0x100;
const PVOID Start = reinterpret_cast<PVOID>(TestMemoryStart);

ULONG nextPlace = TestMemoryStart;

// Nothing allocates at a given address, but an object this large, made early, covers it.
void CommitOnce() {
    static bool isCommitted = false;
    if (isCommitted)
        return;
    PVOID object = nullptr;
    if (DosAllocMem(&object, TestMemoryEnd + TileSize, PAG_READ | PAG_WRITE | OBJ_TILE) !=
            NO_ERROR ||
        object > Start ||
        DosSetMem(Start, TestMemoryEnd - TestMemoryStart, PAG_COMMIT | PAG_DEFAULT) != NO_ERROR)
        AbortProcess("the test memory is not to be had");
    isCommitted = true;
}

} // namespace

void ResetTestMemory() {
    CommitOnce();
    std::memset(Start, 0, TestMemoryEnd - TestMemoryStart);
    nextPlace = TestMemoryStart;
}

// Leaves the cursor alone, so bytes put here can be overwritten by a later PlaceBytes.
PVOID PlaceBytesAt(ULONG address, PCVOID bytes, ULONG size) {
    CommitOnce();
    return std::memcpy(reinterpret_cast<PVOID>(address), bytes, size);
}

PVOID PlaceBytes(PCVOID bytes, ULONG size) {
    const PVOID copy = PlaceBytesAt(nextPlace, bytes, size);
    // Rounds up: 1 or 0x100 bytes take 0x100, and 0x101 bytes take 0x200.
    nextPlace += (size + Spacing - 1) / Spacing * Spacing;
    return copy;
}
