/*
 * Turns a finished Module into the bytes of an LX file behind a small DOS program. Paginate cuts
 * the objects into pages and encodes their fixups, and EntryTable encodes the exports; both enter
 * what they import into one shared ImportTables. So both must run before WriteLx copies the import
 * tables into the file. WriteLx then appends table after table, notes each offset in the header,
 * and writes the header last into the room kept for it.
 */
#include "toolchain/link/lx_writer.h"

#include <algorithm>
#include <span>

namespace {

constexpr size_t LongestRun = 255; // counts in bundles and source lists are single bytes

// Each name is stored once; the maps lead from a name to the number or offset that stands for it
// in fixups and forwarders.
struct ImportTables {
    std::map<std::string, USHORT> moduleNumbers;
    std::map<std::string, ULONG> procedureOffsets;
    Bytes modules;
    Bytes procedures = Bytes(1, 0); // by custom no name stands at offset 0
};

// Numbers follow the order of first use, which is also the order of the names in the table. The
// map's size is read before the insertion, so the first module gets 0 + 1 = 1.
USHORT ModuleNumber(ImportTables& tables, const std::string& name) {
    const auto [entry, added] = tables.moduleNumbers.emplace(name, tables.moduleNumbers.size() + 1);
    if (added)
        AppendCounted(tables.modules, name);
    return entry->second;
}

// The result alone does not tell an ordinal from an offset, so callers set a flag by the same test
// of the ordinal. The first name gets offset 1, behind the zero byte.
ULONG OrdinalOrNameOffset(ImportTables& tables, const Import& import) {
    if (import.ordinal != 0)
        return import.ordinal;
    const auto [entry, added] =
        tables.procedureOffsets.emplace(import.name, tables.procedures.size());
    if (added)
        AppendCounted(tables.procedures, import.name);
    return entry->second;
}

// The code takes 14 bytes, so the message behind it starts at 0x0E, which mov dx loads. Pushing cs
// and popping ds makes that offset count from the start of the code.
Bytes DosStub() {
    // push cs; pop ds; mov dx, message; mov ah, 9; int 21h; mov ax, 4C01h; int 21h
    constexpr char Code[] = "\x0E\x1F\xBA\x0E\x00\xB4\x09\xCD\x21\xB8\x01\x4C\xCD\x21"
                            "This program needs OS/2.\r\n$";
    constexpr USHORT Size = 128;
    constexpr USHORT Paragraph = 16;

    MzHeader header{};
    std::memcpy(header.signature, "MZ", 2);
    // DOS counts in pages of 512 bytes: one page with 128 bytes in use.
    header.lastPageBytes = Size;
    header.pageCount = 1;
    header.headerParagraphs = sizeof header / Paragraph;
    header.minimumParagraphs = header.maximumParagraphs = 32;
    header.sp = 32 * Paragraph;
    header.relocationTable = sizeof header;
    header.newHeader = Size;

    Bytes stub;
    Append<MzHeader>(stub, header);
    stub.append(Code, sizeof Code);
    // This pads with zeros but would also cut, so header, code and message must fit in 128 bytes
    // together. The LX header begins right there, as newHeader says.
    stub.resize(Size);
    return stub;
}

void AppendName(Bytes& table, const std::string& name, ULONG ordinal) {
    AppendCounted(table, name);
    Append<USHORT>(table, ordinal);
}

// The module's own name comes first, with ordinal 0. An ordinal with several names gets an entry
// for each, and a zero byte ends the table.
Bytes ResidentNames(const Module& module) {
    Bytes table;
    AppendName(table, module.name, 0);
    for (const auto& [ordinal, name] : module.entryNames)
        AppendName(table, name, ordinal);
    return table + '\0';
}

// One ordinal of the entry table. Neighbours with the same heading share a bundle.
struct Entry {
    Bytes heading;
    Bytes body;
};

Entry EncodeEntry(const Module& module, ImportTables& tables, const Target& target) {
    Entry entry;
    if (const Import* import = std::get_if<Import>(&target)) {
        Append<LxBundle>(entry.heading, LxBundle::Forwarder);
        // A forwarder lies in no object; the constant word lets neighbouring forwarders share a
        // bundle.
        Append<USHORT>(entry.heading, 0);
        Append<BYTE>(entry.body, import->ordinal != 0 ? LxForwardByOrdinal : 0);
        Append<USHORT>(entry.body, ModuleNumber(tables, import->module));
        Append<ULONG>(entry.body, OrdinalOrNameOffset(tables, *import));
        return entry;
    }

    const Place& place = std::get<Place>(target);
    const ULONG flags = module.objects[place.object].flags;
    // LxBig is tested first, so an object with both flags gets 32-bit entries and no call gate.
    const LxBundle kind = flags & LxBig           ? LxBundle::Entry32
                          : flags & LxIoPrivilege ? LxBundle::CallGate
                                                  : LxBundle::Entry16;
    Append<LxBundle>(entry.heading, kind);
    // A Place counts objects from 0 but the file counts from 1, here as in fixups and the header.
    Append<USHORT>(entry.heading, place.object + 1);
    Append<BYTE>(entry.body, LxEntryExported | (module.flags & LxLibrary ? LxEntrySharedData : 0));
    if (kind == LxBundle::Entry16)
        Append<USHORT>(entry.body, place.offset);
    else // a call gate has a 16-bit offset and then a zero word that the loader fills
        Append<ULONG>(entry.body, place.offset);
    return entry;
}

// Ordinals are not stored but follow from the position, so gaps need bundles too. Exports 1, 2 and
// 5 in one object give a bundle of two entries, one of two unused ordinals, one of one entry, and
// the final zero.
Bytes EntryTable(const Module& module, ImportTables& tables) {
    Bytes table;
    Bytes heading;
    size_t countAt = 0;
    const ULONG last = module.exports.empty() ? 0 : module.exports.rbegin()->first;
    for (ULONG ordinal = 1; ordinal <= last; ++ordinal) {
        const auto found = module.exports.find(ordinal);
        const Entry entry = found == module.exports.end()
                                ? Entry{Bytes(1, char(LxBundle::Unused)), {}}
                                : EncodeEntry(module, tables, found->second);
        // No entry has an empty heading, so the first ordinal opens a bundle before table[countAt]
        // is read from an empty table. 300 equal headings give bundles of 255 and 45.
        if (entry.heading != heading || BYTE(table[countAt]) == LongestRun) {
            heading = entry.heading;
            countAt = table.size();
            table += '\0' + heading;
        }
        ++table[countAt];
        table += entry.body;
    }
    return table + '\0';
}

// The flags byte of a fixup record and the fields that it announces.
struct EncodedTarget {
    BYTE flags = 0;
    Bytes fields;

