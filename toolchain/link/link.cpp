/*
 * Converts a linked ELF executable into a Module with objects, fixups, exports, resources and a
 * stack. MakeObjects assigns sections to objects and records the mapping that later steps use to
 * turn an address into a Place, an object index and an offset. MakeFixups then decides which ELF
 * relocations must survive as fixups, and MakeExports joins the exports of the definition with
 * those tagged in symbol names. The steps share a Linker and run in the order given in Link.
 */
#include "toolchain/link/link.h"

#include <elf.h>

#include <unordered_map>

#include "toolchain/link/resource_file.h"

namespace {

// The sections of module.ld that begin an object; any other extends the one before it.
const std::map<std::string, ULONG> ObjectFlags{
    {".text", LxReadable | LxExecutable | LxBig},
    {".data", LxReadable | LxWritable | LxBig},
    {".text16", LxReadable | LxExecutable | LxAlias16},
    {".text16.conforming", LxReadable | LxExecutable | LxAlias16 | LxConforming},
    {".data16", LxReadable | LxWritable | LxAlias16},
};

// ELF cannot ask for a selector. Assembler code refers to an undefined symbol with one of these
// prefixes instead.
struct SegmentedForm {
    // Removed from the symbol's name before the target is looked up. The relocation type must
    // match as well, since it gives the width of the field.
    std::string_view prefix;
    unsigned relocation;
    LxSource source;
};
constexpr SegmentedForm SegmentedForms[]{
    {"selector.", R_386_16, LxSource::Selector},
    {"offset.", R_386_16, LxSource::Offset16},
    {"far16.", R_386_32, LxSource::Pointer16},
};

// Borrows the ELF file: the keys and pointers in defined refer to its symbols, so it must outlive
// the Linker unchanged. The map goes from ELF section index to object index. A multimap lets
// several symbols share a plain name, as overloads do; that is an error only when the name is
// looked up.
struct Linker {
    const ElfFile& elf;
    Module module{};
    std::map<size_t, size_t> objectOfSection{};
    std::unordered_multimap<std::string_view, const ElfSymbol*> defined{};
};

void MakeObjects(Linker& linker) {
    auto& objects = linker.module.objects;
    for (size_t index = 0; index < linker.elf.sections.size(); ++index) {
        const ElfSection& section = linker.elf.sections[index];
        // .data may be empty and still hold symbols, or be followed by .bss.
        if (!section.loaded && section.name != ".data")
            continue;
        // A .bss section extends the preceding object if that is writable, and otherwise begins
        // one of its own. It adds size but no contents, so an object's size may exceed its
        // contents.
        if (const auto kind = ObjectFlags.find(section.name); kind != ObjectFlags.end())
            objects.push_back({section.address, 0, kind->second, section.contents, {}});
        else if (section.name != ".bss")
            Fail("no object can hold the section " + section.name);
        else if (objects.empty() || !(objects.back().flags & LxWritable))
            objects.push_back({section.address, 0, ObjectFlags.at(".data"), {}, {}});

        Object& object = objects.back();
        // Measured from the object's base, so a gap between sections counts. At least one byte
        // keeps an object for an empty .data from having no size.
        object.size = std::max(section.address + section.size - object.base, ULONG(1));
        if (!(object.flags & LxBig) && object.size > TileSize)
            Fail(section.name + " is larger than 64 KB");
        linker.objectOfSection[index] = objects.size() - 1;
    }
    // AddObject places new objects after the last one and so needs one to exist.
    if (objects.empty())
        objects.push_back({TileSize, 1, ObjectFlags.at(".data"), {}, {}});
}

// With 64 KB tiles, an object at 0x10000 of size 0x1234 puts the next at 0x20000. The result is an
// index because adding an object may move the others and invalidate references.
size_t AddObject(Module& module, ULONG flags, ULONG size, ULONG gap = 0) {
    const Object& last = module.objects.back();
    const ULONG base = RoundUp(last.base + last.size + gap, TileSize);
    module.objects.push_back({base, size, flags, {}, {}});
    return module.objects.size() - 1;
}

// The symbol's section picks the object, not the address. An address that includes an addend may
// lie outside the section and still belongs to that object.
Place PlaceOf(const Linker& linker, const ElfSymbol& symbol, ULONG address) {
    const auto object = linker.objectOfSection.find(symbol.section);
    if (object == linker.objectOfSection.end())
        Fail(symbol.name + " lies in no object");
    return {object->second, address - linker.module.objects[object->second].base};
}

Place FindPlace(const Linker& linker, const std::string& name) {
    if (const size_t count = linker.defined.count(name); count != 1)
        Fail((count == 0 ? "undefined symbol " : "more than one symbol is named ") + name);
    const ElfSymbol& symbol = *linker.defined.find(name)->second;
    return PlaceOf(linker, symbol, symbol.address);
}

// A tag for another module makes an import. Otherwise "MODULE.5" or "MODULE.Name" is split at the
// first dot, unless a symbol of that full name is defined here. Anything else must be a unique
// symbol of this module.
Target FindTarget(const Linker& linker, const std::string& name, ULONG addend) {
    std::optional<Import> import;
    if (const auto tag = FindEntryTag(name); tag && tag->module != linker.module.name)
        import = {tag->module, tag->ordinal, {}};
    else if (const size_t dot = name.find('.'); dot != name.npos && !linker.defined.contains(name))
        import = ParseImport(name.substr(0, dot), name.substr(dot + 1));

    if (import) {
        import->addend = addend;
        return *import;
    }
    Place place = FindPlace(linker, name);
    place.offset += addend;
    return place;
}

Fixup SegmentedFixup(const Linker& linker, ULONG offset, LxSource source, const Target& target) {
    const Place* place = std::get_if<Place>(&target);
    if (!place)
        return {offset, source, false, target};
    // A selector stands for the object as a whole, so the offset and addend are dropped.
    if (source == LxSource::Selector) {
        const bool is16 = !(linker.module.objects[place->object].flags & LxBig);
        return {offset, source, is16, Place{place->object, 0}};
    }
    // Both remaining forms store the offset in 16 bits.
    if (place->offset >= TileSize)
        Fail("a 16-bit reference reaches past the first 64 KB of its object");
    return {offset, source, source == LxSource::Pointer16, target};
}

// ld has left the symbol's address plus the addend in the field, taking 0 for an undefined one.
std::optional<Fixup> Convert(const Linker& linker, size_t home, const ElfRelocation& relocation) {
    const Object& object = linker.module.objects[home];
    const ElfSymbol& symbol = linker.elf.symbols.at(relocation.symbol);
    const ULONG offset = relocation.address - object.base;
    const bool isWord = relocation.type == R_386_16;
    // These relocations have no addend of their own; it is part of the field's value.
    ULONG value =
        isWord ? ReadAt<USHORT>(object.contents, offset) : ReadAt<ULONG>(object.contents, offset);

    for (const SegmentedForm& form : SegmentedForms)
        if (symbol.name.starts_with(form.prefix) && relocation.type == form.relocation)
            return SegmentedFixup(
                linker, offset, form.source,
                FindTarget(linker, symbol.name.substr(form.prefix.size()), value));

    const bool relative = relocation.type == R_386_PC32 || relocation.type == R_386_PLT32;
    if (!relative && relocation.type != R_386_32)
        Fail("unsupported relocation " + std::to_string(relocation.type) + " to " + symbol.name);
    // A relative field holds the distance from its own end, so this restores the target address. A
    // field at 0x10010 that refers to 0x10100 contains 0xEC, and 0xEC + 0x10010 + 4 is 0x10100.
    // For an undefined symbol only the addend remains.
    if (relative)
        value += relocation.address + sizeof(ULONG);
    const LxSource source = relative ? LxSource::Relative32 : LxSource::Offset32;

    // These always need a fixup, even in a program, because the address is not known until the
    // import is resolved.
    if (symbol.section == SHN_UNDEF) {
        const auto tag = FindEntryTag(symbol.name);
        const bool is16 = tag && tag->is16;
        if (is16 && relative)
            Fail(std::string(PlainName(symbol.name)) + " is a 16-bit entry; use Call16");
        return Fixup{offset, is16 ? LxSource::Pointer16 : source, false,
                     FindTarget(linker, symbol.name, value)};
    }
    // An absolute value does not move with any object, so the field is already right.
    if (symbol.section == SHN_ABS && !relative)
        return {};
    const Place place = PlaceOf(linker, symbol, value);
    // A distance within one object stays the same wherever the object is loaded. With internal
    // fixups applied, ld's values are final. Segmented references and imports have returned above,
    // so they keep their fixups in either case.
    if ((relative && place.object == home) || (linker.module.flags & LxInternalFixupsApplied))
        return {};
    return Fixup{offset, source, false, place};
}

// Walks the mapping made by MakeObjects, so relocations of sections outside any object are not
// visited.
void MakeFixups(Linker& linker) {
    for (const auto& [section, object] : linker.objectOfSection)
        for (const ElfRelocation& relocation : linker.elf.sections[section].relocations)
            if (relocation.type != R_386_NONE)
                if (const auto fixup = Convert(linker, object, relocation))
                    linker.module.objects[object].fixups.push_back(*fixup);
}

void MakeExports(Linker& linker, const Definition& definition) {
    Module& module = linker.module;
    for (const auto& [ordinal, entry] : definition.exports) {
        if (const auto* symbol = std::get_if<std::string>(&entry))
            module.exports[ordinal] = FindPlace(linker, *symbol);
        else
            module.exports[ordinal] = std::get<Import>(entry);
    }
    // The map's key is the plain name, which has lost the tag, so the tag is read from the full
    // symbol name. Tags for other modules are passed over.
    for (const auto& [name, symbol] : linker.defined) {
        const auto tag = FindEntryTag(symbol->name);
        if (!tag || tag->module != module.name)
            continue;
        if (!module.exports.emplace(tag->ordinal, PlaceOf(linker, *symbol, symbol->address)).second)
            Fail("ordinal " + std::to_string(tag->ordinal) + " is exported twice");
    }
    // Runs once both kinds of export are present; otherwise a conforming object reached only
    // through a tagged function would miss the flag.
    for (const auto& [ordinal, target] : module.exports)
        if (const Place* place = std::get_if<Place>(&target))
            if (ULONG& flags = module.objects[place->object].flags; flags & LxConforming)
                flags |= LxIoPrivilege; // which is what makes its entries call gates

    // Checked last so that a name may also refer to an ordinal exported by a tag.
    module.entryNames = definition.entryNames;
    for (const auto& [ordinal, name] : module.entryNames)
        if (!module.exports.contains(ordinal))
            Fail(name + " names an ordinal that is not exported");
}

void AddResources(Module& module, std::string_view file) {
    // The system searches the table by halves.
    std::map<std::pair<USHORT, USHORT>, std::string_view> sorted;
    // Each heading is followed directly by its data. Slice fails if the stated size runs past the
    // end, which also keeps the offset within the file.
    for (size_t offset = 0; offset < file.size();) {
        const auto heading = ReadAt<ResourceHeading>(file, offset);
        const std::pair key{USHORT(heading.type), USHORT(heading.id)};
        if (heading.typeMarker != Numbered || heading.idMarker != Numbered)
            Fail("the resource file is damaged");
        if (!sorted.emplace(key, Slice(file, offset + sizeof heading, heading.size)).second)
            Fail("resource " + std::to_string(key.second) + " is defined twice");
        offset += sizeof heading + heading.size;
    }

    constexpr ULONG Flags = LxReadable | LxResourceObject | LxDiscardable | LxShared | LxBig;
    // The reference stays valid because no object is added while the loop below fills this one.
    Object& object = module.objects[AddObject(module, Flags, 0)];
    for (const auto& [key, data] : sorted) {
        // Recorded before the data is appended, while the object's size is still the resource's
        // offset. The object number counts from 1. After 5 bytes of data the size becomes 8, where
        // the next resource starts.
        module.resources.push_back({key.first, key.second, ULONG(data.size()),
                                    USHORT(module.objects.size()), object.size});
        object.contents += data;
        object.size = RoundUp(object.contents.size(), sizeof(ULONG));
        object.contents.resize(object.size);
    }
}

} // namespace

