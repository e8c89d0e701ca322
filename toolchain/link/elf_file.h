// An i386 ELF executable that was linked with its relocations kept.
#pragma once

#include <optional>
#include <vector>

#include "os2/types.h"
#include "toolchain/link/bytes.h"

struct ElfSymbol {
    std::string name;
    ULONG address;
    size_t section; // 0: undefined
};

struct ElfRelocation {
    ULONG address;
    unsigned type;
    size_t symbol;
};

struct ElfSection {
    std::string name;
    ULONG address;
    ULONG size;
    bool loaded;
    Bytes contents; // empty for zero-filled memory
    std::vector<ElfRelocation> relocations;
};

struct ElfFile {
    std::vector<ElfSection> sections;
    std::vector<ElfSymbol> symbols;
};

ElfFile ReadElf(std::string_view file);

// "DosOpen" for the C++ function of that name; any other symbol as it is.
std::string_view PlainName(std::string_view symbol);

// What ENTRY or ENTRY16 attached to a symbol.
struct EntryTag {
    std::string module;
    ULONG ordinal;
    bool is16;
};
std::optional<EntryTag> FindEntryTag(std::string_view symbol);
