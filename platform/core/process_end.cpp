// The end of a process: the other threads stop, the exit list runs, and then the layer's hooks.
//
// Guest code that runs here need not come back: it ends with DosExitList, calls DosExit or faults.
// Each of those leads to ContinueEnding, which takes up the work where it was left.
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/exceptions.h"
#include "platform/core/guest_calls.h"
#include "platform/core/hooks.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"

namespace {

struct ExitRoutine {
    ULONG address;
    bool is16Bit;
    BYTE order;
};

// The last runs first: the lowest order, and within an order the routine that was added last.
std::vector<ExitRoutine> exitList;
std::mutex exitListMutex;

Hooks<void (*)()> libraryHooks, resourceHooks;

std::atomic<bool> isEnding;
ULONG endResult;
ULONG endReason;

// 16-bit C code takes its stack to be in its data segment. All else gets a stack that is known to
// be sound, whatever became of the program's.
void RunExitRoutine(const ExitRoutine& routine) {
    if (routine.is16Bit) {
        UseGuestStack(ProgramStack16.top ? ProgramStack16 : AllThreads().front().ownStack);
        CallGuest16(Pointer16::FromBits(routine.address), {USHORT(endReason)},
                    ProgramRegisters16());
    } else {
        UseGuestStack(AllThreads().front().ownStack);
        CallGuest32(routine.address, {endReason});
    }
}

// The host keeps eight bits of a result, and a failure must not turn into success.
int HostExitCode(ULONG result) {
    return result && !BYTE(result) ? AbnormalResult : BYTE(result);
}

[[noreturn]] void ContinueEnding() {
    while (!exitList.empty()) {
        const ExitRoutine routine = exitList.back();
        exitList.pop_back();
        RunExitRoutine(routine);
    }
    UseGuestStack(AllThreads().front().ownStack);
    libraryHooks.RunOnce();
    resourceHooks.RunOnce();
    _exit(HostExitCode(endResult));
}

APIRET ChangeExitList(ULONG function, ULONG address, bool is16Bit) {
    const ULONG action = BYTE(function);
    const ExitRoutine routine{address, is16Bit, BYTE(function >> 8)};
    if (action == EXLST_EXIT && isEnding)
        ContinueEnding();
    if (action != EXLST_ADD && action != EXLST_REMOVE)
        return ERROR_INVALID_FUNCTION;
    if (!address)
        return ERROR_INVALID_DATA;

    const std::lock_guard lock(exitListMutex);
    if (action == EXLST_ADD) {
        exitList.insert(
            std::ranges::upper_bound(exitList, routine.order, std::greater{}, &ExitRoutine::order),
            routine);
        return NO_ERROR;
    }
    const auto found = std::ranges::find(exitList, address, &ExitRoutine::address);
    if (found == exitList.end())
        return ERROR_INVALID_DATA;
    exitList.erase(found);
    return NO_ERROR;
}

} // namespace

bool IsProcessEnding() {
    return isEnding;
}

RESULTCODES ProcessEndCodes() {
    return {endReason, endResult};
}

void LimitTimeToEnd() {
    constexpr unsigned GraceSeconds = 10;
    static std::atomic_flag isLimited;
    if (!isLimited.test_and_set())
        alarm(GraceSeconds);
}

void AtProcessEnd(EndStage stage, void (*hook)()) {
    (stage == EndStage::TerminateLibraries ? libraryHooks : resourceHooks).Add(hook);
}

void EndProcess(ULONG result, ULONG reason) {
    StopOtherThreads();
    if (endResult == 0) // the first failure counts
        endResult = result;
    if (!isEnding.exchange(true)) {
        endReason = reason;
        ProcessInfoBlock().pib_flstatus |= PS_XITLST;
        for (Thread& thread : AllThreads())
            if (&thread != CurrentThread && thread.isAlive)
                RunThreadEndHooks(thread.id);
    }
    ContinueEnding();
}

void DosExit(ULONG action, ULONG result) {
    DismissHandlers();
    if (action == EXIT_THREAD && CurrentThreadId() != FirstThreadId && !isEnding)
        EndThread();
    EndProcess(result);
}

void Dos16Exit(USHORT action, USHORT result) {
    DosExit(action, result);
}

APIRET DosExitList(ULONG function, PFNEXITLIST routine) {
    return ChangeExitList(function, ULONG(routine), false);
}

APIRET16 Dos16ExitList(USHORT function, Pointer16 routine) {
    return ChangeExitList(function, routine.Bits(), true);
}