// The name and flags must be set before the steps below: tags are compared with the name, and
// Convert consults the flags.
Module Link(const ElfFile& elf, const Definition& definition, std::string_view resources) {
    Linker linker{elf};
    Module& module = linker.module;
    const bool isProgram = !(definition.flags & LxLibrary);
    module.name = definition.name;
    module.description = definition.description;
    // A program is always loaded where it was linked.
    module.flags = definition.flags | (isProgram ? LxInternalFixupsApplied : 0);

    // Undefined symbols stay out so that FindPlace reports them, and absolute ones because they
    // belong to no section.
    for (const ElfSymbol& symbol : elf.symbols)
        if (symbol.section != SHN_UNDEF && symbol.section != SHN_ABS && !symbol.name.empty())
            linker.defined.emplace(PlainName(symbol.name), &symbol);

    MakeObjects(linker);
    MakeFixups(linker);
    MakeExports(linker, definition);
    if (!resources.empty())
        AddResources(module, resources);

    // A library without an entry keeps the default value; a program falls back to StartProgram.
    if (isProgram || !definition.entry.empty())
        module.entry =
            FindPlace(linker, definition.entry.empty() ? "StartProgram" : definition.entry);
    if (isProgram) {
        // The page left free below the stack turns an overflow into a fault.
        module.stackSize = definition.stackSize;
        // Added after the resources, so it lies above all other objects. The stack top is the
        // offset just past its end, as pushing lowers the pointer first.
        const size_t stack = AddObject(module, ObjectFlags.at(".data"), module.stackSize, PageSize);
        module.stackTop = {stack, module.stackSize};
    }
    // module is a reference into linker, so without the move the whole module would be copied.
    return std::move(module);
}
