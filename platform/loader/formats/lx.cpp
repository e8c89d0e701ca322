// Reading LX files.

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>

#include "os2/lx_fixups.h"
#include "platform/loader/formats/parts.h"

namespace {

// A 32-bit page offset shifted by up to 31 stays below 2^63, so the 64-bit sum in ReadPage cannot
// overflow.
constexpr ULONG MaximumPageOffsetShift = 31;
constexpr BYTE BundleKindMask = 0x7F; // the top bit says that parameter types are on file

// A link in a chain of internal fixups.
constexpr unsigned ChainTargetBits = 20;
// The other 12 bits give the page offset of the next link: 0x01200345 means next place 0x012 and
// distance 0x00345.
constexpr ULONG ChainTargetMask = (1u << ChainTargetBits) - 1;
constexpr ULONG EndOfChain = 0xFFF;

constexpr ULONG NoImport = ~ULONG(0);

Fixup::Kind KindOf(BYTE source) {
    switch (LxSource(source & LxSourceMask)) {
    case LxSource::Byte:
        return Fixup::Byte;
    case LxSource::Selector:
        return Fixup::Selector;
    case LxSource::Pointer16:
        return Fixup::Pointer16;
    case LxSource::Offset16:
        return Fixup::Offset16;
    case LxSource::Pointer32:
        return Fixup::Pointer48;
    case LxSource::Offset32:
        return Fixup::Offset32;
    case LxSource::Relative32:
        return Fixup::Relative32;
    }
    throw BadImage{ERROR_BAD_EXE_FORMAT, "a fixup is of an unknown kind"};
}

ULONG WordOrLong(Reader& reader, bool isLong) {
    return isLong ? reader.Long() : reader.Word();
}

// Four bytes of what an object's pages hold, wherever they came from. The pieces are in the order
// of their offsets, one to a page.
ULONG StoredLong(const ImageObject& object, ULONG offset, const char* complaint) {
    const std::vector<Piece>& pieces = object.pieces;
    // The last piece reaches furthest, as they are sorted. Bytes beyond both the pieces and the
    // contents are refused, not read as zeros.
    const ULONG stored =
        std::max<ULONG>(object.contents.size(),
                        pieces.empty() ? 0 : pieces.back().offset + pieces.back().data.size());
    Require(uint64_t(offset) + sizeof(ULONG) <= stored, complaint);

    BYTE bytes[sizeof(ULONG)]{};
    // Each byte is looked up by itself, because four of them may straddle two pages of different
    // origin. The one piece that can hold a byte is the last that starts at or before it: with
    // one-page pieces at 0 and 0x2000, byte 0x1800 tries the first, lies past its end and falls
    // back on the contents.
    for (ULONG i = 0; i < sizeof bytes; ++i) {
        const ULONG at = offset + i;
        const auto after = std::ranges::upper_bound(pieces, at, {}, &Piece::offset);
        if (after != pieces.begin() && at - (after - 1)->offset < (after - 1)->data.size())
            bytes[i] = (after - 1)->data[at - (after - 1)->offset];
        else if (at < object.contents.size())
            bytes[i] = object.contents[at];
    }
    ULONG value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// What the steps of ParseLx share: they read one table after another into the image, and later
// steps check their numbers against what earlier ones put there.
struct LxFile {
    Bytes file;
    uint64_t start;
    LxHeader header;
    Image image;
    std::vector<std::pair<ULONG, Location>> pages; // by index in the page table, and where they go

    // A library's fixups name the same few hundred entries thousands of times. Giving each entry
    // one import spares the loader as many lookups. The width of the site is part of the key.
    std::unordered_map<uint64_t, ULONG> importByOrdinal;
    std::map<std::tuple<ULONG, std::string, bool>, ULONG> importByName;

    ULONG ImportOnce(Import import, Fixup::Kind kind) {
        // A module number fits in 31 bits once it is known to be one of the file's.
        Require(import.module <= image.importedModules.size(), "an import names no module");
        const bool is16Bit = Wants16Bit(kind);
        ULONG* index;
        if (import.name.empty()) {
            // Bit 0 holds the width, bits 1 to 32 the ordinal and the rest the module, so
            // different entries cannot share a key: module 2, ordinal 5 at a 16-bit site gives
            // 0x40000000B.
            const uint64_t key =
                uint64_t(import.module) << 33 | uint64_t(import.ordinal) << 1 | (is16Bit ? 1 : 0);
            index = &importByOrdinal.try_emplace(key, NoImport).first->second;
        } else {
            index = &importByName.try_emplace({import.module, import.name, is16Bit}, NoImport)
                         .first->second;
        }
        // A new slot holds NoImport and a known one its index, so only the first request adds an
        // import. The map has its own copy of the name, so the import may be moved from.
        if (*index == NoImport)
            *index = AddImport(image, std::move(import));
        return *index;
    }

    // These offsets count from the LX header. Page data and the non-resident names count from the
    // start of the file instead and do not go through here.
    Reader Table(uint64_t offset, const char* complaint) const {
        return {file, start + offset, complaint};
    }

    std::string ImportedName(ULONG offset) const {
        return Table(uint64_t(header.importProcedureTable) + offset, "an imported name is cut off")
            .Name();
    }

    void ReadImportedModules();
    void ReadObjects();
    void ReadPage(ULONG index, Location place);
    void ReadFixups();
    void ReadFixups(ULONG pageIndex, Location page);
    Fixup TargetOf(const LxFixupRecord& record);
    void AddChain(Fixup fixup, ULONG pageOffset);
    void ReadEntries();
    Export ReadEntry(Reader& table, LxBundle bundle, USHORT object);
    void ReadNames();
    void ReadResources();
    void ReadStartingPoint();
};

void LxFile::ReadImportedModules() {
    Reader table = Table(header.importModuleTable, "its imported modules are cut off");
    for (ULONG i = 0; i < header.importModuleCount; ++i)
        image.importedModules.push_back(table.Name());
}

void LxFile::ReadObjects() {
    Reader table = Table(header.objectTable, "its object table is cut off");
    for (ULONG i = 0; i < header.objectCount; ++i) {
        const auto entry = table.Read<LxObject>();
        // Page numbers count from 1: first page 3 with 2 pages uses entries 2 and 3 of the table
        // and needs a page count of at least 4. The limit on the count keeps the products with
        // PageSize below from overflowing.
        Require(entry.pageCount == 0 ||
                    (entry.firstPage > 0 && entry.pageCount <= TiledLimit / PageSize &&
                     uint64_t(entry.firstPage) + entry.pageCount - 1 <= header.pageCount),
                "an object claims pages that the file does not have");
        ImageObject object;
        object.linkedBase = entry.base;
        object.size = entry.virtualSize;
        // An object may list more pages than its size covers and then grows to hold them: size
        // 0x1800 with 3 pages becomes 0x3000, while with 2 pages it stays as it is.
        if (entry.pageCount > RoundUp(object.size, PageSize) / PageSize)
            object.size = std::max(object.size, entry.pageCount * PageSize);
        object.writable = entry.flags & LxWritable;
        object.executable = entry.flags & LxExecutable;
        object.is32Bit = entry.flags & LxBig;
        object.holdsResources = entry.flags & LxResourceObject;
        if (entry.flags & LxInvalidPages)
            object.committedSize = entry.pageCount * PageSize;
        // The object must be in the image before its pages are read, since ReadPage stores them
        // there by index.
        AddObject(image, std::move(object));
        for (ULONG page = 0; page < entry.pageCount; ++page)
            ReadPage(entry.firstPage - 1 + page, {i, page * PageSize});
    }
}

void LxFile::ReadPage(ULONG index, Location place) {
    const auto page =
        Table(header.pageTable + uint64_t(index) * sizeof(LxPage), "its page table is cut off")
            .Read<LxPage>();
    // Noted before the early return, because a page without data may still have fixups. A page
    // that two objects share is noted twice, so its fixups are read for both.
    pages.emplace_back(index, place);
    if (page.kind == LxPageKind::Zero || page.kind == LxPageKind::Invalid || page.dataSize == 0)
        return;

    const bool iterated = page.kind == LxPageKind::Iterated;
    const ULONG section =
        iterated && header.iteratedPages ? header.iteratedPages : header.dataPages;
    Bytes data = Reader(file, section + (uint64_t(page.dataOffset) << header.pageOffsetShift),
                        "a page is cut off")
                     .Take(page.dataSize);
    ImageObject& object = image.objects[place.object];
    if (!iterated && page.kind != LxPageKind::Compressed) {
        Require(page.kind == LxPageKind::Plain && data.size() <= PageSize, "a page is damaged");
        object.pieces.push_back({place.offset, data});
        return;
    }
    const std::vector<BYTE> expanded =
        iterated ? ExpandIterated(data, PageSize) : ExpandCompressed(data, PageSize);
    std::vector<BYTE>& contents = object.contents;
    // Fills the gap left by plain or empty pages with zeros. This relies on pages coming in rising
    // order; an earlier page arriving late would cut off the contents of later ones.
    contents.resize(place.offset);
    contents.insert(contents.end(), expanded.begin(), expanded.end());
}

void LxFile::ReadFixups() {
    // Spares copying thousands of them as they come. Room that is never used costs nothing.
    constexpr size_t SmallUsualRecord = 4;
    // The file size caps the reservation, so a wrong section size in the header cannot ask for far
    // more memory than the file could fill.
    image.fixups.reserve(std::min<size_t>(header.fixupSectionSize, file.size()) / SmallUsualRecord);
    for (const auto& [index, place] : pages)
        ReadFixups(index, place);
}

// A fixup that crosses into the next page is listed there too, at a negative offset. Both records
// give the same value, so each may as well write all of it.
void LxFile::ReadFixups(ULONG pageIndex, Location page) {
    constexpr char CutOff[] = "its fixups are cut off";
    // The table holds one bound more than there are pages: the records of page i run from bound i
    // up to bound i + 1.
    Reader bounds = Table(header.fixupPageTable + uint64_t(pageIndex) * sizeof(ULONG), CutOff);
    const ULONG first = bounds.Long();
    const ULONG end = bounds.Long();
    const Bytes records =
        Table(uint64_t(header.fixupRecordTable) + first, CutOff).Take(end - first);

    for (ULONG at = 0; at < records.size();) {
        LxFixupRecord record;
        Require(DecodeLxFixup(records, at, record), CutOff);
        at = record.end;
        Fixup fixup = TargetOf(record);
        for (ULONG i = 0; i < record.sources; ++i) {
            // A negative offset wraps back to the right place: page 0x2000 and -2 give 0x1FFE. On
            // the object's first page it gives a huge offset, which the bounds checks refuse.
            fixup.source = {page.object, page.offset + LxFixupOffset(records, record, i)};
            if (record.flags & LxTargetChained)
                AddChain(fixup, page.offset);
            else
                AddFixup(image, fixup);
        }
    }
}

Fixup LxFile::TargetOf(const LxFixupRecord& record) {
    const Fixup::Kind kind = KindOf(record.source);
    Fixup fixup{kind, (record.source & LxSourceAlias) && kind != Fixup::Offset32, true, {}, 0, 0};
    const auto target = LxTarget(record.flags & LxTargetMask);
    if (target == LxTarget::Internal) {
        fixup.imported = false;
        fixup.target = ObjectIndex(image, record.number);
        fixup.addend = record.value;
        return fixup;
    }
    if (target == LxTarget::Entry) {
        // The entry table is not read until after the fixups, so such a target is kept as an
        // ordinal of the module itself, to be looked up later like an import.
        fixup.target = ImportOnce({Import::OwnModule, record.number, {}}, kind);
    } else {
        Require(record.number != Import::OwnModule, "an import names no module");
        Import import{record.number, 0, {}};
        if (target == LxTarget::ImportName)
            import.name = ImportedName(record.value);
        else
            import.ordinal = record.value;
        fixup.target = ImportOnce(std::move(import), kind);
    }
    fixup.addend = record.additive;
    return fixup;
}

// Each place holds the page offset of the next and its own target, as a distance from a base that
// follows from the first.
void LxFile::AddChain(Fixup fixup, ULONG pageOffset) {
    constexpr char Damaged[] = "a chain of fixups is damaged";
    const auto linkAt = [&](ULONG offset) {
        return StoredLong(image.objects[fixup.source.object], offset, Damaged);
    };
    // Worked through: a record value of 0x1040 whose first link is 0x01000040 gives base 0x1000.
    // That link leads to place 0x010 of the page; if 0xFFF00080 stands there, the addend is 0x1080
    // and the chain ends.
    const ULONG base = fixup.addend - (linkAt(fixup.source.offset) & ChainTargetMask);
    for (ULONG count = 0;; ++count) {
        // A page has room for 1024 links side by side; the limit ends a chain that runs in a
        // circle.
        Require(count < PageSize / sizeof(ULONG), Damaged);
        const ULONG link = linkAt(fixup.source.offset);
        fixup.addend = base + (link & ChainTargetMask);
        AddFixup(image, fixup);
        if (link >> ChainTargetBits == EndOfChain)
            return;
        fixup.source.offset = pageOffset + (link >> ChainTargetBits);
    }
}

void LxFile::ReadEntries() {
    Reader table = Table(header.entryTable, "its entry table is cut off");
    // A count of 0 ends the table. The object number stands once per bundle, for all of its
    // entries, and an unused bundle has none.
    while (BYTE count = table.Byte()) {
        const auto bundle = LxBundle(table.Byte() & BundleKindMask);
        const USHORT object = bundle == LxBundle::Unused ? 0 : table.Word();
        // Unused entries are added too, since an entry's place in the list is its ordinal.
        for (; count > 0; --count)
            AddExport(image, ReadEntry(table, bundle, object));
    }
}

Export LxFile::ReadEntry(Reader& table, LxBundle bundle, USHORT object) {
    if (bundle == LxBundle::Unused)
        return {};
    Require(bundle <= LxBundle::Forwarder, "an entry is of an unknown kind");
    const BYTE flags = table.Byte();
    if (bundle == LxBundle::Forwarder) {
        const USHORT module = table.Word();
        const ULONG value = table.Long();
        Require(module != Import::OwnModule, "a forwarder names no module");
        // The export's value is the index of the import that it forwards to. What the file gives
        // is an ordinal or an offset among the imported names, as the flag says.
        return {Export::Forwarder, 0,
                AddImport(image, flags & LxForwardByOrdinal
                                     ? Import{module, value, {}}
                                     : Import{module, 0, ImportedName(value)})};
    }

    // All code runs at one privilege level here, so a call gate is a 16-bit entry like any other.
    const ULONG offset = WordOrLong(table, bundle == LxBundle::Entry32);
    if (bundle == LxBundle::CallGate)
        table.Word();
    if (object == 0)
        return {Export::Constant, 0, offset};
    return {Export::Entry, ObjectIndex(image, object), offset};
}

void LxFile::ReadNames() {
    if (header.residentNameTable)
        ReadNameTable(Table(header.residentNameTable, NamesCutOff), image);
    ReadNonResidentNames(file, header.nonResidentNameTable, header.nonResidentNameSize, image);
}

void LxFile::ReadResources() {
    Reader table = Table(header.resourceTable, "its resource table is cut off");
    for (ULONG i = 0; i < header.resourceCount; ++i) {
        const auto entry = table.Read<LxResource>();
        const ULONG object = ObjectIndex(image, entry.object);
        Require(uint64_t(entry.offset) + entry.size <= MappedSize(image.objects[object]),
                "a resource lies outside its object");
        image.resources.push_back({entry.type, entry.id, {object, entry.offset}, entry.size});
    }
}

void LxFile::ReadStartingPoint() {
    if (header.eipObject)
        image.entry = {ObjectIndex(image, header.eipObject), header.eip};
    if (!image.isLibrary && header.espObject) {
        const ULONG index = ObjectIndex(image, header.espObject);
        // A stack pointer of 0 means the top of the object. This has to come before SetAutoData,
        // which may add the heap to the same object and would raise that top.
        image.stackTop = {index, header.esp ? header.esp : image.objects[index].size};
        // Early headers end before this field.
        image.stackSize = header.objectTable > offsetof(LxHeader, stackSize) ? header.stackSize : 0;
    }

    // Only 16-bit code has a use for these, and linkers leave anything in them for other code. A
    // number that names no object names none.
    if (image.entry && !image.objects[image.entry->object].is32Bit && header.autoDataObject &&
        header.autoDataObject <= header.objectCount)
        SetAutoData(image, header.autoDataObject, header.heapSize);
}

} // namespace

Image ParseLx(Bytes file, ULONG headerOffset) {
    const auto header = Reader(file, headerOffset, HeaderCutOff).Read<LxHeader>();
    const ULONG type = header.moduleFlags & LxModuleTypeMask;
    Require(header.byteOrder == 0 && header.wordOrder == 0 && header.pageSize == PageSize &&
                header.pageOffsetShift <= MaximumPageOffsetShift,
            "its header is damaged");
    if (header.moduleFlags & LxNotLoadable)
        throw MarkedFaulty;
    if (type >= LxPhysicalDriver)
        throw BadImage{ERROR_INVALID_MODULETYPE, "it is a device driver"};

    LxFile lx{file, headerOffset, header, {}, {}, {}, {}};
    lx.image.isLibrary = type & LxLibrary;
    lx.image.isPrelinked = header.moduleFlags & LxInternalFixupsApplied;
    // Imports are checked against the module list, and fixups, entries and resources against the
    // objects, so these two come first. Fixups also need the page list that ReadObjects leaves
    // behind.
    lx.ReadImportedModules();
    lx.ReadObjects();
    if (header.fixupPageTable)
        lx.ReadFixups();
    if (header.entryTable)
        lx.ReadEntries();
    lx.ReadNames();
    if (header.resourceCount)
        lx.ReadResources();
    lx.ReadStartingPoint();
    // A member is not moved from implicitly on return; without std::move the whole image would be
    // copied.
    return std::move(lx.image);
}
