// ENDS HOW: comes to an end, or loses a thread, at the worst moment for the trace.
#include <atomic>
#include <string_view>

#include "os2/exceptions.h"
#include "os2/process.h"
#include "os2/semaphores.h"
#include "tests/programs/test_memory.h"
#include "tests/runtime/programs/traced_call.h"

namespace {

std::atomic<bool> isInRecord;

void ExitRoutine(ULONG) {
    TraceCall("InExitList", 0);
    DosExitList(EXLST_EXIT, nullptr);
}

void StopInMidLine(ULONG extraLines = 0) {
    BeginRecord();
    LogEntry32("Unfinished");
    while (extraLines-- != 0)
        LogApiReturn(0);
    LogParameterHeader(1, TypeId::ULONG);
    isInRecord = true;
}

void StartAndAwait(PFNTHREAD routine, ULONG argument) {
    TID thread = 0;
    DosCreateThread(&thread, routine, argument, CREATE_READY, 8192);
    while (!isInRecord)
        DosSleep(1);
}

void StayInRecord(ULONG extraLines) {
    StopInMidLine(extraLines);
    DosSleep(SEM_INDEFINITE_WAIT);
}

// The thread ends in the middle of its record, and then come more calls than a thread's buffer
// holds: they must not wait for the record that will never end. A long one has the file to itself.
void EndInRecordAndGoOn(ULONG extraLines) {
    constexpr ULONG CallsAfter = 3000;
    TID thread = 0;
    DosCreateThread(&thread, StopInMidLine, extraLines, CREATE_READY, 8192);
    DosWaitThread(&thread, DCWW_WAIT);
    for (ULONG call = 0; call < CallsAfter; ++call)
        TraceCall("After", 0);
}

void Fault() {
    *static_cast<volatile char*>(Unreadable) = 0;
}

std::atomic<bool> wasInterrupted;

ULONG OnSignal(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*, PVOID) {
    if (report->ExceptionNum != XCPT_SIGNAL)
        return XCPT_CONTINUE_SEARCH;
    TraceCall("InHandler", 0);
    wasInterrupted = true;
    return XCPT_CONTINUE_EXECUTION;
}

// The signal arrives in the middle of a line, and its handler makes a traced call.
void HandleSignalInRecord() {
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, OnSignal};
    ULONG times = 0;
    DosSetExceptionHandler(&registration);
    DosSetSignalExceptionFocus(TRUE, &times);
    TIB* tib = nullptr;
    PIB* pib = nullptr;
    DosGetInfoBlocks(&tib, &pib);

    StopInMidLine();
    Print("ready\n");
    while (!tib->tib_ptib2->tib2_fMCForceFlag && !wasInterrupted)
        DosSleep(1);
    FormatULong(1);
    EndRecord();
    DosUnsetExceptionHandler(&registration);
}

} // namespace

int main(int, char** arguments) {
    const std::string_view how = arguments[1];
    DosExitList(EXLST_ADD, ExitRoutine);
    TraceCall("Before", 0);

    if (how == "fault") {
        Fault();
    } else if (how == "fault-in-record") {
        StopInMidLine();
        Fault();
    } else if (how == "report-in-record") {
        StopInMidLine();
        FormatULong(1);
        ReportMessage(TRUE, TooManyFindFirst, 512);
    } else if (how == "other-in-record") {
        StartAndAwait(StayInRecord, 0);
    } else if (how == "other-in-long-record") {
        StartAndAwait(StayInRecord, 10000);
    } else if (how == "other-ends-in-record") {
        StartAndAwait([](ULONG) { StopInMidLine(); }, 0);
        TraceCall("After", 0);
    } else if (how == "other-ends-in-record-before-many") {
        EndInRecordAndGoOn(0);
    } else if (how == "other-ends-in-long-record-before-many") {
        EndInRecordAndGoOn(10000);
    } else if (how == "handled-signal") {
        HandleSignalInRecord();
    } else if (how == "busy") {
        for (ULONG i = 0;; ++i) {
            TraceCall("Counted", i);
            if (i == 1000)
                Print("ready\n");
        }
    }
    return 0;
}
