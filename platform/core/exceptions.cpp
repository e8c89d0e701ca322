/*
 * Brings faults and raised exceptions to the handlers that a guest thread has chained from its
 * TIB, and takes the default action when none of them continues. Raise copies the exception to the
 * guest stack and resumes the thread in Dispatch, which walks the chain and then either resumes
 * the interrupted code or calls back into the layer through a stub. RaiseFault first settles the
 * faults that the layer can cure itself. Unwinding takes records off the chain and calls each
 * handler once more. The chain is the program's memory, so records are read through checked
 * copies.
 */
#include "platform/core/exceptions.h"

#include <algorithm>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/fault_report.h"
#include "platform/core/gates.h"
#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/served_table.h"
#include "platform/core/stacks.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"
#include "platform/core/vectors.h"

namespace {

using Registration = EXCEPTIONREGISTRATIONRECORD;
using Report = EXCEPTIONREPORTRECORD;

// One block, so that Raise can put the report and the context on the guest stack with a single
// write.
struct Exception {
    Report report;
    CONTEXTRECORD context;
};

// With less stack than this left, no handler is tried.
constexpr ULONG DispatchRoom = sizeof(Exception) + 512;

ULONG FlatAddress(ULONG selector, ULONG offset) {
    // With a tile's selector just the low 16 bits of the offset count: tile 0x30000 and offset
    // 0x12345 give 0x32345. With another selector the offset is the flat address already.
    return IsTileSelector(selector) ? TileOf(selector) + USHORT(offset) : offset;
}

// The record as it is now; the program may change or free it at any moment.
Registration Copy(const Registration* registration) {
    Registration copy{};
    ReadGuest(&copy, registration, sizeof copy);
    return copy;
}

// A chain ends at END_OF_CHAIN, or wherever it is broken.
Registration* Checked(void* link) {
    auto* const registration = static_cast<Registration*>(link);
    Registration copy;
    // END_OF_CHAIN lies above the limit, so it needs no test of its own. The handler's first byte
    // must be readable too.
    const bool isSound = AddressOf(link) < TiledLimit && ReadGuest(&copy, link, sizeof copy) &&
                         IsReadable(PointerTo(ULONG(copy.ExceptionHandler)), 1);
    return isSound ? registration : nullptr;
}

Registration* FirstHandler() {
    return Checked(CurrentTib().tib_pexchain);
}

// A record that was registered twice points to itself.
Registration* NextHandler(const Registration* current) {
    void* const previous = Copy(current).prev_structure;
    // Without this test, such a record would keep every walk going for ever.
    return previous == current ? nullptr : Checked(previous);
}

bool IsRegistered(const Registration* wanted) {
    for (const Registration* each = FirstHandler(); each; each = NextHandler(each))
        if (each == wanted)
            return true;
    return false;
}

// This and Dispatch run as guest code, on the guest stack. A handler that never returns, as with
// longjmp, thus leaves nothing of the layer's behind.
ULONG SearchHandlers(Exception* exception) {
    // The link is read after the handler has returned, so a handler's changes to the chain take
    // effect in the same search.
    for (Registration* each = FirstHandler(); each; each = NextHandler(each))
        if (CallExceptionHandler(Copy(each).ExceptionHandler, &exception->report, each,
                                 &exception->context, nullptr) == XCPT_CONTINUE_EXECUTION)
            return TRUE;
    return FALSE;
}

[[noreturn]] void Dispatch(Exception* exception, void (*takeDefaultAction)(Exception*)) {
    if (SearchHandlers(exception)) {
        if (!(exception->report.fHandlerFlags & EH_NONCONTINUABLE))
            ResumeContext(&exception->context, false);
        // A handler wanted to go on from where that is impossible. The number changes for the
        // default action, and the handlers are not asked again.
        exception->report.ExceptionNum = XCPT_NONCONTINUABLE_EXCEPTION;
    }
    // This pointer leads to a stub, which takes the thread off the guest stack and back into the
    // layer.
    takeDefaultAction(exception);
    __builtin_unreachable();
}

[[noreturn]] void Raise(Exception exception);

void TakeDefaultAction(Exception* exception) {
    const Report& report = exception->report;
    if (report.ExceptionNum & XCPT_FATAL_BIT) {
        StopOtherThreads();
        PrintFaultReport(report, exception->context);
        EndProcess(AbnormalResult, TC_EXCEPTION);
    }
    // An access to the stack's guard page normally makes the stack grow. At its bottom there is no
    // more to give, and the handlers get a second exception that says so.
    if (report.ExceptionNum == XCPT_GUARD_PAGE_VIOLATION &&
        GrowStack(report.ExceptionInfo[1]) == Growth::AtBottom) {
        Exception unable = *exception;
        unable.report.ExceptionNum = XCPT_UNABLE_TO_GROW_STACK;
        Raise(unable);
    }
    // Whatever is not fatal goes on where it stopped; a guard page, for one, has been disarmed by
    // now, so the access succeeds.
    ResumeContext(&exception->context, false);
}

[[noreturn]] void Raise(Exception exception) {
    static constexpr ServedEntry DefaultAction = Served32<TakeDefaultAction>();
    const ULONG top = FlatStackPointer(exception.context) & -sizeof(ULONG);
    // The check asks for room to dispatch in, which a guard page may still give.
    const ULONG copy = top - sizeof exception;
    // Without a handler, or without room on the guest stack, the default action is taken on the
    // layer's own copy.
    if (!FirstHandler() || !IsWritable(PointerTo(top - DispatchRoom), DispatchRoom) ||
        !WriteGuest(PointerTo<Exception>(copy), exception))
        TakeDefaultAction(&exception);

    static const ULONG defaultAction = MakeStub(DefaultAction);
    // Dispatch gets its stack just below the copied exception, and its two arguments are the copy
    // and the stub for the default action.
    const CONTEXTRECORD start =
        ContextOfCall(exception.context, ULONG(Dispatch), copy, {copy, defaultAction});
    ResumeContext(&start, false);
}

// Calls and removes every handler that was registered after `target`.
void Unwind(const Registration* target, Report* report, CONTEXTRECORD context) {
    // The report may be the program's.
    constexpr ULONG FlagsOffset = offsetof(Report, fHandlerFlags);
    // The flags are changed with checked accesses, so a bad report from the program does not make
    // the layer fault.
    BYTE* const flags = reinterpret_cast<BYTE*>(report) + FlagsOffset;
    ULONG value = 0;
    if (ReadGuest(&value, flags, sizeof value)) {
        // No target means that the thread is ending, which the handlers can tell from the extra
        // flag.
        value |= EH_UNWINDING | (target ? 0 : EH_EXIT_UNWIND);
        WriteGuest(flags, &value, sizeof value);
    }
    for (Registration* each; (each = FirstHandler()) && each != target;) {
        // Read before the handler runs, since the handler may free or reuse its record.
        Registration* const next = NextHandler(each);
        // The record leaves the chain before its handler is called, so a fault or another unwind
        // inside the handler does not reach it again. With END_OF_CHAIN as the target, the loop
        // empties the chain.
        CurrentTib().tib_pexchain = next ? next : PointerTo(END_OF_CHAIN);
        CallGuest(Copy(each).ExceptionHandler, report, each, &context, nullptr);
    }
}

Report ReportAt(ULONG exception, const CONTEXTRECORD& context) {
    return {exception, 0, nullptr, PointerTo(FlatAddress(context.ctx_SegCs, context.ctx_RegEip)),
            0,         {}};
}

// GS is taken over from the running thread, as the host's C library finds its thread data through
// it; FS has to select the guest's TIB.
void SetLayerSegments(CONTEXTRECORD& context) {
    SEL gs;
    asm("movw %%gs, %0" : "=r"(gs));
    context.ctx_SegGs = gs;
    context.ctx_SegFs = SelectorOf(AddressOf(&CurrentTib()));
    context.ctx_SegCs = FlatCodeSelector();
    context.ctx_SegDs = context.ctx_SegEs = context.ctx_SegSs = LayerDataSelector;
}

// The host reports the range checks that compilers make with INTO and BOUND as it does a protection
// fault, and qemu gives no trap number to tell them by.
void RecogniseRangeCheck(Report& report, const CONTEXTRECORD& context) {
    constexpr BYTE Into = 0xCE, Bound = 0x62;
    constexpr ULONG OverflowFlag = 0x800;
    const BYTE* const next = static_cast<const BYTE*>(report.ExceptionAddress);
    // INTO reports the address after itself, BOUND its own address, hence the look at the byte
    // before and the byte at this place.
    BYTE before = 0, at = 0;
    // INTO traps only when the overflow flag is set, so the flag rules out a byte that just
    // happens to be 0xCE.
    if (ReadGuest(next - 1, before) && before == Into && context.ctx_EFlags & OverflowFlag)
        report = ReportAt(XCPT_INTEGER_OVERFLOW, context);
    else if (ReadGuest(next, at) && at == Bound)
        report = ReportAt(XCPT_ARRAY_BOUNDS_EXCEEDED, context);
}

// Leaves the direction flag clear, as compiled code expects.
constexpr ULONG OrdinaryFlags = 0x202;

} // namespace

