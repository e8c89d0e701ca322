// HANDED CALLS raise|fault: one thread makes calls whose records show a name that lies in its own
// stack, while another turns that page into a guard page and back. A read of the name that meets
// the guard is the system's to grow the stack, and so the program's handler is shown it. That
// handler then faults again and handles that itself, while the record is still open: through
// DosRaiseException, or by reading memory that is not committed. Says how many guard pages and
// how many of its own faults it saw, which should be as many.
#include <atomic>
#include <charconv>
#include <cstring>
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"

// os2run does not serve it, and so leaves the name to the tracer alone.
ENTRY(DOSCALLS, 258) APIRET DosCopy(PCSZ from, PCSZ to, ULONG options);

namespace {

constexpr ULONG ProbeLength = 2; // movl (%eax), %eax

bool raises = false;
PVOID uncommitted = nullptr;
std::atomic<char*> namePage = nullptr;
std::atomic<bool> isDone = false;
bool isInHandler = false;
ULONG guardPagesSeen = 0;
ULONG ownFaultsSeen = 0;

void FaultAgain() {
    if (raises) {
        EXCEPTIONREPORTRECORD report{};
        report.ExceptionNum = XCPT_ACCESS_VIOLATION;
        report.cParameters = 2;
        report.ExceptionInfo[0] = XCPT_READ_ACCESS;
        report.ExceptionInfo[1] = ULONG(uncommitted);
        DosRaiseException(&report);
    } else {
        asm volatile("movl (%%eax), %%eax" : : "a"(uncommitted) : "memory");
    }
}

ULONG Handle(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD* context,
             PVOID) {
    if (report->fHandlerFlags & (EH_UNWINDING | EH_EXIT_UNWIND))
        return XCPT_CONTINUE_SEARCH;
    if (report->ExceptionNum == XCPT_GUARD_PAGE_VIOLATION && !isInHandler) {
        ++guardPagesSeen;
        isInHandler = true;
        FaultAgain();
        isInHandler = false;
        return XCPT_CONTINUE_SEARCH;
    }
    if (report->ExceptionNum == XCPT_ACCESS_VIOLATION && isInHandler) {
        ++ownFaultsSeen;
        if (!raises)
            context->ctx_RegEip += ProbeLength;
        return XCPT_CONTINUE_EXECUTION;
    }
    return XCPT_CONTINUE_SEARCH;
}

void Guard(ULONG) {
    while (!namePage)
        DosSleep(0);
    while (!isDone) {
        DosSetMem(namePage, PageSize, PAG_READ | PAG_WRITE | PAG_GUARD);
        DosSetMem(namePage, PageSize, PAG_READ | PAG_WRITE);
    }
}

// The name lies in the highest of three pages, so that the guard page that the system puts below
// it when it grows the stack is one that nothing touches.
void Call(ULONG calls) {
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, Handle};
    DosSetExceptionHandler(&registration);
    char pages[3 * PageSize];
    char* const page =
        reinterpret_cast<char*>(ULONG(pages + sizeof pages) / PageSize * PageSize - PageSize);
    std::memset(page, 'A', PageSize);
    page[PageSize / 2] = '\0';
    namePage = page;
    for (ULONG call = 0; call < calls; ++call)
        DosCopy(page, page, 0);
    isDone = true;
    DosUnsetExceptionHandler(&registration);
}

} // namespace

int main(int, char** arguments) {
    const std::string_view text = arguments[1];
    ULONG calls = 0;
    std::from_chars(text.data(), text.data() + text.size(), calls);
    raises = std::string_view(arguments[2]) == "raise";
    DosAllocMem(&uncommitted, PageSize, PAG_READ);

    TID guarding = 0, calling = 0;
    DosCreateThread(&guarding, Guard, 0, CREATE_READY, 0x4000);
    DosCreateThread(&calling, Call, calls, CREATE_READY, 0x10000);
    DosWaitThread(&calling, DCWW_WAIT);
    DosWaitThread(&guarding, DCWW_WAIT);
    Print("guard pages %lu, own faults %lu\n", guardPagesSeen, ownFaultsSeen);
    return 0;
}
