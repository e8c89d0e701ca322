// ENABLED SCENE: an ordinary program on the real system, for a test to enable with VARNOK.
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"
#include "os2/process.h"
#include "tests/programs/test_memory.h"

ENTRY16(VIOCALLS, 52)
APIRET16 Vio16WrtNCell(Far16<char> cell, USHORT count, USHORT row, USHORT column, USHORT video);

// In enabled.S: unwinds to `target`, and returns whether EBX, ESI and EDI came through.
extern "C" BOOL Unwind(EXCEPTIONREGISTRATIONRECORD* target);

namespace {

void LookUp() {
    HMODULE system = NULLHANDLE;
    DosQueryModuleHandle("DOSCALL1", &system);
    PFN sleep = nullptr;
    DosQueryProcAddr(system, 229, nullptr, &sleep);
    reinterpret_cast<decltype(&DosSleep)>(sleep)(0);

    static Pointer16 sleep16;
    const ULONG milliseconds = 0;
    Call16(Dos16GetProcAddr, USHORT(system), Far16<const char>{32, 0}, ToFar16(&sleep16));
    CallFar16(sleep16, &milliseconds, sizeof milliseconds);

    Print("%lu", DosQueryProcAddr(system, 2000, nullptr, &sleep));
}

ULONG Handler(EXCEPTIONREPORTRECORD*, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*, PVOID) {
    Print("handler ");
    return XCPT_CONTINUE_SEARCH;
}

// The head of its chain, as the program sees it and as its trace shows it.
void ShowChain() {
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, Handler};
    DosSetExceptionHandler(&registration);
    TIB* thread = nullptr;
    PIB* process = nullptr;
    DosGetInfoBlocks(&thread, &process);
    Print("0x%08lX 0x%08lX", reinterpret_cast<ULONG>(&registration),
          reinterpret_cast<ULONG>(thread->tib_pexchain));
    DosUnsetExceptionHandler(&registration);

    // A chain that leads nowhere readable is shown as it is.
    PVOID const head = thread->tib_pexchain;
    thread->tib_pexchain = reinterpret_cast<PVOID>(0x1000);
    DosGetInfoBlocks(&thread, &process);
    thread->tib_pexchain = head;
}

void UnwindOneHandler() {
    EXCEPTIONREGISTRATIONRECORD records[2]{{nullptr, Handler}, {nullptr, Handler}};
    DosSetExceptionHandler(&records[1]);
    DosSetExceptionHandler(&records[0]);
    Print(Unwind(&records[1]) ? "arrived" : "lost registers");
    DosUnsetExceptionHandler(&records[1]);
}

void KeepCalling(ULONG) {
    for (ULONG type, attributes;;)
        DosQueryHType(StandardOutput, &type, &attributes);
}

void FreezeBusyThreads() {
    TID thread = 0;
    for (int i = 0; i < 3; ++i)
        DosCreateThread(&thread, KeepCalling, 0, 0, 0x4000);
    for (ULONG round = 0, type, attributes; round < 300; ++round) {
        DosEnterCritSec();
        DosQueryHType(StandardOutput, &type, &attributes);
        DosExitCritSec();
        DosSuspendThread(thread);
        DosQueryHType(StandardOutput, &type, &attributes);
        DosResumeThread(thread);
    }
    Print("done");
}

// Whether a traced call stayed within what the untraced one uses of the caller's stack: the
// wrapper's frames, were they on the caller's stack, would reach below it.
[[gnu::noipa]] void QueryStandardOutput() {
    ULONG type, attributes;
    DosQueryHType(StandardOutput, &type, &attributes);
}

[[gnu::noipa]] PCSZ DepthOfACall() {
    constexpr ULONG UntracedDepth = 0x100; // with the frames of the calls below
    constexpr ULONG Watched = 0x800;
    constexpr BYTE Untouched = 0xA5;
    BYTE* const below = static_cast<BYTE*>(__builtin_frame_address(0)) - UntracedDepth - Watched;
    BYTE* next = below;
    ULONG count = Watched;
    asm volatile("rep stosb" : "+D"(next), "+c"(count) : "a"(Untouched) : "memory");
    QueryStandardOutput();
    ULONG untouched = 0;
    while (untouched < Watched && below[untouched] == Untouched)
        ++untouched;
    return untouched == Watched ? "shallow " : "deep ";
}

// The thread's first traced call runs on the thread's wrapper stack, made for it on the spot, and
// the thread then ends inside a traced call, which never returns to its wrapper. The next thread
// gets the same id.
void EndInsideACall(ULONG) {
    Print(DepthOfACall());
    Call16(Dos16Exit, EXIT_THREAD, 0);
}

void TakeTheIdOver(ULONG) {
    Print(DepthOfACall());
}

void EndThreadsInsideCalls() {
    for (const auto routine : {EndInsideACall, TakeTheIdOver}) {
        TID thread = 0;
        DosCreateThread(&thread, routine, 0, STACK_COMMITTED, 0x4000);
        DosWaitThread(&thread, DCWW_WAIT);
        Print("%lu ", thread);
    }
}

} // namespace

int main(int, char** argv) {
    const std::string_view scene = argv[1];
    if (scene == "look-up")
        LookUp();
    if (scene == "unwind")
        UnwindOneHandler();
    if (scene == "chain")
        ShowChain();
    if (scene == "freeze")
        FreezeBusyThreads();
    if (scene == "thread-end")
        EndThreadsInsideCalls();
    if (scene == "cell")
        Call16(Vio16WrtNCell, Place16("Aabcd"), 1, 2, 3, 0);
    if (scene == "exit16")
        Call16(Dos16Exit, EXIT_PROCESS, 7);
    return 0;
}
