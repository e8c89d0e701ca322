// CALLS.EXE TOPIC: checks the entries of one topic, and prints each expectation that fails.
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/system.h"

// Calls the system's memory, thread, exception and 16-bit entries and compares what they return
// with fixed expectations. main runs the check whose topic is its argument. A failed EXPECT prints
// its line and lets the check go on, so "checked" at the end says that the check ran through, not
// that it passed. The thread and killing checks share `counter`: a running thread advances it, and
// ExpectStillness and WaitForProgress tell from it whether that thread is stopped or alive.
extern "C" const Pointer16 CountChanges16, CountChangesThread16;
extern "C" const volatile PIDINFO Ids; // as CountChanges16 last got them
extern "C" ULONG UnwindAndContinue(EXCEPTIONREGISTRATIONRECORD* target);

// The casts let pointers, booleans and floating-point values be compared as 32-bit numbers. It is
// a macro so that __LINE__ is the line of the caller.
#define EXPECT(actual, expected) Expect(ULONG(actual), ULONG(expected), __LINE__)

namespace {

void Expect(ULONG actual, ULONG expected, int line) {
    if (actual != expected)
        Print("line %d: %lX, not %lX\n", line, actual, expected);
}

constexpr ULONG ReadWrite = PAG_READ | PAG_WRITE;

BYTE* Allocate(ULONG size, ULONG flags) {
    PVOID base = nullptr;
    EXPECT(DosAllocMem(&base, size, flags), NO_ERROR);
    return static_cast<BYTE*>(base);
}

// The size in the high half, and the flags but PAG_BASE in the low one.
ULONG Query(const void* address, ULONG size) {
    ULONG flags = 0;
    EXPECT(DosQueryMem(address, &size, &flags), NO_ERROR);
    // Only sizes below 0x10000 survive the shift: three pages of 4 KB give 0x30000000 before the
    // flags are added.
    return size << 16 | USHORT(flags);
}

void CheckMemory() {
    BYTE* const base = Allocate(3 * PageSize, ReadWrite);
    BYTE* const middle = base + PageSize;
    EXPECT(ULONG(base) % TileSize, 0);
    EXPECT(Query(base, TileSize), 3 * PageSize << 16 | ReadWrite);
    // The pages are reserved but not committed, so access alone cannot be set. Once the page is
    // committed, committing it again is refused too, and a range of a whole tile from here runs
    // past the end of the allocation.
    EXPECT(DosSetMem(middle, 1, PAG_READ), ERROR_ACCESS_DENIED);
    EXPECT(DosSetMem(middle, 1, PAG_COMMIT | PAG_DEFAULT), NO_ERROR);
    EXPECT(DosSetMem(middle, 1, PAG_COMMIT | PAG_DEFAULT), ERROR_ACCESS_DENIED);
    EXPECT(DosSetMem(middle, TileSize, PAG_READ), ERROR_INVALID_ADDRESS);
    EXPECT(Query(middle + 8, 5), 5 << 16 | ReadWrite | PAG_COMMIT);
    // The answer ends with the page, because the third page is not committed: 4096 - 8 = 4088
    // bytes.
    EXPECT(Query(middle + 8, 0xFFFFFFFF), (PageSize - 8) << 16 | ReadWrite | PAG_COMMIT);

    // A result that would cross into a page that is not there is refused.
    EXPECT(DosGetInfoBlocks(reinterpret_cast<TIB**>(middle + PageSize - 2), nullptr),
           ERROR_INVALID_PARAMETER);
    EXPECT(DosAllocMem(nullptr, 1, ReadWrite), ERROR_INVALID_PARAMETER);
    EXPECT(DosAllocMem(reinterpret_cast<PVOID*>(0xDEADBEEF), 1, ReadWrite),
           ERROR_INVALID_PARAMETER);
    // The place for the result is good here, so that the size is the reason for the refusal.
    EXPECT(DosAllocMem(reinterpret_cast<PVOID*>(middle), 0xFFFFFFFF, ReadWrite),
           ERROR_NOT_ENOUGH_MEMORY);

    *middle = 7;
    // Decommitting drops the contents: the 7 written above must read as 0 after the page is
    // committed again.
    EXPECT(DosSetMem(middle, 1, PAG_DECOMMIT), NO_ERROR);
    EXPECT(DosSetMem(middle, 1, PAG_COMMIT | PAG_READ), NO_ERROR);
    EXPECT(*middle, 0);

    // Both directions have to agree with ToFar16, so that the pointer survives the way to a
    // selector and back.
    EXPECT(DosFlatToSel(ULONG(middle)), ToFar16(middle).Bits());
    EXPECT(DosSelToFlat(ToFar16(middle).Bits()), middle);
    // An allocation is freed by its base and just once. Afterwards an address inside it is
    // reported as free instead of failing the query.
    EXPECT(DosFreeMem(middle), ERROR_INVALID_ADDRESS);
    EXPECT(DosFreeMem(base), NO_ERROR);
    EXPECT(DosFreeMem(base), ERROR_INVALID_ADDRESS);
    EXPECT(Query(middle, 1), 1 << 16 | PAG_FREE);
}

TID Start(PFNTHREAD routine, ULONG argument = 0, ULONG flags = CREATE_READY) {
    TID id = 0;
    EXPECT(DosCreateThread(&id, routine, argument, flags, 0x2000), NO_ERROR);
    return id;
}

// A thread that has already ended is unknown.
void Join(TID id) {
    // The call writes to `id`, which is a copy, so the caller keeps its own value.
    const APIRET result = DosWaitThread(&id, DCWW_WAIT);
    EXPECT(result == NO_ERROR || result == ERROR_INVALID_THREADID, true);
}

// Takes the thread's tib_ptib2 through FS once, then checks in each round that the information
// blocks and the 16-bit identity still agree with it after calls through the gates. CheckGates
// runs it on a second thread as well as on thread 1.
void CheckIdentity(ULONG) {
    TIB2* throughFs;
    asm("movl %%fs:12, %0" : "=r"(throughFs));
    for (int round = 0; round < 100; ++round) {
        EXPECT(CallFar16(CountChanges16, nullptr, 0), 0);
        // The calls that follow have to work with a null selector in GS.
        asm volatile("movl %0, %%gs" : : "r"(0));
        TIB* tib;
        PIB* pib;
        PIDINFO ids;
        DosGetInfoBlocks(&tib, &pib);
        EXPECT(Call16(Dos16GetPID, ToFar16(&ids)), NO_ERROR);
        EXPECT(tib->tib_ptib2, throughFs);
        EXPECT(ids.tid, throughFs->tib2_ultid);
        EXPECT(ids.pid, pib->pib_ulpid);
        // `ids` is a local variable, so its address must lie between the limits that the system
        // reports for this stack.
        EXPECT(&ids > tib->tib_pstack && &ids < tib->tib_pstacklimit, true);
    }
}

// Thread 1 comes last, when the storage of other threads could be mistaken for its own.
void CheckGates() {
    Join(Start(CheckIdentity));
    CheckIdentity(0);

    USHORT id = 0;
    // Starts at a value other than 0, so that the 0 expected below shows that the thread has
    // written its result.
    volatile USHORT changes = 0xFFFF;
    BYTE* const stack = Allocate(PageSize, ReadWrite | PAG_COMMIT);
    // The last slot of the page holds a far pointer to `changes`, and the new thread's stack
    // starts at that slot.
    auto* const top = reinterpret_cast<Far16<volatile USHORT>*>(stack + PageSize) - 1;
    *top = ToFar16(&changes);
    EXPECT(Call16(Dos16CreateThread, CountChangesThread16, ToFar16(&id),
                  ToFar16(reinterpret_cast<BYTE*>(top))),
           NO_ERROR);
    // The thread has to be over before Ids and `changes` are read, because it fills them while it
    // runs.
    Join(id);
    EXPECT(Ids.tid, id);
    EXPECT(changes, 0);

    SEL global, local;
    EXPECT(Call16(Dos16GetInfoSeg, ToFar16(&global), ToFar16(&local)), NO_ERROR);
    // The entry returns bare selectors, and both segments start at offset 0.
    EXPECT((Far16<LINFOSEG>{0, local}.Flat()->tidCurrent), 1);
    const volatile GINFOSEG& clock = *Far16<GINFOSEG>{0, global}.Flat();
    EXPECT(clock.uchMajorVersion, 20);
    // Waits for the system to advance the clock by itself. A clock that stood still would hang the
    // check here instead of printing a line.
    for (const ULONG before = clock.msecs; clock.msecs == before;)
        DosSleep(0);
}

volatile ULONG counter;
volatile bool isDone;

// The sum stays in the coprocessor while the thread is stopped and started.
void Count(ULONG) {
    long double sum = 0;
    ULONG rounds = 0;
    while (!isDone) {
        sum += 1;
        counter = ++rounds;
    }
    // Both count the same rounds, one in a floating-point register and one as an integer.
    // Registers lost during a stop would make them differ.
    EXPECT(sum, rounds);
}

// The sleep gives a thread that is wrongly still running the time to advance the counter.
void ExpectStillness() {
    const ULONG before = counter;
    DosSleep(1);
    EXPECT(counter, before);
}

// Returns only after the counter has moved, so it hangs if no thread is advancing it.
void WaitForProgress() {
    for (const ULONG before = counter; counter == before;)
        DosSleep(0);
}

ULONG Milliseconds() {
    ULONG now;
    DosQuerySysInfo(QSV_MS_COUNT, QSV_MS_COUNT, &now, sizeof now);
    return now;
}

void CheckThreads() {
    TID id = Start(Count, 0, CREATE_SUSPENDED);
    const ULONG start = Milliseconds();
    ExpectStillness();
    // The sleep of 1 ms in ExpectStillness must have taken at least 31 ms by the system's own
    // count.
    EXPECT(Milliseconds() - start >= 31, true);
    EXPECT(DosWaitThread(&id, DCWW_NOWAIT), ERROR_THREAD_NOT_TERMINATED);
    EXPECT(DosResumeThread(id), NO_ERROR);
    WaitForProgress();
    EXPECT(DosSuspendThread(id), NO_ERROR);
    ExpectStillness();
    EXPECT(DosResumeThread(id), NO_ERROR);
    WaitForProgress();
    DosEnterCritSec();
    // Critical sections nest: after two entries and one exit the other thread must still be
    // stopped. The second exit releases it, and a third has nothing left to undo.
    DosEnterCritSec();
    DosExitCritSec();
    ExpectStillness();
    EXPECT(DosExitCritSec(), NO_ERROR);
    EXPECT(DosExitCritSec(), ERROR_CRITSEC_UNDERFLOW);
    // Count leaves its loop on this and compares its sums, so the join also waits for that
    // comparison.
    isDone = true;
    Join(id);

    TIB* tib;
    DosGetInfoBlocks(&tib, nullptr);
    EXPECT(DosSetPriority(PRTYS_THREAD, PRTYC_TIMECRITICAL, 5, 0), NO_ERROR);
    EXPECT(DosSetPriority(PRTYS_PROCESS, PRTYC_NOCHANGE, PRTYD_MAXIMUM, 0), NO_ERROR);
    EXPECT(DosSetPriority(PRTYS_THREAD, PRTYC_REGULAR, 0, id), ERROR_INVALID_THREADID);
    // 0x31F is class 3, time-critical, in the high byte and the level 31 in the low one. The
    // change for the process kept the class, and the call for the ended thread changed nothing.
    EXPECT(tib->tib_ptib2->tib2_ulpri, 0x31F);

    // Each ends inside its critical section, and leaves its id to a later one.
    constexpr ULONG Batches = 100;
    counter = 0;
    for (ULONG batch = 0; batch < Batches; ++batch) {
        TID ids[4];
        for (TID& each : ids)
            each = Start([](ULONG) {
                DosEnterCritSec();
                // The sleep between reading and writing invites the other threads in. If the
                // critical section let one run, both would write the same number and the total
                // would fall short of 400.
                const ULONG seen = counter;
                DosSleep(0);
                counter = seen + 1;
                DosExit(EXIT_THREAD, 0);
            });
        for (const TID each : ids)
            Join(each);
    }
    EXPECT(counter, Batches * 4);
    // Thread 1 is this one, so getting 2 shows that the 400 threads before have given their ids
    // back.
    EXPECT(Start([](ULONG) {}), 2);
}

// Remembers what it was told, and mends what it can.
struct Handler : EXCEPTIONREGISTRATIONRECORD {
    EXCEPTIONREPORTRECORD last{};
    void** jumpTarget = nullptr;

