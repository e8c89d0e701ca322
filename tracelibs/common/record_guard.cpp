// Faults inside the records of a call. The probes of the program's memory and the reads that follow
// are separate steps, and another thread of the program may free or decommit the memory in
// between. The fault is then the tracer's, so the program must not see it: the record ends early,
// with a note, and the call goes on.
//
// Guarding a record costs a few stores: the registers of a setjmp, and the link at the head of the
// chain. Inside a record only tracer code runs, unless the program's handlers are shown some other
// exception; from then on the record takes no fault for its own, since it may be theirs.
#include "tracelibs/common/record_guard.h"

#include <cstddef>

#include "os2/errors.h"
#include "os2/lib/guard_pages.h"
#include "os2/memory.h"
#include "os2/process.h"

namespace {

constexpr ULONG DirectionFlag = 0x400;

template <ULONG Offset>
ULONG TibField() {
    ULONG value;
    asm("movl %%fs:%c1, %0" : "=r"(value) : "i"(Offset));
    return value;
}

// A guard page in the thread's own stack is where the tracer's frames grow it, which the system
// sees to; the program's data there lies in pages that it has already grown into.
bool IsOnOwnStack(ULONG address) {
    return address >= TibField<offsetof(TIB, tib_pstack)>() &&
           address < TibField<offsetof(TIB, tib_pstacklimit)>();
}

bool IsFaultOfMemory(const EXCEPTIONREPORTRECORD& report) {
    const ULONG address = report.ExceptionInfo[1];
    return report.ExceptionNum == XCPT_ACCESS_VIOLATION ||
           (report.ExceptionNum == XCPT_GUARD_PAGE_VIOLATION && !IsOnOwnStack(address));
}

// Continues as a second return from BeginGuardedRecord.
ULONG OnFault(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* registration,
              CONTEXTRECORD* context, PVOID) {
    auto* const guard = reinterpret_cast<RecordGuard*>(registration);
    if (report->fHandlerFlags & (EH_UNWINDING | EH_EXIT_UNWIND))
        return XCPT_CONTINUE_SEARCH;
    if (guard->fault == PassesOn || report->fHandlerFlags & EH_NONCONTINUABLE ||
        !IsFaultOfMemory(*report)) {
        guard->fault = PassesOn;
        return XCPT_CONTINUE_SEARCH;
    }
    guard->fault = report->ExceptionNum;
    guard->faultAddress = report->ExceptionInfo[1];
    if (guard->fault == XCPT_GUARD_PAGE_VIOLATION)
        RearmGuardPage(guard->faultAddress);
    context->ctx_RegEbx = guard->ebx;
    context->ctx_RegEsi = guard->esi;
    context->ctx_RegEdi = guard->edi;
    context->ctx_RegEbp = guard->ebp;
    context->ctx_RegEsp = guard->esp;
    context->ctx_RegEip = guard->eip;
    context->ctx_EFlags &= ~DirectionFlag;
    return XCPT_CONTINUE_EXECUTION;
}

} // namespace

// A setjmp: the registers that a caller keeps, its stack pointer and its return address. Then the
// handler goes to the head of the chain, and BeginGuardedRecordOf, given the guard as the caller's
// argument, returns to the caller.
[[gnu::naked]] void BeginGuardedRecord(RecordGuard&) {
    asm("movl 4(%%esp), %%eax\n\t"
        "movl %%ebx, %c[ebx](%%eax)\n\t"
        "movl %%esi, %c[esi](%%eax)\n\t"
        "movl %%edi, %c[edi](%%eax)\n\t"
        "movl %%ebp, %c[ebp](%%eax)\n\t"
        "leal 4(%%esp), %%ecx\n\t"
        "movl %%ecx, %c[esp](%%eax)\n\t"
        "movl (%%esp), %%ecx\n\t"
        "movl %%ecx, %c[eip](%%eax)\n\t"
        "movl $0, %c[fault](%%eax)\n\t"
        "movl %%fs:%c[chain], %%ecx\n\t"
        "movl %%ecx, %c[previous](%%eax)\n\t"
        "movl %[handler], %c[handlerField](%%eax)\n\t"
        "movl %%eax, %%fs:%c[chain]\n\t"
        "jmp %P[begin]"
        :
        : [ebx] "i"(offsetof(RecordGuard, ebx)), [esi] "i"(offsetof(RecordGuard, esi)),
          [edi] "i"(offsetof(RecordGuard, edi)), [ebp] "i"(offsetof(RecordGuard, ebp)),
          [esp] "i"(offsetof(RecordGuard, esp)), [eip] "i"(offsetof(RecordGuard, eip)),
          [fault] "i"(offsetof(RecordGuard, fault)),
          [previous] "i"(offsetof(EXCEPTIONREGISTRATIONRECORD, prev_structure)),
          [handlerField] "i"(offsetof(EXCEPTIONREGISTRATIONRECORD, ExceptionHandler)),
          [handler] "i"(OnFault), [chain] "i"(offsetof(TIB, tib_pexchain)),
          [begin] "i"(BeginGuardedRecordOf));
}

void NoteFault(const RecordGuard& guard) {
    LogNote("Remaining information lost because memory at 0x%08lX could not be read",
            guard.faultAddress);
}
