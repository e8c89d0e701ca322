#include "frontends/common/import_tables.h"

#include "common/names.h"
#include "frontends/common/import_formats.h"
#include "os2/lx_format.h"

namespace {

// The library of a module, if the check is still interested in it.
int CandidateRow(const FixupCheck& check, ULONG module) {
    if (module == 0 || module > check.tables.modules.size())
        return NoLibrary;
    const int row = check.tables.modules[module - 1].row;
    return row != NoLibrary && check.candidates[row] ? row : NoLibrary;
}

void Refuse(FixupCheck& check, Refusal refusal) {
    check.candidates[refusal.row] = false;
    check.refusals.push_back(std::move(refusal));
}

} // namespace

PCSZ FormatName(ExecutableFormat format) {
    constexpr PCSZ Names[] = {"NE", "LX", "ELF"};
    return Names[int(format)];
}

void AddModule(ImportTables& tables, std::string_view name) {
    int row = FindTraceLibraryBySystemName(name);
    if (row != NoLibrary)
        tables.importsSystem[row] = true;
    else if ((row = FindTraceLibraryByTraceName(name)) != NoLibrary)
        tables.importsTrace[row] = true;
    tables.modules.push_back({row, ULONG(name.data() - tables.names.bytes.get())});
}

Failure ReadExecutableImports(const FileSource& file, ImportTables& tables) {
    MzHeader stub{};
    const bool read = file.ReadAt(0, &stub, sizeof stub);
    const std::string_view signature(stub.signature, sizeof stub.signature);
    if (!read || (signature != "MZ" && signature != "NE" && signature != "LX"))
        return ReadElfImports(file, tables);

    const ULONG headerOffset = signature == "MZ" ? stub.newHeader : 0;
    if (ReadTable(file, "header", headerOffset, sizeof(LxHeader), tables.header))
        return file.Fail("File DOS executable");
    if (tables.header.View().starts_with("NE"))
        return ReadNeImports(file, tables);
    if (tables.header.View().starts_with("LX"))
        return ReadLxImports(file, tables);
    return file.Fail("File not OS/2 executable");
}

void CheckOrdinal(FixupCheck& check, ULONG module, ULONG ordinal) {
    const int row = CandidateRow(check, module);
    if (row == NoLibrary)
        return;
    if (ordinal < TraceLibraryTable[row].minOrdinal || ordinal > TraceLibraryTable[row].maxOrdinal)
        Refuse(check, {row, ordinal, {}});
}

bool CheckName(FixupCheck& check, ULONG module, const FileTable& names, ULONG offset) {
    const int row = CandidateRow(check, module);
    if (row == NoLibrary)
        return true;
    const std::optional<std::string_view> name = names.CountedNameAt(offset);
    if (name && IsBlockedByNameImport(row, *name))
        Refuse(check, {row, 0, std::string(*name)});
    return name.has_value();
}

Failure CheckImportFixups(const FileSource& file, const ImportTables& tables, LibrarySet candidates,
                          std::vector<Refusal>& refusals) {
    if (tables.format == ExecutableFormat::ELF)
        return {};
    FixupCheck check{tables, candidates & tables.importsSystem, refusals};
    return tables.format == ExecutableFormat::NE ? CheckNeFixups(file, check)
                                                 : CheckLxFixups(file, check);
}

void RenameLibrary(ImportTables& tables, int row, bool traced) {
    const TraceLibraryEntry& library = TraceLibraryTable[row];
    const std::string_view oldName = traced ? library.systemName : library.traceName;
    const std::string_view newName = traced ? library.traceName : library.systemName;
    for (const ImportedModule& module : tables.modules) {
        char* const name = tables.names.bytes.get() + module.nameOffset;
        if (module.row == row && IsSameName({name, oldName.size()}, oldName)) {
            newName.copy(name, newName.size());
            tables.changed = true;
        }
    }
}
