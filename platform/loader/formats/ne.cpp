// Reading NE files.

#include <algorithm>

#include "os2/ne_format.h"
#include "platform/loader/formats/parts.h"

namespace {

constexpr ULONG MaximumAlignmentShift = 16;

// The far return address that the loader leaves below the stack pointer as it enters a program. A
// stack at the top of the data that has no room of its own gets room for it, off the data.
constexpr ULONG EntryFrameRoom = 4;

// A size of 64 KB does not fit in 16 bits, so the format stores it as 0. This holds for sizes in
// the file and in memory alike.
ULONG SizeOf(USHORT stored) {
    return stored ? stored : TileSize;
}

Fixup::Kind KindOf(const NeRelocation& record) {
    switch (record.sourceType & NeSourceMask) {
    case NeSourceByte:
        return Fixup::Byte;
    case NeSourceSelector:
        return Fixup::Selector;
    case NeSourcePointer16:
        return Fixup::Pointer16;
    case NeSourceOffset16:
        return Fixup::Offset16;
    case NeSourcePointer48:
        return Fixup::Pointer48;
    case NeSourceOffset32:
        return Fixup::Offset32;
    }
    throw BadImage{ERROR_BAD_EXE_FORMAT, "a relocation is of an unknown kind"};
}

struct NeFile {
    Bytes file;
    uint64_t start;
    NeHeader header;
    Image image;

    // Counts from the NE header, as the table offsets there do; segment data and the non-resident
    // names are found from the start of the file instead.
    Reader Table(ULONG offset, const char* complaint) const {
        return {file, start + offset, complaint};
    }

    std::string ImportedName(ULONG offset) const {
        return Table(header.importedNamesOffset + offset, "an imported name is cut off").Name();
    }

