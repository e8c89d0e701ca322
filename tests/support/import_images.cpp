/*
 * Builds LX, NE and ELF images as byte strings from lists of module names and, for the first two,
 * imports. LX and NE tables are appended one by one, and the offset of each is patched into the
 * header as it is added, so its contents must be complete by then. The ELF builder works its
 * offsets out from fixed header sizes instead. All three images also carry Trailer, whose names a
 * reader must not report.
 */
#include "tests/support/import_images.h"

using namespace std::string_literals;

namespace {

// The lowest byte comes first, and bits beyond the width are dropped: Number(0x1234, 2) gives the
// bytes 34 12.
std::string Number(uint32_t value, int width) {
    std::string bytes;
    for (; width > 0; --width, value >>= 8)
        bytes += char(value);
    return bytes;
}

// The length takes one byte, so a name may have at most 255 characters.
std::string Counted(const std::string& name) {
    return char(name.size()) + name;
}

std::string Stub() {
    return Patched("MZ" + std::string(ImageStubSize - 2, '\0'), 0x3C, ImageStubSize);
}

// Names that are no imports, and must never change.
const std::string Trailer = Counted("DOSCALLS") + Counted("ZZDOSZZZ") + std::string(160, '.');

std::string LxFixups(const Imports& imports, std::string& procedures) {
    // A walk that loses its step takes these for imports of ordinal 0x8181 from module 1, or worse.
    std::string records = "\x02\x00\x81\x81\x01"s +                     // a selector
                          "\x07\x54\x81\x81\x01\x00\x81\x81\x81\x81"s + // internal, all wide
                          "\x27\x00\x02\x01\x81\x81\x81\x81\x81\x81"s + // with a source list
                          "\x07\x07\x81\x81\x01\x81\x81"s +             // an entry, additive
                          "\x08\xA5\x81\x81\x01\x01\x81\x81\x81\x81"s + // short ordinal, additive
                          "\x08\x41\x81\x81\x81\x81\x81\x81"s;          // no such module
    for (const ImageImport& import : imports) {
        const bool wide = import.ordinal > 0xFFFF;
        const bool named = !import.name.empty();
        // A named import stores the size that procedures has before its name is appended. LxImage
        // starts it with one byte, so the names A and BC get the offsets 1 and 3.
        records += "\x08"s + char((named ? 2 : 1) | (wide ? 0x10 : 0)) + Number(0, 2) +
                   char(import.module) +
                   Number(named ? procedures.size() : import.ordinal, wide ? 4 : 2);
        procedures += named ? Counted(import.name) : "";
    }
    return records + "\0\0"s;
}

} // namespace

std::string Patched(std::string image, size_t offset, uint32_t value, int width) {
    return image.replace(offset, width, Number(value, width));
}

std::string LxImage(const Modules& modules, const Imports& imports) {
    std::string image = "LX" + std::string(194, '\0');
    const auto addTable = [&](size_t field, const std::string& table) {
        // Offsets count from the LX header, because the stub is put in front only at the end.
        image = Patched(image, field, image.size()) + table;
    };
    std::string procedures = "\0"s;
    std::string names;
    for (const std::string& module : modules)
        names += Counted(module);
    addTable(0x68, Number(0, 4));
    // This call also fills procedures, so it has to come before that table is added.
    addTable(0x6C, LxFixups(imports, procedures));
    addTable(0x70, names);
    addTable(0x78, procedures);
    image = Patched(Patched(image, 0x30, image.size() - 196), 0x74, modules.size());
    return Stub() + image + Trailer;
}

std::string NeImage(const Modules& modules, const Imports& imports, size_t segmentSize) {
    std::string names = "\0"s;
    const auto addName = [&](const std::string& name) {
        names += Counted(name);
        // The offset is that of the length byte: with DOSCALLS added behind the leading zero, 10 -
        // 1 - 8 = 1.
        return Number(names.size() - 1 - name.size(), 2);
    };
    std::string references;
    for (const std::string& module : modules)
        references += addName(module);
    // The count includes the record that stands before the imports.
    std::string records = Number(imports.size() + 1, 2) + "\x02\x00\0\0\x01\x00\x81\x81"s;
    for (const ImageImport& import : imports) {
        const bool named = !import.name.empty();
        records += "\x03"s + char(named ? 2 : 5) + Number(0, 2) + Number(import.module, 2) +
                   (named ? addName(import.name) : Number(import.ordinal, 2));
    }

    std::string image = Stub() + "NE" + std::string(62, '\0');
    const auto set = [&](size_t field, size_t value) {
        image = Patched(image, ImageStubSize + field, value, 2);
    };
    const auto addTable = [&](size_t field, const std::string& table) {
        set(field, image.size() - ImageStubSize);
        image += table;
    };
    constexpr int Shift = 4;
    set(0x1C, 2);
    set(0x1E, modules.size());
    set(0x32, Shift);
    // Two entries of eight bytes, the first all zero. This table must be added first, since
    // NeImageSegment expects the second entry 0x48 bytes after the start of the NE header.
    addTable(0x22, std::string(10, '\0') + Number(segmentSize, 2) + Number(0x100, 4));
    addTable(0x28, references);
    addTable(0x2A, names);
    addTable(0x04, "\0"s);
    set(0x2C, image.size());
    image += Trailer;
    // Pads to the next multiple of 16, by a full 16 bytes if the size is one already, because the
    // segment's place is stored in such units: 0x1F5 grows to 0x200, stored as 0x20.
    image.resize(((image.size() >> Shift) + 1) << Shift);
    return Patched(image, NeImageSegment, image.size() >> Shift, 2) +
           std::string(segmentSize, '\x81') + records;
}

std::string ElfImage(const Modules& modules) {
    constexpr uint32_t Base = 0x10000;
    const auto words = [](std::initializer_list<size_t> values) {
        std::string bytes;
        for (const size_t value : values)
            bytes += Number(value, 4);
        return bytes;
    };
    std::string strings = "\0"s;
    std::string needed;
    for (const std::string& module : modules) {
        needed += words({1, strings.size()});
        strings += module + '\0';
    }
    // Each entry takes eight bytes; the three besides the modules are the address of the strings,
    // their size and the closing zeros.
    const size_t dynamicSize = needed.size() + 3 * 8;

    std::string header = "\177ELF" + std::string(48, '\0');
    header = Patched(Patched(header, 0x10, 2), 0x1C, header.size());
    return Patched(Patched(header, 0x2A, 32, 2), 0x2C, 2, 2) +
           words({1, 0x34, Base + 0x34, 0, 0, 0, 0, 0}) +
           words({2, ElfImageDynamic, 0, 0, dynamicSize, 0, 0, 0}) +
           words({5, Base + ElfImageDynamic + dynamicSize, 10, strings.size()}) + needed +
           words({0, 0}) + strings + Trailer;
}
