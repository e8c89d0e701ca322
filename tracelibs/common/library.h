// What sets one trace library apart from the others, besides its rows.
#pragma once

#include <span>

#include "tracelibs/common/row.h"

struct TraceLibraryDescriptor {
    PCSZ systemName;
    PCSZ companionName; // a second name of the system library, or null
    PCSZ ownName;
    ULONG version;
    const ULONG* groupMask; // null where the information level alone decides
};

extern const TraceLibraryDescriptor Descriptor;

// Every row of the library, and with that its labels and its gated entries. The linker gathers it.
extern "C" const Row* const TableStart[];
extern "C" const Row* const TableEnd[];
inline std::span<const Row* const> Rows() {
    return {TableStart, TableEnd};
}

inline bool IsTraced(const Row& row) {
    return !Descriptor.groupMask || (*Descriptor.groupMask & row.groupBit);
}

extern "C" ULONG TraceLibraryInitTerm(HMODULE self, ULONG flag);
