// The part of reading imports that each executable format does in its own way.
#pragma once

#include "frontends/common/import_tables.h"

inline constexpr char NoImports[] = "File does not import APIs";
inline constexpr char FixupRecordTable[] = "fixup record table";

// Notes the next imported module. `name` lies within tables.names.
void AddModule(ImportTables& tables, std::string_view name);

// The progress of CheckImportFixups.
struct FixupCheck {
    const ImportTables& tables;
    LibrarySet candidates; // not refused so far
    std::vector<Refusal>& refusals;
};

// Modules are numbered from 1. CheckName is false when it needs the name and `names` lacks it.
void CheckOrdinal(FixupCheck& check, ULONG module, ULONG ordinal);
[[nodiscard]] bool CheckName(FixupCheck& check, ULONG module, const FileTable& names, ULONG offset);

Failure ReadNeImports(const FileSource& file, ImportTables& tables);
Failure ReadLxImports(const FileSource& file, ImportTables& tables);
Failure ReadElfImports(const FileSource& file, ImportTables& tables);

Failure CheckNeFixups(const FileSource& file, FixupCheck& check);
Failure CheckLxFixups(const FileSource& file, FixupCheck& check);
