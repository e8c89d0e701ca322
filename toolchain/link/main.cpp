// os2link OUTPUT INPUT.elf [INPUT.def] [INPUT.res]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

#include "toolchain/link/link.h"
#include "toolchain/link/lx_writer.h"

namespace fs = std::filesystem;

namespace {

Bytes ReadInput(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// The output's name sets the defaults, then definition files are applied in the order of the
// arguments, and the statements within the ELF file come last.
Bytes LinkFiles(const fs::path& output, const fs::path& elfPath, std::span<char*> others) {
    const ElfFile elf = ReadElf(ReadInput(elfPath));
    Definition definition;
    definition.name = output.stem();
    // The comparison is exact, so an output ending in ".dll" does not count as a library here.
    if (output.extension() == ".DLL")
        definition.flags = LxInstanceData | LxLibrary;

    Bytes resources;
    for (const fs::path path : others) {
        // Each resource carries its own heading with its size, so several .res files can simply be
        // joined.
        if (path.extension() == ".res")
            resources += ReadInput(path);
        else
            ReadDefinition(definition, ReadInput(path), path);
    }
    // Statements that the compiler made are padded with zeros.
    for (const ElfSection& section : elf.sections) {
        if (section.name == ".definition") {
            Bytes text = section.contents;
            std::erase(text, '\0');
            ReadDefinition(definition, text, section.name);
        }
    }
    return WriteLx(Link(elf, definition, resources));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: os2link OUTPUT INPUT.elf [INPUT.def] [INPUT.res]\n";
        return 2;
    }
    try {
        // Linking ends before the output is opened, so an error in the inputs leaves an earlier
        // output as it was.
        const Bytes module = LinkFiles(argv[1], argv[2], {argv + 3, argv + argc});
        // Without the flush, a late write error would surface only in the destructor, which
        // reports nothing.
        if (!(std::ofstream(argv[1], std::ios::binary) << module << std::flush))
            Fail("cannot write the file");
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "os2link: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
