// The imports of an LX file.
#include "frontends/common/import_formats.h"
#include "os2/lx_format.h"

namespace {

constexpr ULONG MaxModules = 0xFFFF; // all that a fixup can number

// Takes fields of varying width from a table. Past its end they read as 0.
struct FieldReader {
    const FileTable& table;
    FileOffset position = 0;

    template <class Field>
    ULONG Take() {
        position += sizeof(Field);
        return table.At<Field>(position - sizeof(Field)).value_or(0);
    }
    ULONG TakeWord(bool wide) { return wide ? Take<ULONG>() : Take<USHORT>(); }
    bool Overran() const { return position > table.size; }
};

struct Fixup {
    LxTarget kind;
    ULONG module;
    ULONG value; // an ordinal, or an offset in the procedure name table
};

Fixup TakeFixup(FieldReader& fields) {
    const BYTE source = fields.Take<BYTE>();
    const BYTE flags = fields.Take<BYTE>();
    const bool hasList = source & LxSourceList;
    const ULONG countOrOffset = hasList ? fields.Take<BYTE>() : fields.Take<USHORT>();

    Fixup fixup{LxTarget(flags & LxTargetMask), 0, 0};
    fixup.module = flags & LxTargetIndex16 ? fields.Take<USHORT>() : fields.Take<BYTE>();
    const bool internal = fixup.kind == LxTarget::Internal;
    const bool selectorOnly = internal && LxSource(source & LxSourceMask) == LxSource::Selector;
    if (fixup.kind == LxTarget::ImportOrdinal && (flags & LxTargetOrdinal8))
        fixup.value = fields.Take<BYTE>();
    else if (fixup.kind != LxTarget::Entry && !selectorOnly)
        fixup.value = fields.TakeWord(flags & LxTargetOffset32);

    if (!internal && (flags & LxTargetAdditive))
        fields.TakeWord(flags & LxTargetAdditive32);
    if (hasList)
        fields.position += countOrOffset * sizeof(USHORT);
    return fixup;
}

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
    for (FieldReader fields{records}; fields.position < padding;) {
        const Fixup fixup = TakeFixup(fields);
        if (fields.Overran())
            return file.Unreadable(records.title);
        if (fixup.kind == LxTarget::ImportOrdinal)
            CheckOrdinal(check, fixup.module, fixup.value);
        else if (fixup.kind == LxTarget::ImportName &&
                 !CheckName(check, fixup.module, procedures, fixup.value))
            return file.Unreadable(procedures.title);
    }
    return {};
}