    // Appends the value as Narrow if it fits, or else as Wide with the flag that says so. Object
    // number 300 is above 0xFF, so it takes two bytes and sets LxTargetIndex16. The order of the
    // calls is the order of the fields in the record.
    template <class Narrow, class Wide>
    void Add(ULONG value, ULONG narrowLimit, BYTE wideFlag) {
        if (value <= narrowLimit)
            return Append<Narrow>(fields, value);
        flags |= wideFlag;
        Append<Wide>(fields, value);
    }
};

EncodedTarget EncodeTarget(ImportTables& tables, LxSource source, const Target& target) {
    EncodedTarget encoded;
    if (const Place* place = std::get_if<Place>(&target)) {
        encoded.Add<BYTE, USHORT>(place->object + 1, 0xFF, LxTargetIndex16);
        // A selector stands for the object as a whole, so its record carries no offset.
        if (source != LxSource::Selector)
            encoded.Add<USHORT, ULONG>(place->offset, 0xFFFF, LxTargetOffset32);
        return encoded;
    }
    const Import& import = std::get<Import>(target);
    encoded.flags = BYTE(import.ordinal != 0 ? LxTarget::ImportOrdinal : LxTarget::ImportName);
    encoded.Add<BYTE, USHORT>(ModuleNumber(tables, import.module), 0xFF, LxTargetIndex16);
    encoded.Add<USHORT, ULONG>(OrdinalOrNameOffset(tables, import), 0xFFFF, LxTargetOffset32);
    if (import.addend != 0) {
        encoded.flags |= LxTargetAdditive;
        // The limit is 0x7FFF, so a 16-bit addend never has its top bit set. A negative one such
        // as -4 is held as 0xFFFFFFFC and takes 32 bits.
        encoded.Add<USHORT, ULONG>(import.addend, 0x7FFF, LxTargetAdditive32);
    }
    return encoded;
}

// Needs 1 to 255 offsets, as the count is one byte and a single offset is read without a check. A
// single offset stands before the target fields; a list has its count there and its offsets after
// them.
void AppendFixupRecord(Bytes& records, BYTE source, const EncodedTarget& target,
                       std::span<const SHORT> offsets) {
    const bool isList = offsets.size() > 1;
    Append<BYTE>(records, source | (isList ? LxSourceList : 0));
    Append<BYTE>(records, target.flags);
    if (!isList) {
        Append<SHORT>(records, offsets[0]);
        records += target.fields;
        return;
    }
    Append<BYTE>(records, offsets.size());
    records += target.fields;
    for (const SHORT offset : offsets)
        Append<SHORT>(records, offset);
}

// A fixup that crosses into the next page appears there too, at a negative offset.
Bytes PageFixups(ImportTables& tables, const Object& object, ULONG pageStart) {
    // Fixups that differ only in their offset are gathered here, to share one record with a list.
    std::map<std::tuple<LxSource, bool, Target>, std::vector<SHORT>> groups;
    for (const Fixup& fixup : object.fixups) {
        const bool isWord =
            fixup.source == LxSource::Selector || fixup.source == LxSource::Offset16;
        const ULONG end = fixup.offset + (isWord ? sizeof(USHORT) : sizeof(ULONG));
        // With pages of 4096 bytes, a four-byte fixup at 4094 ends at 4098. It is listed in the
        // first page at 4094 and in the second at 4094 - 4096 = -2.
        if (end > pageStart && fixup.offset < pageStart + PageSize)
            groups[{fixup.source, fixup.alias, fixup.target}].push_back(fixup.offset - pageStart);
    }

    Bytes records;
    for (const auto& [key, offsets] : groups) {
        const auto& [source, alias, target] = key;
        const EncodedTarget encoded = EncodeTarget(tables, source, target);
        // 600 offsets become records of 255, 255 and 90.
        for (size_t first = 0; first < offsets.size(); first += LongestRun)
            AppendFixupRecord(
                records, BYTE(source) | (alias ? LxSourceAlias : 0), encoded,
                std::span(offsets).subspan(first, std::min(LongestRun, offsets.size() - first)));
    }
    return records;
}

struct PageTables {
    ULONG count = 0;
    Bytes objects;
    Bytes pages;
    Bytes data;
    Bytes fixupPages;
    Bytes fixupRecords;
};

PageTables Paginate(const Module& module, ImportTables& imports) {
    PageTables tables;
    for (const Object& object : module.objects) {
        // Only the contents take up pages. The zeros behind them show just in the object's size,
        // which may be larger.
        const ULONG pageCount = RoundUp(object.contents.size(), PageSize) / PageSize;
        Append<LxObject>(tables.objects,
                         {object.size, object.base, object.flags, tables.count + 1, pageCount, 0});
        tables.count += pageCount;
        for (ULONG start = 0; start < object.contents.size(); start += PageSize) {
            const Bytes page = object.contents.substr(start, PageSize);
            Append<LxPage>(tables.pages,
                           {ULONG(tables.data.size()), USHORT(page.size()), LxPageKind::Plain});
            tables.data += page;
            // Noted before the page's records are added, so this is where they begin. A page
            // without fixups has the same offset as the next one.
            Append<ULONG>(tables.fixupPages, tables.fixupRecords.size());
            tables.fixupRecords += PageFixups(imports, object, start);
        }
    }
    // One entry more than there are pages: it marks where the last page's records end.
    Append<ULONG>(tables.fixupPages, tables.fixupRecords.size());
    return tables;
}

// Fills in what the module alone determines; counts and offsets of the tables come from WriteLx.
// Without an entry or a stack top the object number stays 0.
LxHeader StartHeader(const Module& module) {
    LxHeader header{};
    std::memcpy(header.signature, "LX", 2);
    header.cpuType = LxCpu386;
    header.osType = LxOsOs2;
    header.moduleFlags = module.flags;
    header.pageSize = PageSize;
    header.objectCount = module.objects.size();
    header.resourceCount = module.resources.size();
    header.stackSize = module.stackSize;
    if (module.entry) {
        header.eipObject = module.entry->object + 1;
        header.eip = module.entry->offset;
    }
    if (module.stackTop) {
        header.espObject = module.stackTop->object + 1;
        header.esp = module.stackTop->offset;
    }
    return header;
}

} // namespace

