// ENDING.EXE HOW: ends in the given way, while other threads are busy in every kind of place.
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "tests/core/programs/witness.h"

// Ends the process in the way named by the argument while three other threads sleep, allocate and
// count. main waits until one of them has made progress before it starts the ending, so that the
// process is busy by then. Ways that wait for a signal from outside print "ready" first. The
// handler Tell prints what it is offered, and the exit routines print one letter each, which makes
// the order of events visible in the output.
extern "C" const Pointer16 Fault16, Spin16, ExitOnSignal16, ExitWithArgument16, ExitRoutine16;

namespace {

constexpr ULONG Forever = 0xFFFFFFFF;

void Start(PFNTHREAD routine) {
    TID id;
    DosCreateThread(&id, routine, 0, CREATE_READY, 0x4000);
}

void Spin(ULONG) {
    for (;;)
        Progress = Progress + 1;
}

void Allocate(ULONG) {
    // Goes in and out of the memory calls without a pause, so that an ending is likely to find the
    // thread inside one.
    for (PVOID memory;;) {
        Progress = Progress + 1;
        DosAllocMem(&memory, 1, PAG_READ | PAG_COMMIT);
        DosFreeMem(memory);
    }
}

void Sleep(ULONG) {
    DosSleep(Forever);
}

void Ready() {
    Print("ready\n");
}

// Thread 1 is stopped wherever it is, and a signal ends the process all the same.
void SuspendFirstThread(ULONG) {
    DosSuspendThread(1);
    Ready();
    // Keeps this thread alive but idle after it has stopped thread 1.
    Sleep(0);
}

ULONG Recurse(ULONG depth) {
    // Each level takes at least 64 * 4 = 256 bytes. The volatile frame is read after the inner
    // call, so the recursion cannot be turned into a loop, and the stack runs out long before the
    // depth reaches Forever.
    volatile ULONG frame[64] = {depth};
    return depth == Forever ? 0 : Recurse(depth + 1) + frame[0];
}

volatile bool wasSignalled;

// A growing stack is no news.
ULONG Tell(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*, PVOID) {
    if (report->ExceptionNum != XCPT_GUARD_PAGE_VIOLATION)
        Print("handler %lX %lu\n", report->ExceptionNum, report->fHandlerFlags);
    wasSignalled = report->ExceptionNum == XCPT_SIGNAL;
    // Only a signal is answered by going on. Other exceptions are declined and take their normal
    // course.
    return wasSignalled ? XCPT_CONTINUE_EXECUTION : XCPT_CONTINUE_SEARCH;
}

// Runs `work` with Tell registered and the signal focus taken. Work that ends the process never
// gets to the removal of the handler.
template <class Work>
void WithHandler(Work work) {
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, Tell};
    ULONG times;
    DosSetExceptionHandler(&registration);
    DosSetSignalExceptionFocus(TRUE, &times);
    work();
    DosUnsetExceptionHandler(&registration);
}

PID OwnId() {
    PIB* pib;
    DosGetInfoBlocks(nullptr, &pib);
    return pib->pib_ulpid;
}

void WriteThroughNull() {
    // The pointer itself is volatile, so the compiler cannot know that it is null and must perform
    // the store.
    static int* volatile null;
    *null = 1;
}

void HoldSignal() {
    TIB* tib;
    ULONG nesting;
    DosGetInfoBlocks(&tib, nullptr);
    DosEnterMustComplete(&nesting);
    Ready();
    // Waits inside the must-complete section until the flag shows that a signal is being held
    // back. "completed" therefore comes out before the exit lets the signal through.
    while (!tib->tib_ptib2->tib2_fMCForceFlag)
        DosSleep(1);
    Print("completed\n");
    DosExitMustComplete(&nesting);
}

template <char Name>
void Say(ULONG) {
    Print("%c\n", Name);
}

// The second byte is the order: lower numbers run first, and among equals the routine added last.
// This gives a, b, c and then the 16-bit routine, while x is removed before it can run.
void FillExitList() {
    DosExitList(EXLST_ADD | 0x0200, Say<'c'>);
    DosExitList(EXLST_ADD | 0x0100, Say<'a'>);
    DosExitList(EXLST_ADD | 0x0100, Say<'x'>);
    DosExitList(EXLST_ADD | 0x0200, Say<'b'>);
    DosExitList(EXLST_REMOVE, Say<'x'>);
    Call16(Dos16ExitList, EXLST_ADD | 0x0300, ExitRoutine16);
}

// clang-format off
constexpr std::pair<std::string_view, void (*)()> Ways[] = {
    {"return", [] {}},
    {"order", FillExitList},
    {"exit-256", [] { DosExit(EXIT_PROCESS, 256); }},
    {"exit-thread-1", [] { DosExit(EXIT_THREAD, 4); }},
    {"exit-in-thread", [] { Start([](ULONG) { DosExit(EXIT_PROCESS, 5); }); Sleep(0); }},
    {"exit-with-handler", [] { WithHandler([] { DosExit(EXIT_PROCESS, 6); }); }},
    {"fault", WriteThroughNull},
    {"fault-declined", [] { WithHandler(WriteThroughNull); }},
    {"fault-16", [] { CallFar16(Fault16, nullptr, 0); }},
    {"overflow", [] { Start([](ULONG) { WithHandler([] { Recurse(0); }); }); Sleep(0); }},
    {"spin", [] { Ready(); Spin(0); }},
    {"spin-16", [] { Ready(); CallFar16(Spin16, nullptr, 0); }},
    {"allocate", [] { Ready(); Allocate(0); }},
    {"sleep", [] { Ready(); Sleep(0); }},
    {"suspended", [] { Start(SuspendFirstThread); Spin(0); }},
    {"suspended-asleep", [] { Start(SuspendFirstThread); Sleep(0); }},
    {"hold", HoldSignal},
    {"catch", [] { WithHandler([] { for (Ready(); !wasSignalled;) DosSleep(1); }); }},
    {"send-break", [] { WithHandler([] {
        DosSendSignalException(OwnId(), XCPT_SIGNAL_BREAK);
        // The signal may arrive after the call has returned, so the loop waits until Tell has seen
        // it.
        while (!wasSignalled)
            DosSleep(1);
    }); }},
    {"flag", [] {
        Call16(Dos16SetSigHandler, ExitWithArgument16, {}, {}, SIGA_ACCEPT, SIG_PFLG_A + 1);
        // The handler is set for the second flag alone, so this flag comes without one. 47, not
        // 46, is the argument sent with the handled flag.
        Call16(Dos16FlagProcess, USHORT(OwnId()), FLGP_PID, PFLG_A, 46);
        Call16(Dos16FlagProcess, USHORT(OwnId()), FLGP_PID, PFLG_A + 1, 47);
        Sleep(0);
    }},
    {"catch-16", [] {
        Call16(Dos16SetSigHandler, ExitOnSignal16, {}, {}, SIGA_ACCEPT, XCPT_SIGNAL_INTR);
        Ready();
        Sleep(0);
    }},
};
// clang-format on

} // namespace

int main(int, char** argv) {
    Start(Sleep);
    Start(Allocate);
    Start(Spin);
    // Spin and Allocate both advance the number without a lock. Lost steps do not matter, because
    // all that counts is that it leaves 0.
    while (Progress == 0)
        DosSleep(0);
    for (const auto& [name, end] : Ways)
        if (name == argv[1])
            end();
    // Reached when the chosen way returns, as "return" and "order" do, or when no way has the
    // given name.
    return 3;
}
