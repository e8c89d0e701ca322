#include "frontends/common/trace_libraries.h"

#include "common/names.h"

namespace {

int FindRow(PCSZ TraceLibraryEntry::*column, std::string_view name) {
    for (int row = 0; row < TraceLibraryCount; ++row) {
        if (IsSameName(TraceLibraryTable[row].*column, name))
            return row;
    }
    return NoLibrary;
}

} // namespace

int FindTraceLibraryBySystemName(std::string_view name) {
    return FindRow(&TraceLibraryEntry::systemName, name);
}

int FindTraceLibraryByTraceName(std::string_view name) {
    return FindRow(&TraceLibraryEntry::traceName, name);
}
