// An OS/2 module as the linker holds it between reading its inputs and writing the LX file.
#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "os2/lx_format.h"
#include "toolchain/link/bytes.h"

struct Place {
    size_t object; // index into Module::objects
    ULONG offset;
    auto operator<=>(const Place&) const = default;
};

struct Import {
    std::string module;
    ULONG ordinal; // 0: by name
    std::string name;
    ULONG addend = 0;
    auto operator<=>(const Import&) const = default;
};

// What a fixup refers to, or what an ordinal stands for: an exported import is a forwarder.
using Target = std::variant<Place, Import>;

struct Fixup {
    ULONG offset;
    LxSource source;
    bool alias; // wants the 16:16 form of its target
    Target target;
};

struct Object {
    ULONG base;
    ULONG size;
    ULONG flags;
    Bytes contents; // zeros follow, up to the size
    std::vector<Fixup> fixups;
};

struct Module {
    std::string name;
    std::string description;
    ULONG flags = 0;
    ULONG stackSize = 0;
    std::optional<Place> entry;
    std::optional<Place> stackTop;
    std::vector<Object> objects;
    std::map<ULONG, Target> exports;
    std::multimap<ULONG, std::string> entryNames;
    std::vector<LxResource> resources;
};
