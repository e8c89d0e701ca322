// The trace libraries that have rows, as the build describes them.
#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

struct Library {
    const char* name;
    const char* system;
    bool isRedirected;
    int wrappers;       // one for each row's form
    int highestOrdinal; // of the system library
};

namespace library_facts {

#define SIGNATURE(library, ...) #library,
inline constexpr std::string_view SignatureLibraries[] = {
#include "platform/signature_files.inc"
};
#undef SIGNATURE

struct Row {
    Library library;
    bool hasRows;
};

#define TRACED_LIBRARY(system, first, last, trace, companion, redirected, hasRows)                 \
    {{#trace, #system, redirected,                                                                 \
      int(std::ranges::count(SignatureLibraries, std::string_view(#system))), last},               \
     hasRows},
inline constexpr Row Rows[] = {
#include "tracelibs/traced_libraries.inc"
};
#undef TRACED_LIBRARY

inline constexpr auto WithRows = [] {
    std::array<Library, std::ranges::count(Rows, true, &Row::hasRows)> libraries{};
    auto next = libraries.begin();
    for (const Row& row : Rows)
        if (row.hasRows)
            *next++ = row.library;
    return libraries;
}();

} // namespace library_facts

inline constexpr auto& Libraries = library_facts::WithRows;

// CTest names a test after this.
inline void PrintTo(const Library& library, std::ostream* out) {
    *out << library.name;
}
