// An executable on disk, open so that its imports can be read and rewritten.
//
//     OpenExecutable, ReadExecutableImports(source, tables), CheckImportFixups, RenameLibrary...,
//     WriteModuleNames, CloseExecutable
#pragma once

#include "frontends/common/import_tables.h"
#include "os2/files.h"

// Every use opens the file for reading and writing, denying nothing to others: a file that could
// not be enabled or disabled, being read-only or in use, is passed over by the checker as well.
enum class ExecutableUse { Rewrite, RewriteKeepingStamp };

struct ExecutableFile {
    FileSource source;
    ImportTables tables;

    std::optional<HFILE> handle;
    ExecutableUse use{};
    FILESTATUS3 statusAtOpen{};
    bool stampToRestore = false;
};

[[nodiscard]] bool OpenExecutable(ExecutableFile& file, PCSZ name, ExecutableUse use);

// Does nothing when no name has changed.
[[nodiscard]] Failure WriteModuleNames(ExecutableFile& file);

// Releases the tables, closes the file and restores its date and time. It is safe at any stage and
// more than once, so an exception handler can call it.
Failure CloseExecutable(ExecutableFile& file);