    // Lives in the chain from construction to destruction, so instances have to end in the reverse
    // order of their creation, as locals do.
    Handler() : EXCEPTIONREGISTRATIONRECORD{nullptr, Handle} { DosSetExceptionHandler(this); }
    ~Handler() { DosUnsetExceptionHandler(this); }

    static ULONG Handle(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* registration,
                        CONTEXTRECORD* context, PVOID) {
        auto& self = static_cast<Handler&>(*registration);
        // Stored before the jump below, which does not return here.
        self.last = *report;
        if (self.jumpTarget)
            __builtin_longjmp(self.jumpTarget, 1);
        // Continuing runs the failed instruction again, so its cause must be gone first: the page
        // is committed, or the divisor in ECX becomes 7. A guard page needs no mending, and its
        // exception is passed on.
        if (report->ExceptionNum == XCPT_ACCESS_VIOLATION)
            DosSetMem(PVOID(report->ExceptionInfo[1]), 1, PAG_COMMIT | PAG_DEFAULT);
        else if (report->ExceptionNum == XCPT_INTEGER_DIVIDE_BY_ZERO)
            context->ctx_RegEcx = 7;
        else if (report->ExceptionNum == XCPT_GUARD_PAGE_VIOLATION)
            return XCPT_CONTINUE_SEARCH;
        return XCPT_CONTINUE_EXECUTION;
    }
};

volatile ULONG told, unwound;

// An ending thread's handler is called once to be told and once to be unwound. EH_UNWINDING tells
// the two apart, and each is kept in its own variable.
ULONG TellEnd(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*, PVOID) {
    (report->fHandlerFlags & EH_UNWINDING ? unwound : told) = report->ExceptionNum;
    return XCPT_CONTINUE_SEARCH;
}

void Spin(ULONG milliseconds) {
    // The record lies on the thread's own stack and is never taken out of the chain, because the
    // function does not return.
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, TellEnd};
    DosSetExceptionHandler(&registration);
    DosSleep(milliseconds);
    for (;;)
        counter = counter + 1;
}