ULONG FlatStackPointer(const CONTEXTRECORD& context) {
    return FlatAddress(context.ctx_SegSs, context.ctx_RegEsp);
}

CONTEXTRECORD CallerContext() {
    CallerFrame& frame = CurrentCallerFrame();
    CONTEXTRECORD context{};
    context.ContextFlags = WholeContext;
    // fnsave also resets the floating-point unit, so the state has to be loaded again straight
    // away.
    asm volatile("fnsave (%0); frstor (%0)"
                 :
                 : "r"(AddressOf(&context) + offsetof(CONTEXTRECORD, ctx_env))
                 : "memory");
    SetLayerSegments(context);
    context.ctx_EFlags = OrdinaryFlags;
    if (!IsReadable(&frame)) // no guest code has run yet
        return context;
    context.ctx_RegEdi = frame.registers.edi;
    context.ctx_RegEsi = frame.registers.esi;
    context.ctx_RegEbx = frame.registers.ebx;
    context.ctx_RegEcx = frame.registers.ecx;
    context.ctx_RegEdx = frame.registers.edx;
    context.ctx_RegEbp = frame.registers.ebp;
    context.ctx_RegEip = frame.returnAddress;
    // The stack pointer as it is once the return address has been popped. EAX stays 0, which a
    // resumed caller sees as NO_ERROR.
    context.ctx_RegEsp = AddressOf(frame.Arguments());
    return context;
}

