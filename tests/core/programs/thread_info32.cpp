// A 32-bit program whose threads read their ids from the local information segment through its
// selector, as mixed 16-bit and 32-bit runtimes do, while the others do the same. Prints "checked"
// when every read gave the reader's own id.
#include <atomic>

#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"

namespace {

constexpr ULONG Threads = 3;
constexpr ULONG Rounds = 50;
constexpr ULONG TidOffset = 6;

SEL localSegment;
std::atomic<ULONG> mismatches;

// Loaded by MOV and by LES; ES is put back before any call.
USHORT ReadTid() {
    USHORT byMove, byLoad;
    struct OS2_PACKED {
        ULONG offset;
        SEL selector;
    } pointer{TidOffset, localSegment};
    asm volatile("pushl %%es\n"
                 "movw %w2, %%es\n"
                 "movw %%es:6, %w0\n"
                 "lesl %3, %%ecx\n"
                 "movw %%es:(%%ecx), %w1\n"
                 "popl %%es"
                 : "=&r"(byMove), "=&r"(byLoad)
                 : "r"(localSegment), "m"(pointer)
                 : "ecx", "memory");
    return byMove == byLoad ? byMove : 0;
}

ULONG OwnId() {
    TIB* thread;
    PIB* process;
    DosGetInfoBlocks(&thread, &process);
    return thread->tib_ptib2->tib2_ultid;
}

void Check(ULONG) {
    const ULONG own = OwnId();
    for (ULONG round = 0; round < Rounds; ++round) {
        if (ReadTid() != own)
            ++mismatches;
        DosSleep(0);
    }
}

} // namespace

int main() {
    SEL global;
    if (Call16(Dos16GetInfoSeg, ToFar16(&global), ToFar16(&localSegment)))
        return 1;
    TID threads[Threads];
    for (TID& thread : threads)
        if (DosCreateThread(&thread, Check, 0, 0, 0x4000))
            return 2;
    Check(0);
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
    Print(mismatches == 0 ? "checked\n" : "%lu mismatches\n", ULONG(mismatches));
    return 0;
}
