// HANDLERS.EXE TOPIC: offers exceptions to handlers that keep none of their caller's registers, and
// prints each expectation that fails. "exit" prints each call of a handler and ends with 1 from
// one.
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"

using HandlerRoutine = ULONG(EXCEPTIONREPORTRECORD*, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                             PVOID);
// Registered as the entry of each Handler, whose own answer comes from its `decide` function,
// called by Decide at the end of the file. Decide first stores the report and counts the call, and
// the checks read both afterwards. UnwindTo is the way in which CheckUnwinding starts an unwinding
// without an exception. As in the other checks, a failed EXPECT prints and goes on.
extern "C" HandlerRoutine ClobberingHandler, PoppingHandler;
extern "C" ULONG UnwindTo(EXCEPTIONREGISTRATIONRECORD* target);

#define EXPECT(actual, expected) Expect(ULONG(actual), ULONG(expected), __LINE__)

namespace {

void Expect(ULONG actual, ULONG expected, int line) {
    if (actual != expected)
        Print("line %d: %lX, not %lX\n", line, actual, expected);
}

constexpr ULONG ReadWrite = PAG_READ | PAG_WRITE;
constexpr ULONG OwnException = 0xE0000001;

// Set by the exit topic alone, whose calls are to be seen in the output. Elsewhere the handlers
// stay silent.
bool isTelling;

struct Handler;
using Decision = ULONG (*)(Handler&, const EXCEPTIONREPORTRECORD&);

// Registered for as long as it lives. Remembers what it was last told.
struct Handler : EXCEPTIONREGISTRATIONRECORD {
    const char* name;
    // Gives this handler's answer to the system, unless it leaves by a jump or ends the process.
    Decision decide;
    ULONG calls = 0;
    EXCEPTIONREPORTRECORD last{};
    ULONG flagsOfFaultPage = 0;
    void** jumpTarget = nullptr;