CONTEXTRECORD ContextOfCall(CONTEXTRECORD context, ULONG routine, ULONG stackTop,
                            std::initializer_list<ULONG> arguments) {
    constexpr ULONG Alignment = 16;
    constexpr int StatusWord = 1, TagWord = 2;
    constexpr ULONG AllEmpty = 0xFFFF;
    // Aligns the first argument, not the stack pointer: with two arguments and a top of 0x20000,
    // 0x1FFF8 becomes 0x1FFF0, and the return address goes to 0x1FFEC.
    ULONG* const first =
        PointerTo<ULONG>((stackTop - arguments.size() * sizeof(ULONG)) & -Alignment);
    std::ranges::copy(arguments, first);
    // The return address is 0, so the routine must never return.
    first[-1] = 0;

    SetLayerSegments(context);
    context.ctx_RegEsp = AddressOf(first - 1);
    context.ctx_RegEip = routine;
    context.ctx_EFlags = OrdinaryFlags;
    // Together with the tags below, gives the routine an empty floating-point stack, whatever the
    // interrupted code had left on it. The control word is kept.
    context.ctx_env[StatusWord] = 0;
    context.ctx_env[TagWord] = AllEmpty;
    return context;
}

void RaiseFault(Report report, const CONTEXTRECORD& context) {
    report.ExceptionAddress = ReportAt(0, context).ExceptionAddress;
    if (report.ExceptionNum == XCPT_ACCESS_VIOLATION) {
        const ULONG address = report.ExceptionInfo[1];
        // The page has just been mapped, so the same instruction is run again and the program
        // notices nothing.
        if (FetchSharedPage(address))
            ResumeContext(&context, false);
        // Disarmed before any handler sees the exception, so that a handler which just continues
        // does not fault on the page again.
        if (DisarmGuardPage(address))
            report.ExceptionNum = XCPT_GUARD_PAGE_VIOLATION;
        else if (report.ExceptionInfo[0] == XCPT_UNKNOWN_ACCESS)
            RecogniseRangeCheck(report, context);
    }
    // A handler that the program has set for the vector comes before the chain.
    if (const auto handler = ContextOfVector(report.ExceptionNum, context))
        ResumeContext(&*handler, false);
    Raise({report, context});
}

