// EXPORTS LIBRARY: counts the ordinals of a library that lead to an entry, through any forwarders.
// EXPORTS LIBRARY... -WHERE: lists where each of them leads, a line "LIBRARY ordinal address" each.
#include <cstring>

#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"

int main(int argc, char** argv) {
    constexpr ULONG LastOrdinal = 11000;
    const bool isListing = std::strcmp(argv[argc - 1], "-WHERE") == 0;
    for (int i = 1; i < argc - isListing; ++i) {
        char failed[CCHMAXPATH];
        HMODULE module;
        if (DosLoadModule(failed, sizeof failed, argv[i], &module) != NO_ERROR) {
            Print("cannot load %s\n", failed);
            return 1;
        }
        int count = 0;
        ULONG highest = 0;
        for (ULONG ordinal = 1; ordinal <= LastOrdinal; ++ordinal) {
            if (PFN entry; DosQueryProcAddr(module, ordinal, nullptr, &entry) == NO_ERROR) {
                ++count;
                highest = ordinal;
                if (isListing)
                    Print("%s %lu %lX\n", argv[i], ordinal, ULONG(entry));
            }
        }
        if (!isListing)
            Print("%d entries up to %lu\n", count, highest);
    }
    return 0;
}
