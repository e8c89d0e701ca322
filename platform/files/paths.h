// OS/2 paths and the host's: drive C: is a folder in the home, drive Z: the host's root.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os2/errors.h"

// The absolute form of `name`, such as "Z:\tmp\a.txt": backslashes only, no "." or "..". The disk
// is not consulted, so the spelling stays the caller's, and wildcards pass.
APIRET FullPath(std::string_view name, std::string& full);

// The host path of `name`, each component matched without regard to case. Only the last component
// may be missing; it then keeps the caller's spelling.
APIRET ToHostPath(std::string_view name, std::string& host);

// The full OS/2 path of a host path, which may be relative to the host's current directory.
std::string ToOs2Path(std::string_view host);

inline constexpr size_t RootLength = sizeof "C:\\" - 1;

struct ResolvedPath {
    std::string full;
    std::string host;
};

// Both forms of a name that a program passed; the pointer is checked and wildcards are refused.
APIRET ResolveArgument(PCSZ name, ResolvedPath& path);
// The same for a name that the layer has already read from the program.
APIRET ResolveName(const std::string& name, ResolvedPath& path);

inline std::string_view LastComponent(std::string_view full) {
    return full.substr(full.rfind('\\') + 1);
}

inline bool HasWildcard(std::string_view name) {
    return name.find_first_of("*?") != name.npos;
}

// The names in a host folder, "." and ".." among them, in no particular order.
APIRET ListHostFolder(const std::string& folder, std::vector<std::string>& names);
