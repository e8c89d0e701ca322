// The imports of an LX file.
#include "frontends/common/import_formats.h"
#include "os2/lx_fixups.h"

namespace {

constexpr ULONG MaxModules = 0xFFFF; // all that a fixup can number

// Reads what lies between two offsets from the header.
Failure ReadStretch(const FileSource& file, const ImportTables& tables, PCSZ title,
                    FileOffset begin, FileOffset end, FileTable& table) {
    return ReadTable(file, title, tables.header.offset + begin, end - begin, table);
}

} // namespace

Failure ReadLxImports(const FileSource& file, ImportTables& tables) {
    tables.format = ExecutableFormat::LX;
    const LxHeader header = *tables.header.At<LxHeader>(0);
    if (header.importModuleCount == 0)
        return file.Fail(NoImports);
    if (auto failure = ReadStretch(file, tables, "module name table", header.importModuleTable,
                                   header.importProcedureTable, tables.names))
        return failure;

    for (ULONG module = 0, at = 0; module < header.importModuleCount; ++module) {
        const auto name = tables.names.CountedNameAt(at);
        if (!name || module == MaxModules)
            return file.Unreadable(tables.names.title);
        AddModule(tables, *name);
        at += 1 + name->size();
    }
    return {};
}

Failure CheckLxFixups(const FileSource& file, FixupCheck& check) {
    const LxHeader header = *check.tables.header.At<LxHeader>(0);
    const FileOffset sectionEnd = FileOffset(header.fixupPageTable) + header.fixupSectionSize;
    FileTable procedures;
    FileTable records;
    if (auto failure = ReadStretch(file, check.tables, "procedure name table",
                                   header.importProcedureTable, sectionEnd, procedures))
        return failure;
    if (auto failure = ReadStretch(file, check.tables, FixupRecordTable, header.fixupRecordTable,
                                   header.importModuleTable, records))
        return failure;

    // No record is all zeros, but the padding that aligns the next table is.
    const ULONG padding = records.View().find_last_not_of('\0') + 1;
    const std::span<const BYTE> bytes{reinterpret_cast<const BYTE*>(records.bytes.get()),
                                      records.size};
    for (ULONG at = 0; at < padding;) {
        LxFixupRecord record;
        if (!DecodeLxFixup(bytes, at, record))
            return file.Unreadable(records.title);
        at = record.end;
        const auto target = LxTarget(record.flags & LxTargetMask);
        if (target == LxTarget::ImportOrdinal)
            CheckOrdinal(check, record.number, record.value);
        else if (target == LxTarget::ImportName &&
                 !CheckName(check, record.number, procedures, record.value))
            return file.Unreadable(procedures.title);
    }
    return {};
}
