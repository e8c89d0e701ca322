// From an ELF file, a definition and resources to a module.
#pragma once

#include "toolchain/link/definition.h"
#include "toolchain/link/elf_file.h"

Module Link(const ElfFile& elf, const Definition& definition, std::string_view resources);
