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

// clang-format off
inline constexpr TraceLibraryEntry TraceLibraryTable[] = {
    {"DOSCALLS",    1,  1117, "ZZDOSZZZ"},
    {"HELPMGR",     1,    90, "ZZHLPZZ"},
    {"KBDCALLS",    1,    25, "ZZKBDZZZ"},
    {"MONCALLS",    1,     5, "ZZMONZZZ"},
    {"MOUCALLS",    1,    30, "ZZMOUZZZ"},
    {"MSG",         1,     9, "ZZM"},
    {"NAMPIPES",    1,    14, "ZZPIPZZZ"},
    {"NLS",         1,     8, "ZZN"},
    {"PMBIDI",      1,   999, "ZZPBDZ"},
    {"PMCTLS",      1,   301, "ZZCTLZ"},
    {"PMDRAG",      1,    76, "ZZDRGZ"},
    {"PMGPI",       1,   730, "ZZGPI"},
    {"PMMERGE",  2000, 10021, "ZZMRGZZ"},
    {"PMPIC",       1,    13, "ZZPIC"},
    {"PMSHAPI",     1,   213, "ZZSHLZZ"},
    {"PMSPL",       1,   625, "ZZSPL"},
    {"PMVIOP",      1,   122, "ZZPVPZ"},
    {"PMWIN",       1, 10021, "ZZWIN"},
    {"PMWP",        1,   513, "ZZWP"},
    {"QUECALLS",    1,    16, "ZZQUEZZZ"},
    {"SESMGR",      1,    41, "ZZSESZ"},
    {"VIOCALLS",    1,    76, "ZZVIOZZZ"},
};
// clang-format on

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
