// The imports of an NE file.
#include "frontends/common/import_formats.h"
#include "os2/ne_format.h"

namespace {

// The imported names have no length of their own. They are taken to reach as far as the
// non-resident names, or, where a linker has left that table out, as far as the entry table.
FileOffset EndOfImportedNames(const NeHeader& header, FileOffset headerOffset) {
    if (header.nonResidentNamesOffset == 0 && header.nonResidentNamesSize == 0)
        return headerOffset + header.entryTableOffset;
    return header.nonResidentNamesOffset;
}

FileOffset EndOfData(const NeHeader& header, const NeSegment& segment) {
    constexpr int BeyondAnyFile = 32;
    const int shift = header.alignmentShift != 0 ? header.alignmentShift : NeDefaultAlignmentShift;
    return (FileOffset(segment.sector) << std::min(shift, BeyondAnyFile)) +
           (segment.fileSize != 0 ? segment.fileSize : TileSize);
}

Failure ReadRelocations(const FileSource& file, FileOffset offset, FileTable& records) {
    USHORT count = 0;
    if (!file.Holds(0, offset))
        return file.Unreadable("segment");
    if (!file.ReadAt(offset, &count, sizeof count))
        return file.Unreadable(FixupRecordTable);
    return ReadTable(file, FixupRecordTable, offset + sizeof count, count * sizeof(NeRelocation),
                     records);
}

Failure CheckRelocations(const FileSource& file, const FileTable& records, FixupCheck& check) {
    const FileTable& names = check.tables.names;
    for (ULONG at = 0; const auto record = records.At<NeRelocation>(at); at += sizeof *record) {
        const BYTE kind = record->flags & NeTargetMask;
        if (kind == NeTargetOrdinal)
            CheckOrdinal(check, record->target, record->value);
        else if (kind == NeTargetName && !CheckName(check, record->target, names, record->value))
            return file.Unreadable(names.title);
    }
    return {};
}

} // namespace

Failure ReadNeImports(const FileSource& file, ImportTables& tables) {
    tables.format = ExecutableFormat::NE;
    const NeHeader header = *tables.header.At<NeHeader>(0);
    const FileOffset base = tables.header.offset;
    if (header.moduleReferenceCount == 0)
        return file.Fail(NoImports);

    FileTable references;
    if (auto failure =
            ReadTable(file, "module reference table", base + header.moduleReferenceTableOffset,
                      header.moduleReferenceCount * sizeof(USHORT), references))
        return failure;
    const FileOffset names = base + header.importedNamesOffset;
    if (auto failure = ReadTable(file, "import name table", names,
                                 EndOfImportedNames(header, base) - names, tables.names))
        return failure;
    if (auto failure = ReadTable(file, "segment table", base + header.segmentTableOffset,
                                 header.segmentCount * sizeof(NeSegment), tables.segments))
        return failure;

    for (ULONG at = 0; const auto reference = references.At<USHORT>(at); at += sizeof *reference) {
        const auto name = tables.names.CountedNameAt(*reference);
        if (!name)
            return file.Unreadable(tables.names.title);
        AddModule(tables, *name);
    }
    return {};
}

Failure CheckNeFixups(const FileSource& file, FixupCheck& check) {
    const NeHeader header = *check.tables.header.At<NeHeader>(0);
    const FileTable& segments = check.tables.segments;
    FileOffset bytesChecked = 0;
    for (ULONG at = 0; const auto segment = segments.At<NeSegment>(at); at += sizeof *segment) {
        const bool inFile = segment->sector != 0;
        if (!inFile || !(segment->flags & NeSegmentHasRelocations))
            continue;
        FileTable records;
        if (auto failure = ReadRelocations(file, EndOfData(header, *segment), records))
            return failure;
        // Segments that all share their records could make a small file take hours.
        if (!file.Holds(0, bytesChecked += records.size))
            return file.Unreadable(FixupRecordTable);
        if (auto failure = CheckRelocations(file, records, check))
            return failure;
    }
    return {};
}