volatile bool mayComplete;

// Counts in two loops, so that progress can be seen both inside the must-complete section and
// after it. A kill that arrives inside must wait for the exit.
void SpinToComplete(ULONG) {
    ULONG nesting;
    DosEnterMustComplete(&nesting);
    while (!mayComplete)
        counter = counter + 1;
    DosExitMustComplete(&nesting);
    for (;;)
        counter = counter + 1;
}

// A killed thread ends as it runs its own code, as it leaves the call that it waits in or its
// must-complete section, or before it runs at all, and its handlers are told and unwound.
void CheckKilling() {
    TID id = Start(Spin);
    // Progress shows that the thread has reached its loop, and so has registered its handler
    // before it is killed.
    WaitForProgress();
    EXPECT(DosKillThread(id), NO_ERROR);
    Join(id);
    ExpectStillness();
    EXPECT(told, XCPT_ASYNC_PROCESS_TERMINATE);
    EXPECT(unwound, XCPT_ASYNC_PROCESS_TERMINATE);
    EXPECT(DosKillThread(id), ERROR_INVALID_THREADID);
    EXPECT(DosKillThread(1), ERROR_INVALID_THREADID);

    told = 0;
    unwound = 0;
    id = Start(Spin, 200);
    // By now the thread should be in its sleep of 200 ms. The first kill stays pending until that
    // sleep is over, which is why the second one is answered with ERROR_BUSY.
    DosSleep(20);
    EXPECT(DosKillThread(id), NO_ERROR);
    EXPECT(DosKillThread(id), ERROR_BUSY);
    Join(id);
    ExpectStillness();
    EXPECT(told, XCPT_ASYNC_PROCESS_TERMINATE);

    id = Start(SpinToComplete);
    WaitForProgress();
    EXPECT(DosKillThread(id), NO_ERROR);
    DosSleep(10);
    // The thread still counts after the kill, so the section holds the kill off until mayComplete
    // lets the thread leave.
    WaitForProgress();
    mayComplete = true;
    Join(id);
    ExpectStillness();

    told = 0;
    id = Start(Spin, 0, CREATE_SUSPENDED);
    EXPECT(DosKillThread(id), NO_ERROR);
    Join(id);
    // The thread never ran, so it registered no handler that could be told.
    EXPECT(told, 0);
    EXPECT(DosKillThread(id), ERROR_INVALID_THREADID);
}

