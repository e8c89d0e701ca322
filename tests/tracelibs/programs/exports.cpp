// EXPORTS LIBRARY: counts the ordinals of a library that lead to an entry, through any forwarders.
#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"

int main(int, char** argv) {
    constexpr ULONG LastOrdinal = 11000;
    char failed[CCHMAXPATH];
    HMODULE module;
    if (DosLoadModule(failed, sizeof failed, argv[1], &module) != NO_ERROR) {
        Print("cannot load %s\n", failed);
        return 1;
    }
    int count = 0;
    ULONG highest = 0;
    for (ULONG ordinal = 1; ordinal <= LastOrdinal; ++ordinal) {
        if (PFN entry; DosQueryProcAddr(module, ordinal, nullptr, &entry) == NO_ERROR) {
            ++count;
            highest = ordinal;
        }
    }
    Print("%d entries up to %lu\n", count, highest);
    return 0;
}