Bytes WriteLx(const Module& module) {
    ImportTables imports;
    const PageTables pages = Paginate(module, imports);
    const Bytes entries = EntryTable(module, imports);
    Bytes resources;
    for (const LxResource& resource : module.resources)
        Append<LxResource>(resources, resource);

    LxHeader header = StartHeader(module);
    header.pageCount = pages.count;
    header.importModuleCount = imports.moduleNumbers.size();

    Bytes file = DosStub();
    const size_t origin = file.size();
    // These offsets count from the LX header and not from the start of the file, so the stub's
    // size is taken off.
    const auto add = [&](const Bytes& table) -> ULONG {
        file += table;
        return file.size() - table.size() - origin;
    };
    add(Bytes(sizeof header, 0));
    header.objectTable = add(pages.objects);
    header.pageTable = add(pages.pages);
    header.resourceTable = add(resources);
    header.residentNameTable = add(ResidentNames(module));
    header.entryTable = add(entries);
    header.fixupPageTable = add(pages.fixupPages);
    header.fixupRecordTable = add(pages.fixupRecords);
    header.importModuleTable = add(imports.modules);
    header.importProcedureTable = add(imports.procedures);
    // Both section sizes are differences of offsets, so they hold only for this order of the
    // tables. The second must be taken before the page data is added.
    header.loaderSectionSize = header.fixupPageTable - header.objectTable;
    header.fixupSectionSize = file.size() - origin - header.fixupPageTable;
    // The page data and the non-resident names are found from the start of the file, hence the
    // origin is added back.
    header.dataPages = origin + add(pages.data);

    if (!module.description.empty()) {
        Bytes names;
        AppendName(names, module.description, 0);
        names += '\0';
        header.nonResidentNameTable = origin + add(names);
        header.nonResidentNameSize = names.size();
    }
    WriteAt(file, origin, header);
    return file;
}
