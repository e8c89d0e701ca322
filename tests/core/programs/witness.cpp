#include "tests/core/programs/witness.h"

#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/system.h"

volatile ULONG Progress;

namespace {

bool IsAskedFor(const char* variable) {
    PCSZ value;
    return DosScanEnv(variable, &value) == NO_ERROR;
}

// Needs the locks that the other threads were busy taking.
void TellReason(ULONG reason) {
    const ULONG before = Progress;
    PVOID memory;
    DosAllocMem(&memory, 1, PAG_READ);
    DosSleep(1);
    Print("reason %lu%s\n", reason, Progress == before ? "" : ", and other threads still run");
    if (IsAskedFor("FAULT_IN_EXIT_LIST"))
        __builtin_trap();
    DosExitList(EXLST_EXIT, nullptr);
    Print("DosExitList returned\n");
}

} // namespace

extern "C" ULONG InitTerm(HMODULE, ULONG isTermination) {
    if (isTermination) {
        Print("terminated\n");
        return TRUE;
    }
    DosExitList(EXLST_ADD | 0x8000, TellReason);
    if (IsAskedFor("EXIT_IN_INITIALISATION"))
        DosExit(EXIT_PROCESS, 9);
    return TRUE;
}
