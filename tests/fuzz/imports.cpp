// Any file is either refused or can be enabled and disabled with no change but to library names.
#include "common/names.h"
#include "frontends/common/import_tables.h"
#include "tests/fuzz/verify.h"

namespace {

// The input is read as an executable's import tables, and one that is refused ends the run.
// Otherwise all trace libraries are renamed off, on and off again, and the names after the last
// step must match those after the first.
void RenameAll(ImportTables& tables, bool traced) {
    for (int row = 0; row < TraceLibraryCount; ++row)
        RenameLibrary(tables, row, traced);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = [&](ULONG offset, void* bytes, ULONG count) {
        // The sum is made in `size_t`, so an offset near 4 GB does not wrap round to a small one.
        Verify(size_t(offset) + count <= size, "only what the file holds is read");
        std::memcpy(bytes, data + offset, count);
        return true;
    };
    const FileSource file{"FUZZ.EXE", ULONG(size), read};
    ImportTables tables;
    if (ReadExecutableImports(file, tables))
        return 0;

    std::vector<Refusal> refusals;
    (void)CheckImportFixups(file, tables, LibrarySet().set(), refusals);
    Verify(refusals.size() <= tables.importsSystem.count(), "a library is refused once at most");

    RenameAll(tables, false);
    Verify(tables.changed == tables.importsTrace.any(), "only trace names are disabled");
    // A copy is needed, as the renaming below changes the table itself.
    const std::string disabled(tables.names.View());
    RenameAll(tables, true);
    RenameAll(tables, false);
    Verify(IsSameName(tables.names.View(), disabled), "disabling undoes enabling");
    return 0;
}
