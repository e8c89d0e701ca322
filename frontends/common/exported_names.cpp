// The names that the trace libraries export, as the build found them in the linked modules.
#include <algorithm>

#include "frontends/common/trace_libraries.h"

namespace {

struct ExportedName {
    std::string_view library;
    std::string_view name;

    constexpr auto operator<=>(const ExportedName&) const = default;
};

#include "frontends/common/exported_names.inc"

static_assert(std::ranges::is_sorted(ExportedNames), "looked up by halves");

// A library that exports no names at all leaves no row in the list of names to show it was read.
static_assert(std::ranges::all_of(TraceLibraryTable,
                                  [](const TraceLibraryEntry& library) {
                                      return std::ranges::find(ListedTraceLibraries,
                                                               library.traceName) !=
                                             std::end(ListedTraceLibraries);
                                  }),
              "the names of every trace library are known");

} // namespace

bool IsBlockedByNameImport(int row, std::string_view name) {
    return !std::ranges::binary_search(ExportedNames,
                                       ExportedName{TraceLibraryTable[row].traceName, name});
}