    void ReadModuleReferences();
    void ReadSegments();
    void ReadRelocations(Reader records, ULONG segment);
    Fixup TargetOf(const NeRelocation& record);
    void ReadEntries();
    void ReadNames();
    void ReadResources();
    void ReadStartingPoint();
};

void NeFile::ReadModuleReferences() {
    Reader table = Table(header.moduleReferenceTableOffset, "its module references are cut off");
    for (ULONG i = 0; i < header.moduleReferenceCount; ++i)
        image.importedModules.push_back(ImportedName(table.Word()));
}

void NeFile::ReadSegments() {
    const ULONG shift = header.alignmentShift ? header.alignmentShift : NeDefaultAlignmentShift;
    Require(shift <= MaximumAlignmentShift, "its segment alignment is impossible");

    // A relocation may refer to a later segment, so all of them are read first.
    std::vector<std::pair<ULONG, Reader>> relocations;
    Reader table = Table(header.segmentTableOffset, "its segment table is cut off");
    for (ULONG i = 0; i < header.segmentCount; ++i) {
        const auto segment = table.Read<NeSegment>();
        ImageObject object;
        object.executable = !(segment.flags & NeSegmentData);
        object.writable = !object.executable && !(segment.flags & NeSegmentReadOnly);
        // Sector 0 means that nothing is stored: the contents stay empty and the segment starts
        // out as zeros.
        if (segment.sector) {
            Reader data(file, uint64_t(segment.sector) << shift, "a segment is cut off");
            const Bytes stored = data.Take(SizeOf(segment.fileSize));
            object.contents = segment.flags & NeSegmentIterated
                                  ? ExpandIterated(stored, TileSize)
                                  : std::vector(stored.begin(), stored.end());
            // Take has moved the reader past the stored bytes, which is where the relocation count
            // stands, so the copy kept here starts there.
            if (segment.flags & NeSegmentHasRelocations)
                relocations.emplace_back(i, data);
        }
        object.size = std::max<ULONG>(SizeOf(segment.memorySize), object.contents.size());
        AddObject(image, std::move(object));
    }
    for (const auto& [segment, records] : relocations)
        ReadRelocations(records, segment);
}

Fixup NeFile::TargetOf(const NeRelocation& record) {
    // NE code addresses memory through selectors, so every relocation asks for the 16:16 form. The
    // source is left for the caller to fill in.
    Fixup fixup{KindOf(record), true, true, {}, 0, 0};
    const BYTE targetType = record.flags & NeTargetMask;
    if (targetType != NeTargetInternal) {
        Require(record.target != Import::OwnModule, "an import names no module");
        fixup.target = AddImport(image, targetType == NeTargetOrdinal
                                            ? Import{record.target, record.value, {}}
                                            : Import{record.target, 0, ImportedName(record.value)});
    } else if (BYTE(record.target) == NeMovableSegment) {
        // For a movable target the value is an ordinal in the module's own entry table, which is
        // read only after the segments, so it is kept as an import to be resolved later.
        fixup.target = AddImport(image, {Import::OwnModule, record.value, {}});
    } else {
        fixup.imported = false;
        fixup.target = ObjectIndex(image, BYTE(record.target));
        fixup.addend = record.value;
    }
    return fixup;
}

void NeFile::ReadRelocations(Reader records, ULONG segment) {
    constexpr char Outside[] = "a relocation lies outside its segment";
    std::vector<BYTE>& contents = image.objects[segment].contents;
    // Additive and chained sites are read from the contents and may lie beyond what the file
    // stores; the zeros added here stand for the memory there.
    contents.resize(image.objects[segment].size);
    std::vector<bool> chained(contents.size());

    for (USHORT count = records.Word(); count > 0; --count) {
        const auto record = records.Read<NeRelocation>();
        if ((record.flags & NeTargetMask) == NeTargetSystem)
            continue;
        Fixup fixup = TargetOf(record);
        fixup.source = {segment, record.sourceOffset};

        // An additive site holds a number to add instead of a link, so it is one site and no
        // chain. Sums for 8-bit and 16-bit sites wrap at 64 KB: value 0xFFF0 and 0x0020 at the
        // site give 0x0010. A selector has no offset to add to.
        if (record.flags & NeAdditive) {
            Reader site(contents, record.sourceOffset, Outside);
            if (fixup.kind == Fixup::Offset32 || fixup.kind == Fixup::Pointer48)
                fixup.addend += site.Long();
            else if (fixup.kind != Fixup::Selector)
                fixup.addend =
                    USHORT(fixup.addend + (fixup.kind == Fixup::Byte ? site.Byte() : site.Word()));
            AddFixup(image, fixup);
        } else if (fixup.kind == Fixup::Byte) {
            AddFixup(image, fixup); // one byte cannot hold a link
        } else {
            // Each site holds the offset of the next, in bytes that the fixup will replace:
            // starting at 0x10, a word 0x0024 there leads to 0x24, and NeEndOfChain found there
            // ends the chain. The loop variable refers to the fixup's own offset, so moving it
            // moves the site.
            for (ULONG& at = fixup.source.offset; at != NeEndOfChain;) {
                const USHORT next = Reader(contents, at, Outside).Word();
                // The read above has shown that the offset lies inside the contents, so it may
                // index the marks. They cover all records of the segment, so a chain that runs
                // into another one is refused too.
                Require(!chained[at], "a chain of relocations runs in a circle");
                chained[at] = true;
                AddFixup(image, fixup);
                at = next;
            }
        }
    }
}

void NeFile::ReadEntries() {
    Reader table =
        Table(header.entryTableOffset, "its entry table is cut off").Part(header.entryTableSize);
    while (BYTE count = table.AtEnd() ? 0 : table.Byte()) {
        const BYTE bundle = table.Byte();
        for (; count > 0; --count) {
            if (bundle == 0) {
                AddExport(image, {});
                continue;
            }
            table.Byte(); // flags
            // For a fixed bundle its type is the segment number itself; a movable one states the
            // segment with each entry.
            BYTE segment = bundle;
            if (bundle == NeMovableSegment) {
                table.Word(); // an INT 3Fh for real mode
                segment = table.Byte();
            }
            const USHORT offset = table.Word();
            // OS/2 looks at an entry's segment only when the entry is asked for.
            if (bundle == NeConstantSegment)
                AddExport(image, {Export::Constant, 0, offset});
            else if (segment == 0 || segment > image.objects.size())
                AddExport(image, {});
            else
                AddExport(image, {Export::Entry, ObjectIndex(image, segment), offset});
        }
    }
}

void NeFile::ReadNames() {
    ReadNameTable(Table(header.residentNamesOffset, NamesCutOff), image);
    ReadNonResidentNames(file, header.nonResidentNamesOffset, header.nonResidentNamesSize, image);
}

void NeFile::ReadResources() {
    // Without this the subtraction below would wrap. Resources are the last segments of the table:
    // with 5 segments and 2 resources, indexes 3 and 4.
    Require(header.resourceCount <= header.segmentCount, "it has more resources than segments");
    Reader table = Table(header.resourceTableOffset, "its resource table is cut off");
    for (ULONG i = header.segmentCount - header.resourceCount; i < header.segmentCount; ++i) {
        const auto entry = table.Read<NeResource>();
        image.resources.push_back({entry.type, entry.id, {i, 0}, image.objects[i].size});
    }
}

// The automatic data segment grows by the stack and then by the heap. A program whose start-up code
// sets up a stack of its own may name none; it starts at the top of its automatic data segment.
void NeFile::ReadStartingPoint() {
    // A library whose start names no segment has no initialisation routine.
    if (header.codeSegment && (!image.isLibrary || header.codeSegment <= header.segmentCount))
        image.entry = {ObjectIndex(image, header.codeSegment), header.ip};
    // Where the flags say there is no automatic data, OS/2 does not look for it, and some linkers
    // then leave any number here. A library has none either where the number names no segment.
    const bool namesNone = header.autoDataSegment > header.segmentCount;
    // A number that names no segment becomes 0 only in these two cases. For a program whose flags
    // do claim automatic data it is kept, so that ObjectIndex refuses the file.
    const USHORT autoData =
        namesNone && (!(header.flags & NeDataMask) || image.isLibrary) ? 0 : header.autoDataSegment;
    const USHORT stackSegment = header.stackSegment ? header.stackSegment : autoData;
    if (!image.isLibrary && stackSegment) {
        const ULONG index = ObjectIndex(image, stackSegment);
        ULONG& size = image.objects[index].size;
        // Without a stack pointer the stack goes on top of the data: size 0x1235 and no stack size
        // give 0x1239, rounded up to the even 0x123A, which becomes the stack top. The limit of
        // one tile keeps the span counted in AddObject right.
        if (header.sp == 0)
            size = std::min(
                RoundUp(size + std::max<ULONG>(header.stackSize, EntryFrameRoom), sizeof(USHORT)),
                TileSize);
        size = std::max<ULONG>(size, header.sp);
        image.stackTop = {index, header.sp ? header.sp : size};
        image.stackSize = header.stackSize;
    }
    // Comes after the stack top is settled, or a stack at the top of the segment would start above
    // the heap.
    if (autoData)
        SetAutoData(image, autoData, header.heapSize);
}

} // namespace

Image ParseNe(Bytes file, ULONG headerOffset) {
    const auto header = Reader(file, headerOffset, HeaderCutOff).Read<NeHeader>();
    if (header.flags & NeLinkErrors)
        throw MarkedFaulty;
    if (header.targetSystem > NeTargetOs2)
        throw BadImage{ERROR_INVALID_MODULETYPE, "it was made for another operating system"};

    NeFile ne{file, headerOffset, header, {}};
    ne.image.isLibrary = header.flags & NeLibrary;
    // Modules come first because relocations are checked against them, and segments before the
    // entries that name them. The starting point comes last, as it changes segment sizes.
    ne.ReadModuleReferences();
    ne.ReadSegments();
    ne.ReadEntries();
    ne.ReadNames();
    if (header.resourceCount)
        ne.ReadResources();
    ne.ReadStartingPoint();
    return std::move(ne.image);
}
