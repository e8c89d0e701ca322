// Trace enablement: -ON and -OFF.
#include "frontends/console/jobs.h"

namespace {

void RefuseUnservedImports(const std::vector<Refusal>& refusals, LibrarySet& selected) {
    for (const Refusal& refusal : refusals) {
        const PCSZ library = TraceLibraryTable[refusal.row].systemName;
        if (refusal.name)
            Print("  %-8s: File imports %s by name, API tracing cannot be enabled\n", library,
                  refusal.name->c_str());
        else
            Print("  %-8s: File imports unsupported ordinal %lu, API tracing cannot be enabled\n",
                  library, refusal.ordinal);
        selected[refusal.row] = false;
    }
}

void RefuseLibrariesThatElfLacks(LibrarySet& selected, bool enable) {
    for (const PCSZ library : {"MSG", "SESMGR"}) {
        const int row = FindTraceLibraryBySystemName(library);
        if (selected[row])
            Print("  %-8s: DLL contents moved to DOSCALLS, API tracing cannot be %sabled\n",
                  library, enable ? "en" : "dis");
        selected[row] = false;
    }
}

PCSZ Outcome(const ImportTables& tables, int row, bool enable) {
    const bool system = tables.importsSystem[row];
    const bool trace = tables.importsTrace[row];
    if (enable) {
        return system  ? "File imports from DLL, API tracing enabled"
               : trace ? "File imports from trace DLL, API tracing already enabled"
                       : "File does not import from DLL, API tracing not enabled";
    }
    return trace    ? "File imports from trace DLL, API tracing disabled"
           : system ? "File imports from DLL, API tracing already disabled"
                    : "File does not import from trace DLL, API tracing not disabled";
}

// Reports each selected library once: the imported ones in the file's order, then the others.
void RewriteModuleNames(ImportTables& tables, LibrarySet selected, bool enable) {
    const auto handle = [&](int row) {
        if (row == NoLibrary || !selected[row])
            return;
        selected[row] = false;
        RenameLibrary(tables, row, enable);
        Print("  %-8s: %s\n", TraceLibraryTable[row].systemName, Outcome(tables, row, enable));
    };
    for (const ImportedModule& module : tables.modules)
        handle(module.row);
    for (int row = 0; row < TraceLibraryCount; ++row)
        handle(row);
}

} // namespace

void EnableTrace(const CommandLine& line, ExecutableFile& file) {
    const PCSZ name = line.fileName.c_str();
    if (!OpenExecutable(file, name,
                        line.preserveStamp ? ExecutableUse::RewriteKeepingStamp
                                           : ExecutableUse::Rewrite))
        ReportFatalError("Unable to open file: %s", name);
    Require(ReadExecutableImports(file.source, file.tables));

    LibrarySet selected = line.selected;
    std::vector<Refusal> refusals;
    const Failure damage =
        *line.enable ? CheckImportFixups(file.source, file.tables, selected, refusals) : Failure{};
    // The heading says that the import tables are sound. Only in an LX file do they hold the
    // fixups.
    if (file.tables.format == ExecutableFormat::LX)
        Require(damage);
    Print("%s (%s Executable File) -\n", name, FormatName(file.tables.format));
    RefuseUnservedImports(refusals, selected);
    Require(damage);

    if (file.tables.format == ExecutableFormat::ELF)
        RefuseLibrariesThatElfLacks(selected, *line.enable);
    RewriteModuleNames(file.tables, selected, *line.enable);
    Require(WriteModuleNames(file));
    Require(CloseExecutable(file));
}
