#include "tracelibs/dos/find_levels.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace {

struct FindLevelEntry {
    ULONG findHandle;
    ULONG infoLevel;
};

constexpr ULONG Capacity = 512;
FindLevelEntry FindLevelTable[Capacity];
ULONG findLevelCount;

FindLevelEntry* End() {
    return FindLevelTable + findLevelCount;
}

FindLevelEntry* Find(ULONG findHandle) {
    return std::ranges::find(FindLevelTable, End(), findHandle, &FindLevelEntry::findHandle);
}

} // namespace

ULONG FindLevelLookup(ULONG findHandle) {
    const FindLevelEntry* entry = Find(findHandle);
    return entry == End() ? 0 : entry->infoLevel;
}

void FindLevelStore(ULONG findHandle, ULONG infoLevel) {
    FindLevelEntry* entry = Find(findHandle);
    if (entry == End()) {
        if (findLevelCount == Capacity)
            return ReportMessage(TRUE, TooManyFindFirst, Capacity);
        ++findLevelCount;
    }
    *entry = {findHandle, infoLevel};
}

void FindLevelRemove(ULONG findHandle) {
    if (FindLevelEntry* entry = Find(findHandle); entry != End()) {
        std::copy(entry + 1, End(), entry);
        --findLevelCount;
    }
}
