// Which of the traceable libraries an NE, LX or ELF file imports, and changing that in memory.
#pragma once

#include <vector>

#include "frontends/common/file_tables.h"
#include "frontends/common/trace_libraries.h"

enum class ExecutableFormat { NE, LX, ELF };

PCSZ FormatName(ExecutableFormat format);

struct ImportedModule {
    int row;          // or NoLibrary
    ULONG nameOffset; // of the first character, within ImportTables::names
};

struct ImportTables {
    ExecutableFormat format{};
    FileTable header;   // NE and LX only; their tables are placed relative to it
    FileTable names;    // holds the module names, and is all that is ever written back
    FileTable segments; // NE only
    std::vector<ImportedModule> modules;

    // As the file was read. One that names a library twice can have it in both sets.
    LibrarySet importsSystem;
    LibrarySet importsTrace;

    bool changed = false;
};

[[nodiscard]] Failure ReadExecutableImports(const FileSource& file, ImportTables& tables);

// An import that the trace library could not serve.
struct Refusal {
    int row;
    ULONG ordinal;
    std::optional<std::string> name; // in place of the ordinal
};

// Looks at what the file imports from those `candidates` that it names by their system name, and
// adds at most one refusal for each, in the order of the file.
[[nodiscard]] Failure CheckImportFixups(const FileSource& file, const ImportTables& tables,
                                        LibrarySet candidates, std::vector<Refusal>& refusals);

// Gives every module of the library its trace name, or its system name.
void RenameLibrary(ImportTables& tables, int row, bool traced);
