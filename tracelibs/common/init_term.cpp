// The start and the end of a trace library in a process.
#include <tuple>

#include "common/names.h"
#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/lib/start.h"
#include "os2/modules.h"
#include "tracelibs/common/library.h"
#include "tracelibs/common/wrapper_stacks.h"

namespace {

HMODULE systemModule;
HMODULE companionModule;

void CheckVersion() {
    const ULONG own = Descriptor.version;
    if (own != RuntimeVersion)
        ReportMessage(TRUE, VersionMismatch, Descriptor.ownName, MajorVersionOf(own),
                      MinorVersionOf(own), RevisionOf(own), MajorVersionOf(RuntimeVersion),
                      MinorVersionOf(RuntimeVersion), RevisionOf(RuntimeVersion));
}

HMODULE Load(PCSZ name) {
    static char failedName[CCHMAXPATH]; // a 16-bit program's stack has no room for it
    HMODULE module = NULLHANDLE;
    if (DosLoadModule(failedName, sizeof failedName, name, &module) != NO_ERROR)
        ReportMessage(TRUE, UnableToLoad, name);
    return module;
}

bool Bind(const Row& row) {
    alignas(4) Pointer16 far{}; // aligned, so that it lies within one tile
    PFN flat = nullptr;
    const APIRET code = row.Is16() ? Call16(Dos16GetProcAddr, USHORT(systemModule),
                                            Far16<const char>{row.ordinal, 0}, ToFar16(&far))
                                   : DosQueryProcAddr(systemModule, row.ordinal, nullptr, &flat);
    if (code == NO_ERROR)
        *row.entryPointer = row.Is16() ? far.Bits() : reinterpret_cast<ULONG>(flat);
    return code == NO_ERROR;
}

// By level, the 16-bit entries first, then by name.
bool IsReportedBefore(const Row& one, const Row& other) {
    const auto rank = [](const Row& row) { return std::tuple(row.minimumOsLevel, !row.Is16()); };
    if (rank(one) != rank(other))
        return rank(one) < rank(other);
    return std::ranges::lexicographical_compare(one.label, other.label, {}, UpperCase, UpperCase);
}

void BindGatedEntries() {
    const Row* missing = nullptr;
    for (const Row* row : Rows()) {
        if (row->isBoundIfTraced) {
            // Only a multiprocessor kernel has these, so going without is no error.
            if (IsTraced(*row))
                Bind(*row);
        } else if (row->IsGated() && row->minimumOsLevel <= OsLevel && !Bind(*row)) {
            if (!missing || IsReportedBefore(*row, *missing))
                missing = row;
        }
    }
    if (missing)
        ReportMessage(TRUE, UnableToObtainProcAddress, missing->Is16() ? 16 : 32,
                      missing->minimumOsLevel / 256, missing->minimumOsLevel % 256,
                      Descriptor.systemName, missing->ordinal);
}

void Initialise(HMODULE self) {
    CheckVersion();
    systemModule = Load(Descriptor.systemName);
    if (Descriptor.companionName)
        companionModule = Load(Descriptor.companionName);

    // This handle is never freed: the program may hold addresses of our entries to its end.
    if (Load(Descriptor.ownName) != self)
        ReportMessage(TRUE, UnableToLoad, Descriptor.ownName);

    RegisterModulePair(systemModule, self);
    if (companionModule)
        RegisterModulePair(companionModule, self);
    BindGatedEntries();
}

void Terminate() {
    if (companionModule)
        DosFreeModule(companionModule);
    if (systemModule)
        DosFreeModule(systemModule);
}

} // namespace

ULONG TraceLibraryInitTerm(HMODULE self, ULONG flag) {
    if (flag == 0) {
        StartLibrary();
        Initialise(self);
        GiveThreadAWrapperStack(); // so that the first thread's first call has it

    } else if (flag == 1) {
        Terminate();
        StopLibrary();
    }
    return TRUE;
}
