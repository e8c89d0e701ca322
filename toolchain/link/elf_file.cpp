/*
 * Reads an i386 ELF executable into sections, symbols and relocations, and decodes the mangled
 * names of its symbols. ReadElf keeps sections and symbols in file order, so the indices found in
 * ELF records can be used directly on its vectors. All reads of the file go through Slice, which
 * fails on a range outside it. PlainName and FindEntryTag share TakeIdentifier, which consumes a
 * mangled name from the front.
 */
#include "toolchain/link/elf_file.h"

#include <elf.h>

#include <charconv>

namespace {

// Without a terminating NUL, find returns npos and the size becomes so large that Slice fails.
std::string NameAt(std::string_view table, size_t offset) {
    return std::string(Slice(table, offset, table.find('\0', offset) - offset));
}

template <class T>
std::vector<T> Elements(std::string_view table) {
    std::vector<T> elements;
    for (size_t offset = 0; offset < table.size(); offset += sizeof(T))
        elements.push_back(ReadAt<T>(table, offset));
    return elements;
}

template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
    // Without digits, end stays at the start and the number keeps its value.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    text.remove_prefix(end - text.begin());
    return error == std::errc{};
}

// In a mangled name, an identifier follows a marker and its own length.
std::string_view TakeIdentifier(std::string_view& mangled, std::string_view marker) {
    if (!mangled.starts_with(marker))
        return {};
    mangled.remove_prefix(marker.size());
    size_t length = 0;
    if (!TakeNumber(mangled, length))
        return {};
    // substr shortens a length that exceeds the text, so the identifier's real size is what gets
    // removed.
    const std::string_view identifier = mangled.substr(0, length);
    mangled.remove_prefix(identifier.size());
    return identifier;
}

} // namespace

ElfFile ReadElf(std::string_view file) {
    const auto header = ReadAt<Elf32_Ehdr>(file, 0);
    if (!file.starts_with(ELFMAG) || header.e_machine != EM_386 || header.e_type != ET_EXEC)
        Fail("the input is not an i386 ELF executable");

    const auto headers =
        Elements<Elf32_Shdr>(Slice(file, header.e_shoff, header.e_shnum * sizeof(Elf32_Shdr)));
    // A NOBITS section takes up no space in the file; its size describes memory only.
    const auto contents = [&](const Elf32_Shdr& section) {
        return section.sh_type == SHT_NOBITS ? "" : Slice(file, section.sh_offset, section.sh_size);
    };

    ElfFile elf;
    for (const Elf32_Shdr& section : headers)
        elf.sections.push_back({NameAt(contents(headers.at(header.e_shstrndx)), section.sh_name),
                                section.sh_addr,
                                section.sh_size,
                                (section.sh_flags & SHF_ALLOC) && section.sh_size != 0,
                                Bytes(contents(section)),
                                {}});

    // A second pass, because relocations are attached to the section that sh_info names, which
    // must exist by then. Those for sections that are not loaded are dropped.
    for (const Elf32_Shdr& section : headers) {
        if (section.sh_type == SHT_SYMTAB) {
            for (const Elf32_Sym& symbol : Elements<Elf32_Sym>(contents(section)))
                elf.symbols.push_back(
                    {NameAt(contents(headers.at(section.sh_link)), symbol.st_name), symbol.st_value,
                     symbol.st_shndx});
        } else if (section.sh_type == SHT_REL && elf.sections.at(section.sh_info).loaded) {
            for (const Elf32_Rel& relocation : Elements<Elf32_Rel>(contents(section)))
                elf.sections[section.sh_info].relocations.push_back(
                    {relocation.r_offset, ELF32_R_TYPE(relocation.r_info),
                     ELF32_R_SYM(relocation.r_info)});
        }
    }
    return elf;
}

// The result is a view into the argument. "_Z7DosOpenv" gives "DosOpen"; a nested name such as
// "_ZN..." has no length after the marker and comes back whole.
std::string_view PlainName(std::string_view symbol) {
    std::string_view rest = symbol;
    const std::string_view name = TakeIdentifier(rest, "_Z");
    // The compiler names the pieces that it splits off a function "<symbol>.part.0" and the like.
    return name.empty() || rest.find('.') != rest.npos ? symbol : name;
}

// "_Z7DosOpenB12DOSCALLS_273v" gives module DOSCALLS and ordinal 273; with the tag
// "DOSCALLS_273_16", is16 is set too. The module name ends at the first underscore, so it cannot
// contain one.
std::optional<EntryTag> FindEntryTag(std::string_view symbol) {
    if (PlainName(symbol) == symbol)
        return {};
    TakeIdentifier(symbol, "_Z");
    std::string_view tag = TakeIdentifier(symbol, "B");
    const size_t separator = tag.find('_');
    if (separator == tag.npos)
        return {};

    EntryTag entry{std::string(tag.substr(0, separator)), 0, false};
    tag.remove_prefix(separator + 1);
    if (!TakeNumber(tag, entry.ordinal))
        return {};
    entry.is16 = tag == "_16";
    return entry;
}
