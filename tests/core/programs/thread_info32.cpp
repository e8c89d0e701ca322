// A 32-bit program whose threads read their ids from the local information segment through its
// selector, as mixed 16-bit and 32-bit runtimes do, while the others do the same: loaded into a
// segment register, converted by DosSelToFlat, and handed to the system as a 16:16 buffer. Prints
// "checked" when every read gave the reader's own id.
#include <atomic>
#include <span>

#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/pipes.h"
#include "os2/process.h"

namespace {

constexpr ULONG Threads = 3;
constexpr ULONG Rounds = 50;
constexpr ULONG TidOffset = 6;

std::atomic<SEL> localSegment;
std::atomic<ULONG> mismatches;

// Loaded by MOV and by LES; ES is put back before any call.
USHORT ReadTid() {
    const SEL selector = localSegment;
    USHORT byMove, byLoad;
    struct OS2_PACKED {
        ULONG offset;
        SEL selector;
    } pointer{TidOffset, selector};
    asm volatile("pushl %%es\n"
                 "movw %w2, %%es\n"
                 "movw %%es:6, %w0\n"
                 "lesl %3, %%ecx\n"
                 "movw %%es:(%%ecx), %w1\n"
                 "popl %%es"
                 : "=&r"(byMove), "=&r"(byLoad)
                 : "r"(selector), "m"(pointer)
                 : "ecx", "memory");
    return byMove == byLoad ? byMove : 0;
}

ULONG OwnId() {
    TIB* thread;
    PIB* process;
    DosGetInfoBlocks(&thread, &process);
    return thread->tib_ptib2->tib2_ultid;
}

USHORT ConvertedTid() {
    return *reinterpret_cast<const USHORT*>(
        DosSelToFlat(ULONG(localSegment.load()) << 16 | TidOffset));
}

// What the system reads of a 16:16 buffer in the segment, through a pipe of the thread's own.
USHORT WrittenTid() {
    USHORT readEnd, writeEnd, count = 0, tid = 0;
    if (Call16(Dos16MakePipe, ToFar16(&readEnd), ToFar16(&writeEnd), 0))
        return 0;
    if (Call16(Dos16Write, writeEnd, Pointer16{TidOffset, localSegment.load()}, sizeof tid,
               ToFar16(&count)) ||
        Call16(Dos16Read, readEnd, ToFar16<void>(&tid), sizeof tid, ToFar16(&count)) ||
        count != sizeof tid)
        tid = 0;
    Call16(Dos16Close, readEnd);
    Call16(Dos16Close, writeEnd);
    return tid;
}

void Check(ULONG) {
    const ULONG own = OwnId();
    for (ULONG round = 0; round < Rounds; ++round) {
        if (ReadTid() != own || ConvertedTid() != own)
            ++mismatches;
        DosSleep(0);
    }
    if (WrittenTid() != own)
        ++mismatches;
}

// A thread that runs already when the program asks for the segment.
void CheckLater(ULONG) {
    while (!localSegment)
        DosSleep(1);
    Check(0);
}

} // namespace

int main() {
    TID threads[Threads + 1];
    if (DosCreateThread(&threads[Threads], CheckLater, 0, 0, 0x4000))
        return 2;
    DosSleep(10);
    SEL global, local;
    if (Call16(Dos16GetInfoSeg, ToFar16(&global), ToFar16(&local)))
        return 1;
    localSegment = local;
    for (TID& thread : std::span(threads, Threads))
        if (DosCreateThread(&thread, Check, 0, 0, 0x4000))
            return 2;
    Check(0);
    for (TID& thread : threads)
        DosWaitThread(&thread, DCWW_WAIT);
    Print(mismatches == 0 ? "checked\n" : "%lu mismatches\n", ULONG(mismatches));
    return 0;
}
