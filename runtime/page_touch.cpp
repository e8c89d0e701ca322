// A probe that asks the system costs a call through its gate, several times over in a record, while
// a read of memory that can be read costs a load. So the pages are read, under a handler of the
// runtime's own at the head of the chain, which takes the faults of those reads alone: the
// instruction that faulted says whose a fault is. An asynchronous exception that arrives meanwhile
// goes on to the handlers that would have seen it anyway.
#include "runtime/page_touch.h"

#include <cstddef>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/lib/guard_pages.h"
#include "os2/memory.h"
#include "os2/process.h"

extern "C" const char PageTouch[], PageTouchFailed[];

namespace {

ULONG OnTouchFault(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*,
                   CONTEXTRECORD* context, PVOID) {
    const ULONG exception = report->ExceptionNum;
    if (report->fHandlerFlags & (EH_UNWINDING | EH_EXIT_UNWIND | EH_NONCONTINUABLE) ||
        context->ctx_RegEip != reinterpret_cast<ULONG>(PageTouch) ||
        (exception != XCPT_ACCESS_VIOLATION && exception != XCPT_GUARD_PAGE_VIOLATION))
        return XCPT_CONTINUE_SEARCH;
    if (exception == XCPT_GUARD_PAGE_VIOLATION)
        RearmGuardPage(report->ExceptionInfo[1]);
    context->ctx_RegEip = reinterpret_cast<ULONG>(PageTouchFailed);
    return XCPT_CONTINUE_EXECUTION;
}

// The registration lies in this frame, and every way out unlinks it: the loads either all succeed
// or the handler resumes at PageTouchFailed, with the stack and the page's address in ECX as they
// were at the load.
[[gnu::naked]] ULONG TouchPages(ULONG /* firstPage */, ULONG /* lastPage */) {
    asm("pushl %%ebp\n\t"
        "movl %%esp, %%ebp\n\t"
        "pushl %[handler]\n\t"
        "pushl %%fs:%c[chain]\n\t"
        "movl %%esp, %%fs:%c[chain]\n\t"
        "movl 8(%%ebp), %%ecx\n\t"
        "movl 12(%%ebp), %%edx\n"
        "PageTouch:\n\t"
        "movb (%%ecx), %%al\n\t"
        "cmpl %%edx, %%ecx\n\t"
        "je 1f\n\t"
        "addl %[page], %%ecx\n\t"
        "jmp PageTouch\n"
        "1:\n\t"
        "xorl %%eax, %%eax\n\t"
        "jmp 2f\n"
        "PageTouchFailed:\n\t"
        "movl %%ecx, %%eax\n"
        "2:\n\t"
        "movl -8(%%ebp), %%ecx\n\t"
        "movl %%ecx, %%fs:%c[chain]\n\t"
        "leave\n\t"
        "ret"
        :
        : [handler] "i"(OnTouchFault), [chain] "i"(offsetof(TIB, tib_pexchain)),
          [page] "i"(PageSize));
}

} // namespace

ULONG FirstUntouchablePage(ULONG first, ULONG last) {
    return TouchPages(first & -PageSize, last & -PageSize);
}