    Handler(const char* name, Decision decide, HandlerRoutine* routine = ClobberingHandler)
        : EXCEPTIONREGISTRATIONRECORD{nullptr, routine}, name(name), decide(decide) {
        // The newest registration is asked first, so a handler declared later sees an exception
        // before the ones declared above it.
        DosSetExceptionHandler(this);
    }
    ~Handler() { DosUnsetExceptionHandler(this); }
};

ULONG Decline(Handler&, const EXCEPTIONREPORTRECORD&) {
    return XCPT_CONTINUE_SEARCH;
}

// Goes on only if the page could really be committed. After a failure, going on would run the same
// instruction into the same fault again.
ULONG Mend(Handler&, const EXCEPTIONREPORTRECORD& report) {
    if (report.ExceptionNum == XCPT_ACCESS_VIOLATION)
        return DosSetMem(PVOID(report.ExceptionInfo[1]), 1, PAG_COMMIT | PAG_DEFAULT) == NO_ERROR
                   ? XCPT_CONTINUE_EXECUTION
                   : XCPT_CONTINUE_SEARCH;
    return report.ExceptionNum == OwnException ? XCPT_CONTINUE_EXECUTION : XCPT_CONTINUE_SEARCH;
}

// As the runtimes of some languages leave a failing block.
ULONG UnwindAndJump(Handler& self, const EXCEPTIONREPORTRECORD& report) {
    // The unwinding passes on a copy with the same exception number, so the flag is needed to tell
    // it from the first offer.
    if (report.ExceptionNum != XCPT_ACCESS_VIOLATION || report.fHandlerFlags & EH_UNWINDING)
        return XCPT_CONTINUE_SEARCH;
    // The unwinding takes a record that it may change, and `report` is constant.
    EXCEPTIONREPORTRECORD copy = report;
    DosUnwindException(&self, nullptr, &copy);
    // By now the handlers registered after this one have been told and taken out of the chain, so
    // the jump leaves none of them behind.
    __builtin_longjmp(self.jumpTarget, 1);
}

ULONG EndProgram(Handler&, const EXCEPTIONREPORTRECORD& report) {
    if (report.ExceptionNum == XCPT_ACCESS_VIOLATION)
        DosExit(EXIT_PROCESS, 1);
    return XCPT_CONTINUE_SEARCH;
}

// A call, because only a call can lead to the target of a long jump.
[[gnu::noipa]] void Touch(BYTE* place) {
    asm volatile("movb $1, (%0)" : : "r"(place) : "memory");
}

[[gnu::noipa]] BYTE Read(const BYTE* place) {
    BYTE value;
    // The load is written in assembly so that it happens exactly here and cannot be dropped or
    // merged.
    asm volatile("movb (%1), %0" : "=r"(value) : "r"(place) : "memory");
    return value;
}

BYTE* Allocate(ULONG size, ULONG flags) {
    PVOID base = nullptr;
    EXPECT(DosAllocMem(&base, size, flags), NO_ERROR);
    return static_cast<BYTE*>(base);
}

ULONG FlagsOf(const void* address) {
    ULONG size = 1, flags = 0;
    DosQueryMem(address, &size, &flags);
    // PAG_BASE is kept, so the first page of an allocation shows one flag more than the pages
    // behind it.
    return flags;
}

// Values that the compiler keeps in registers across the faults.
[[gnu::noipa]] ULONG Sum(ULONG a, ULONG b, ULONG c, ULONG d) {
    return a + 2 * b + 3 * c + 4 * d;
}

void CheckSearch() {
    Handler outer("outer", Mend);
    Handler popping("popping", Decline, PoppingHandler);
    Handler inner("inner", Decline);
    BYTE* const sparse = Allocate(2 * PageSize, ReadWrite);
    // The values depend on an address known only at run time, so they cannot become constants.
    // They are used again after the loop, where Sum shows whether one was lost to a handler that
    // overwrites registers.
    const ULONG a = ULONG(sparse), b = a ^ 0x55, c = a + 7, d = ~a;
    for (int round = 0; round < 100; ++round) {
        // Even rounds touch the first page and odd rounds the second. Taking the page away again
        // makes the next visit fault too. Round 99 is odd, which is why the last address below
        // lies in the second page.
        Touch(sparse + 5 + (round & 1) * PageSize);
        DosSetMem(sparse + (round & 1) * PageSize, 1, PAG_DECOMMIT);
    }
    // Both declining handlers are asked before `outer` mends the page, so every round counts once
    // for each of the three.
    EXPECT(inner.calls, 100);
    EXPECT(popping.calls, 100);
    EXPECT(outer.calls, 100);
    EXPECT(outer.last.ExceptionInfo[0], XCPT_WRITE_ACCESS);
    EXPECT(outer.last.ExceptionInfo[1], sparse + 5 + PageSize);

    EXCEPTIONREPORTRECORD own{OwnException, 0, nullptr, nullptr, 1, {99}};
    EXPECT(DosRaiseException(&own), NO_ERROR);
    EXPECT(inner.last.ExceptionInfo[0], 99);
    EXPECT(outer.last.ExceptionNum, OwnException);
    EXPECT(Sum(a, b, c, d), a + 2 * (a ^ 0x55) + 3 * (a + 7) + 4 * ~a);
}

// Nobody handles a guard page of the program's own, and it goes on.
void CheckGuardPages() {
    Handler outer("outer", Decline);
    Handler inner("inner", [](Handler& self, const EXCEPTIONREPORTRECORD& report) {
        // Looks at the page while the exception is still being offered, to show that the guard is
        // already gone by then.
        self.flagsOfFaultPage = FlagsOf(PVOID(report.ExceptionInfo[1]));
        return XCPT_CONTINUE_SEARCH;
    });
    BYTE* const guarded = Allocate(2 * PageSize, ReadWrite | PAG_COMMIT | PAG_GUARD);
    Touch(guarded + 9);
    EXPECT(inner.last.ExceptionNum, XCPT_GUARD_PAGE_VIOLATION);
    EXPECT(inner.last.cParameters, 2);
    EXPECT(inner.last.ExceptionInfo[0], XCPT_WRITE_ACCESS);
    EXPECT(inner.last.ExceptionInfo[1], guarded + 9);
    EXPECT(inner.flagsOfFaultPage, ReadWrite | PAG_COMMIT | PAG_BASE);
    EXPECT(outer.last.ExceptionNum, XCPT_GUARD_PAGE_VIOLATION);
    // The store has been carried out although both handlers declined.
    EXPECT(guarded[9], 1);
    Touch(guarded + 10);
    // A guard works once: the second touch of the same page raises nothing.
    EXPECT(inner.calls, 1);

    // The second page still has a guard of its own, and this time the access is a read.
    EXPECT(Read(guarded + PageSize), 0);
    EXPECT(inner.last.ExceptionInfo[0], XCPT_READ_ACCESS);
    EXPECT(inner.calls, 2);

    // Sets the guard again on a committed page, which must then raise once more and lose the guard
    // as before.
    EXPECT(DosSetMem(guarded, 1, ReadWrite | PAG_GUARD), NO_ERROR);
    EXPECT(FlagsOf(guarded), ReadWrite | PAG_COMMIT | PAG_GUARD | PAG_BASE);
    Touch(guarded);
    EXPECT(inner.calls, 3);
    EXPECT(FlagsOf(guarded), ReadWrite | PAG_COMMIT | PAG_BASE);
    EXPECT(outer.calls, 3);
}

[[gnu::noinline]] ULONG FaultAndJumpBack(Handler& handler, ULONG value) {
    void* target[5];
    handler.jumpTarget = target;
    if (__builtin_setjmp(target) == 0)
        Touch(nullptr);
    handler.jumpTarget = nullptr;
    // The weights in Sum add up to 1 + 2 + 3 + 4 = 10, so a value that survives the jump gives ten
    // times itself.
    return Sum(value, value, value, value);
}

void CheckUnwinding() {
    Handler outer("outer", Decline);
    Handler inner("inner", Decline);
    EXPECT(UnwindTo(&outer), 1);
    EXPECT(inner.last.ExceptionNum, XCPT_UNWIND);
    EXPECT(inner.last.fHandlerFlags, EH_UNWINDING);
    // The unwinding stops at its target without calling it.
    EXPECT(outer.calls, 0);
    // Already taken out of the chain by the unwinding, so there is nothing left to remove.
    EXPECT(DosUnsetExceptionHandler(&inner), ERROR_INVALID_PARAMETER);

    Handler catching("catching", UnwindAndJump);
    for (ULONG round = 0; round < 2000; ++round) {
        Handler nested("nested", Decline);
        EXPECT(FaultAndJumpBack(catching, round), 10 * round);
        // Called once when the fault is offered and once more, with EH_UNWINDING, when `catching`
        // unwinds to itself.
        EXPECT(nested.calls, 2);
        EXPECT(nested.last.fHandlerFlags, EH_UNWINDING);
        EXPECT(DosUnsetExceptionHandler(&nested), ERROR_INVALID_PARAMETER);
        DosSetExceptionHandler(&nested); // for its destructor
    }
}

constexpr ULONG StackSize = 0x100000;

// Each call takes more than a page, as far as the compiler lets it go without a probe.
[[gnu::noipa]] ULONG Recurse(ULONG depth) {
    volatile BYTE frame[3000];
    // Writing both ends of the frame makes sure that its pages are really touched.
    frame[0] = BYTE(depth);
    frame[sizeof frame - 1] = BYTE(depth);
    // Both bytes equal frame[0], so each level adds 0. Any other total means that a frame was
    // damaged while the stack grew.
    return depth == 0 ? 0 : Recurse(depth - 1) + frame[0] + frame[sizeof frame - 1] - 2 * frame[0];
}

// A stack grows through its guard page, which the handler is shown each time, to most of its size.
void RecurseThroughStack(ULONG) {
    Handler watching("watching", Decline);
    TIB* tib;
    DosGetInfoBlocks(&tib, nullptr);
    const ULONG size = ULONG(tib->tib_pstacklimit) - ULONG(tib->tib_pstack);
    EXPECT(size >= StackSize, true);
    // The lowest page of the stack is neither committed nor a guard yet, so there is room left to
    // grow into.
    EXPECT(FlagsOf(tib->tib_pstack) & (PAG_COMMIT | PAG_GUARD), 0);
    // 0x100000 * 7 / 8 is 917504, and divided by 3100 bytes a call, which allows for more than the
    // array, it gives a depth of 295.
    const ULONG depth = StackSize * 7 / 8 / 3100;
    EXPECT(Recurse(depth), 0);
    // 295 * 3000 / 4096 gives 216 pages, so between 194 and 236 calls are accepted. The margin
    // covers frame overhead and pages that were committed before.
    const ULONG pages = depth * 3000 / PageSize; // about one call for each
    EXPECT(watching.calls >= pages * 9 / 10 && watching.calls <= pages + 20, true);
    EXPECT(watching.last.ExceptionNum, XCPT_GUARD_PAGE_VIOLATION);
    EXPECT(watching.last.ExceptionInfo[0], XCPT_WRITE_ACCESS);
    // The page below the last one that faulted must have become the new guard.
    EXPECT(FlagsOf(PVOID(watching.last.ExceptionInfo[1] - PageSize)) & (PAG_COMMIT | PAG_GUARD),
           PAG_COMMIT | PAG_GUARD);

    // The system writes to the guard page as the program would.
    BYTE* guard = reinterpret_cast<BYTE*>(ULONG(&size) & -PageSize);
    while (guard > tib->tib_pstack && !(FlagsOf(guard) & PAG_GUARD))
        guard -= PageSize;
    // The pointer is stored across the border, two bytes in the guard page and two in the page
    // above. The call must succeed, use up the guard and move it one page down.
    EXPECT(DosGetInfoBlocks(reinterpret_cast<TIB**>(guard + PageSize - 2), nullptr), NO_ERROR);
    EXPECT(FlagsOf(guard) & PAG_GUARD, 0);
    EXPECT(FlagsOf(guard - PageSize) & PAG_GUARD, PAG_GUARD);
}

void CheckRecursion() {
    // Runs on the stack of thread 1 first, then on that of a new thread, because both have to grow
    // in the same way.
    RecurseThroughStack(0);
    TID id = 0;
    EXPECT(DosCreateThread(&id, RecurseThroughStack, 0, CREATE_READY, StackSize), NO_ERROR);
    EXPECT(DosWaitThread(&id, DCWW_WAIT), NO_ERROR);

    // With STACK_COMMITTED even the lowest page is there from the start, and it is no guard.
    const PFNTHREAD committed = [](ULONG) {
        TIB* tib;
        DosGetInfoBlocks(&tib, nullptr);
        EXPECT(FlagsOf(tib->tib_pstack) & (PAG_COMMIT | PAG_GUARD), PAG_COMMIT);
    };
    EXPECT(DosCreateThread(&id, committed, 0, CREATE_READY | STACK_COMMITTED, StackSize), NO_ERROR);
    EXPECT(DosWaitThread(&id, DCWW_WAIT), NO_ERROR);
}

// `inner` declines the fault and `outer` ends the process from inside its handler. The last line
// is printed only if that exit fails to end it.
void CheckExit() {
    isTelling = true;
    Handler outer("outer", EndProgram);
    Handler inner("inner", Decline);
    Touch(nullptr);
    Print("not ended\n");
}

constexpr std::pair<std::string_view, void (*)()> Topics[] = {
    {"search", CheckSearch},       {"guard", CheckGuardPages}, {"unwind", CheckUnwinding},
    {"recursion", CheckRecursion}, {"exit", CheckExit},
};

} // namespace

extern "C" ULONG Decide(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* registration,
                        CONTEXTRECORD*, PVOID) {
    // The cast holds because these routines are registered only by Handler, whose base the record
    // is.
    auto& self = static_cast<Handler&>(*registration);
    if (isTelling)
        Print("%s %lX %lu\n", self.name, report->ExceptionNum, report->fHandlerFlags);
    // Stored and counted before the decision, because UnwindAndJump and EndProgram may not come
    // back from it.
    self.last = *report;
    ++self.calls;
    return self.decide(self, *report);
}

int main(int, char** argv) {
    for (const auto& [name, check] : Topics)
        if (name == argv[1]) {
            check();
            Print("checked\n");
        }
}
