// INFOLOADS LOADS [BYTES]: loads the local information segment's selector that many times, as a
// 16-bit runtime's stack check does at every function entry, and prints the loads per second. With
// BYTES, it first allocates that much memory, which takes the lowest tiles.
#include <charconv>
#include <cstring>

#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/system.h"

namespace {

ULONG Number(const char* text) {
    ULONG number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}

ULONG Milliseconds() {
    ULONG now = 0;
    DosQuerySysInfo(QSV_MS_COUNT, QSV_MS_COUNT, &now, sizeof now);
    return now;
}

} // namespace

int main(int argc, char** argv) {
    PVOID taken;
    if (argc > 2 && DosAllocMem(&taken, Number(argv[2]), PAG_READ | PAG_WRITE))
        return 2;
    SEL global, local;
    if (argc < 2 || Call16(Dos16GetInfoSeg, ToFar16(&global), ToFar16(&local)))
        return 1;
    const ULONG loads = Number(argv[1]);

    const ULONG start = Milliseconds();
    for (ULONG left = loads; left != 0; --left)
        asm volatile("pushl %%es\n"
                     "movw %w0, %%es\n"
                     "popl %%es"
                     :
                     : "r"(local)
                     : "memory");
    const ULONG elapsed = Milliseconds() - start;
    Print("%lu loads of selector %04lx in %lu ms: %lu per second\n", loads, ULONG(local), elapsed,
          elapsed ? ULONG(loads * 1000ULL / elapsed) : 0);
    return 0;
}