// A call, because only a call can lead to the target of a long jump.
[[gnu::noipa]] void Touch(BYTE* place) {
    asm volatile("movb $1, (%0)" : : "r"(place) : "memory");
}

// Faults with the jump target set, so that Handle leaves through the long jump and never returns
// to the system. __builtin_setjmp gives 0 at first and 1 when the jump arrives.
[[gnu::noinline]] void FaultAndJumpBack(Handler& handler) {
    void* target[5];
    handler.jumpTarget = target;
    if (__builtin_setjmp(target) == 0)
        Touch(nullptr);
    handler.jumpTarget = nullptr;
}

void CheckExceptions() {
    Handler outer;
    BYTE* const sparse = Allocate(1, ReadWrite);
    // The page is not committed. Handle commits it and the store runs again, so coming back from
    // here is part of the check.
    Touch(sparse + 5);
    EXPECT(outer.last.ExceptionInfo[0], XCPT_WRITE_ACCESS);
    EXPECT(outer.last.ExceptionInfo[1], sparse + 5);

    Touch(Allocate(1, ReadWrite | PAG_COMMIT | PAG_GUARD));
    EXPECT(outer.last.ExceptionNum, XCPT_GUARD_PAGE_VIOLATION);

    // The division by zero makes Handle put 7 in ECX, and the repeated instruction then gives 42 /
    // 7 = 6.
    ULONG quotient = 42, remainder = 0, divisor = 0;
    asm volatile("divl %%ecx" : "+a"(quotient), "+d"(remainder), "+c"(divisor) : : "memory");
    EXPECT(quotient, 6);

    // Doubling the largest signed number sets the overflow flag, on which INTO raises the
    // exception.
    asm volatile("addl %0, %0; into" : "+r"(quotient = 0x7FFFFFFF) : : "memory");
    EXPECT(outer.last.ExceptionNum, XCPT_INTEGER_OVERFLOW);

    EXCEPTIONREPORTRECORD own{0xE0000001, 0, nullptr, nullptr, 1, {99}};
    EXPECT(DosRaiseException(&own), NO_ERROR);
    EXPECT(outer.last.ExceptionInfo[0], 99);

    // Anything that the system kept for an exception whose handler never returned would add up
    // over so many rounds.
    for (int round = 0; round < 5000; ++round)
        FaultAndJumpBack(outer);

    Handler inner;
    EXPECT(UnwindAndContinue(&outer), 1);
    EXPECT(inner.last.ExceptionNum, XCPT_UNWIND);
    EXPECT(inner.last.fHandlerFlags, EH_UNWINDING);
    // The target of the unwinding is not called itself, so `outer` still remembers the last fault
    // of the loop above.
    EXPECT(outer.last.ExceptionNum, XCPT_ACCESS_VIOLATION);
    // The unwinding has already taken `inner` out of the chain.
    EXPECT(DosUnsetExceptionHandler(&inner), ERROR_INVALID_PARAMETER);
}

// Prints the process id, then waits for input, so that the id stays in use until a key arrives.
void HoldId() {
    PIB* pib;
    DosGetInfoBlocks(nullptr, &pib);
    Print("process %lX\n", pib->pib_ulpid);
    char key;
    ULONG count;
    DosRead(0, &key, 1, &count);
}

constexpr std::pair<std::string_view, void (*)()> Topics[] = {
    {"memory", CheckMemory},         {"gates", CheckGates},     {"threads", CheckThreads},
    {"exceptions", CheckExceptions}, {"killing", CheckKilling}, {"id", HoldId},
};

} // namespace

int main(int, char** argv) {
    // An unknown topic matches nothing and prints nothing, not even "checked".
    for (const auto& [name, check] : Topics)
        if (name == argv[1]) {
            check();
            Print("checked\n");
        }
}
