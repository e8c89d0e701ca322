// The system libraries, which the layer stands in for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/loader/target.h"

// A system library is known by its handle, which is the same everywhere and always.
HMODULE FindSystemLibrary(std::string_view name); // in upper case; 0 when it is none
std::string SystemLibraryPath(HMODULE library);   // empty for any other handle

// Every ordinal in a library's range has an entry. `wants16Bit` decides the form of one about which
// nothing is known.
std::optional<Target> FindSystemEntry(HMODULE library, ULONG ordinal, bool wants16Bit);

ULONG FindSystemOrdinal(HMODULE library, const std::string& name); // 0 when there is none
