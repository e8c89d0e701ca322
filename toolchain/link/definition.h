// Module definition files. docs/toolchain.md describes the statements.
#pragma once

#include "toolchain/link/module.h"

struct Definition {
    std::string name;
    std::string description;
    ULONG flags = LxInstanceData | LxWindowCompatible;
    ULONG stackSize = 0x20000;
    std::string entry;
    std::map<ULONG, std::variant<std::string, Import>> exports; // a symbol or a forwarder
    std::multimap<ULONG, std::string> entryNames;
};

// Adds the statements of `text`; `origin` names it in messages.
void ReadDefinition(Definition& definition, const std::string& text, const std::string& origin);

// `entry` is an ordinal or an entry name.
Import ParseImport(const std::string& module, const std::string& entry);