// The thread may hold a lock that the exit list needs, so the end is attempted for a while only.
void EndByLayerFault(const Report& report, const CONTEXTRECORD& context) {
    static std::atomic_flag hasFaulted;
    // The flag is shared by all threads. A second fault means that the orderly end has failed as
    // well, so the process is dropped at once.
    if (hasFaulted.test_and_set())
        AbandonProcess("another fault in os2run itself, at %08lX", context.ctx_RegEip);
    // Set before anything that could wait for a lock.
    LimitTimeToEnd();
    StopOtherThreads();
    PrintFaultReport(report, context);
    EndProcess(AbnormalResult, TC_TRAP);
}

// Unlike Raise, this comes back to its caller with the handlers' answer. They get a copy of the
// context, so what they change in it is lost.
bool OfferToHandlers(ULONG number, ULONG information, CONTEXTRECORD context) {
    Exception exception{ReportAt(number, context), context};
    exception.report.cParameters = 1;
    exception.report.ExceptionInfo[0] = information;
    return FirstHandler() && CallGuest(SearchHandlers, &exception);
}

void DismissHandlers(ULONG exception, const CONTEXTRECORD& context) {
    static constinit thread_local bool hasTold = false;
    // The flag is set before the handlers run, so one that ends the thread itself does not start
    // this over. With an empty chain it stays clear, and handlers registered later are still told.
    if (!FirstHandler() || std::exchange(hasTold, true))
        return;
    OfferToHandlers(exception, 0, context);
    Report report = ReportAt(exception, context);
    // First the handlers are told of the end, then each is unwound, with no target as this is an
    // exit.
    Unwind(nullptr, &report, context);
}

void DismissHandlers() {
    DismissHandlers(XCPT_PROCESS_TERMINATE, CallerContext());
}

APIRET DosSetExceptionHandler(Registration* registration) {
    // The link alone is written, through a pointer to the whole record, so it has to come first.
    static_assert(offsetof(Registration, prev_structure) == 0);
    PVOID const previous = CurrentTib().tib_pexchain;
    // The record gets its link before it becomes the head, or a walk could meet a broken chain.
    // Its handler is not looked at until then.
    if (!WriteGuest(static_cast<PVOID>(registration), &previous, sizeof previous))
        return ERROR_INVALID_PARAMETER;
    CurrentTib().tib_pexchain = registration;
    return NO_ERROR;
}

APIRET DosUnsetExceptionHandler(Registration* registration) {
    PVOID previous = nullptr;
    if (!IsRegistered(registration) ||
        !ReadGuest(&previous, static_cast<PCVOID>(registration), sizeof previous))
        return ERROR_INVALID_PARAMETER;
    // Records registered after this one go too, and their handlers are not called: with C, B and A
    // from newest to oldest, removing B leaves A.
    CurrentTib().tib_pexchain = previous;
    return NO_ERROR;
}

APIRET DosRaiseException(Report* report) {
    Exception exception{{}, CallerContext()};
    if (!ReadGuest(report, exception.report))
        return ERROR_INVALID_PARAMETER;
    // An address that the program has filled in is kept.
    if (!exception.report.ExceptionAddress)
        exception.report.ExceptionAddress = PointerTo(exception.context.ctx_RegEip);
    // Does not return here; if a handler continues, the thread resumes from the caller's context
    // as though the call had ended.
    Raise(exception);
}

// Continues at `continueAt` with the caller's registers, as if this call had returned there.
APIRET DosUnwindException(Registration* target, PVOID continueAt, Report* report) {
    const bool isExit = !target;
    if (report && !IsWritable(report))
        return ERROR_INVALID_PARAMETER;
    const CONTEXTRECORD context = CallerContext();
    // Null unwinds for an exit and END_OF_CHAIN unwinds everything, so neither has to be found in
    // the chain.
    if (!isExit && AddressOf(target) != END_OF_CHAIN && !IsRegistered(target))
        Raise({ReportAt(XCPT_INVALID_UNWIND_TARGET, context), context});

    // Stands in when the caller passes no report.
    Report unwinding = ReportAt(XCPT_UNWIND, context);
    Unwind(target, report ? report : &unwinding, CallerContext());
    if (isExit)
        DosExit(EXIT_THREAD, 0);
    // Only the return address in the frame is replaced, so the gate itself carries the thread to
    // the new place.
    if (continueAt)
        CurrentCallerFrame().returnAddress = AddressOf(continueAt);
    return NO_ERROR;
}
