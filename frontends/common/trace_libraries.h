// The system libraries that can be traced, and the trace library that stands in for each.
#pragma once

#include <algorithm>
#include <bitset>
#include <string_view>

#include "os2/types.h"

struct TraceLibraryEntry {
    PCSZ systemName;
    ULONG minOrdinal; // the range that the trace library serves
    ULONG maxOrdinal;
    PCSZ traceName;
};

inline constexpr TraceLibraryEntry TraceLibraryTable[] = {
#define TRACED_LIBRARY(system, first, last, trace, ...) {#system, first, last, #trace},
#include "tracelibs/traced_libraries.inc"
#undef TRACED_LIBRARY
};

static_assert(std::ranges::all_of(TraceLibraryTable,
                                  [](const TraceLibraryEntry& library) {
                                      return std::string_view(library.systemName).size() ==
                                             std::string_view(library.traceName).size();
                                  }),
              "one name is written over the other, in place");

// A library is known by its row in the table.
inline constexpr int TraceLibraryCount = std::size(TraceLibraryTable);
inline constexpr int NoLibrary = -1;
using LibrarySet = std::bitset<TraceLibraryCount>;

// Whole names, in any case.
int FindTraceLibraryBySystemName(std::string_view name);
int FindTraceLibraryByTraceName(std::string_view name);

// Whether the library's trace library lacks a name, which a program that imports the name from the
// system library would then fail to load with. Names are matched as the loader matches them, whole
// and in their case.
bool IsBlockedByNameImport(int row, std::string_view name);
