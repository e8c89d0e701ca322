// Executables that have import tables and little else, laid out by the numbers of each format and
// not with the project's own structures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImageImport {
    int module; // from 1
    uint32_t ordinal;
    std::string name = {}; // in place of the ordinal
};

using Modules = std::vector<std::string>;
using Imports = std::vector<ImageImport>;

// Where the NE or LX header starts. An LX image is also valid without this stub.
inline constexpr size_t ImageStubSize = 0x40;

// Every other shape of fixup record comes before the imports.
std::string LxImage(const Modules& modules, const Imports& imports = {});

// The imports belong to the second of two segments, whose entry is at NeImageSegment.
std::string NeImage(const Modules& modules, const Imports& imports = {}, size_t segmentSize = 16);
inline constexpr size_t NeImageSegment = ImageStubSize + 0x48;

// Two program headers start at 0x34, and the dynamic table (strings, their size, then the modules)
// at ElfImageDynamic.
std::string ElfImage(const Modules& modules);
inline constexpr size_t ElfImageDynamic = 0x74;

// A copy with a little-endian number put in.
std::string Patched(std::string image, size_t offset, uint32_t value, int width = 4);
