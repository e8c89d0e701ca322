#include "runtime/records.h"

#include <atomic>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/semaphores.h"
#include "runtime/caller_memory.h"
#include "runtime/log_file.h"
#include "runtime/monitor.h"
#include "runtime/reports.h"
#include "runtime/state.h"
#include "runtime/thread.h"

namespace {

HMTX namedMutex = 0;
std::atomic<HMTX> logMutex = 0; // the named one, unless that had to be replaced
TID recordOwner = 0;            // 0 between records

// A mutex whose owner was stopped is of no use ever after, and the exit list, the termination of
// other libraries and perhaps other threads still make traced calls.
void ReplaceLogMutex(HMTX broken) {
    HMTX fresh = 0;
    if (DosCreateMutexSem(nullptr, &fresh, 0, FALSE) != NO_ERROR) {
        logMutex = 0;
        ReportFatalError("Unable to obtain log file semaphore");
    }
    if (!logMutex.compare_exchange_strong(broken, fresh))
        DosCloseMutexSem(fresh);
}

void RequestLogMutex() {
    while (const HMTX mutex = logMutex) {
        const APIRET error = DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT);
        if (error == NO_ERROR)
            return;
        if (error == ERROR_INTERRUPT)
            continue;
        ReplaceLogMutex(mutex);
        if (error != ERROR_SEM_OWNER_DIED)
            ReportFatalError("Unable to obtain log file semaphore");
    }
}

void ReleaseLogMutex() {
    const HMTX mutex = logMutex;
    if (mutex != 0 && DosReleaseMutexSem(mutex) != NO_ERROR) {
        ReplaceLogMutex(mutex);
        ReportFatalError("Unable to free log file semaphore");
    }
}

// A record is a must-complete section, so that the program's Ctrl+C handler does not run in the
// middle of a line. Counting in the TIB is all that the two system calls do, unless a signal is
// waiting.

void HoldSignals(TIB2& thread) {
    ++thread.tib2_usMCCount;
}

void ReleaseSignals(volatile TIB2& thread) {
    const USHORT count = thread.tib2_usMCCount - 1;
    thread.tib2_usMCCount = count;
    if (count == 0 && thread.tib2_fMCForceFlag) [[unlikely]] {
        ULONG nesting = 0;
        DosEnterMustComplete(&nesting);
        DosExitMustComplete(&nesting);
    }
}

} // namespace

TID CurrentThreadId() {
    return CurrentTib2().tib2_ultid;
}

void BeginRecord() {
    TIB2& thread = CurrentTib2();
    HoldSignals(thread);
    RequestLogMutex();
    if (recordOwner != 0) [[unlikely]]
        CloseAbandonedRecord();
    recordOwner = thread.tib2_ultid;
    // A record that a fault cut short may have left its indentation behind.
    runtime.nestingDepth = 0;
    ForgetProbes();
}

void EndRecord() {
    FinishLogRecord();
    if (IsMonitored())
        ReportFileLength();
    recordOwner = 0;
    ReleaseLogMutex();
    ReleaseSignals(CurrentTib2());
}

// The running thread comes upon a record of its own after a fault or a fatal report inside it, and
// when records are nested.
void CloseAbandonedRecord() {
    if (recordOwner == CurrentThreadId())
        DropUnfinishedLine();
    else if (recordOwner != 0)
        DropUnfinishedRecord();
    recordOwner = 0;
    runtime.nestingDepth = 0;
}

bool CreateLogMutex(PCSZ name) {
    if (DosCreateMutexSem(name, &namedMutex, 0, FALSE) != NO_ERROR)
        return false;
    logMutex = namedMutex;
    return true;
}

void CloseLogMutex() {
    logMutex = 0;
    if (namedMutex == 0)
        return;
    while (DosReleaseMutexSem(namedMutex) == NO_ERROR) {
    }
    DosCloseMutexSem(namedMutex);
}
