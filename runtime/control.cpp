#include "runtime/control.h"

#include <iterator>
#include <optional>

#include "common/notices.h"
#include "os2/process.h"
#include "os2/queues.h"
#include "runtime/clock.h"
#include "runtime/log_file.h"
#include "runtime/reports.h"
#include "runtime/runtime.h"
#include "runtime/state.h"
#include "runtime/thread_record.h"

namespace {

constexpr ULONG ControlStackSize = 8192;
constexpr ULONG ResetPollMilliseconds = 10;

// The user values of the muxwait semaphore.
enum Request : ULONG { Pause = 1, Resume, Quit };

HEV pauseEvent = 0;
HEV resumeEvent = 0;
HEV quitEvent = 0;
HMUX controlMuxWait = 0;
TID controlThreadId = 0;
ULONG savedLevel = PausedLevel;

// Still posted when this process started, and so meant for others.
std::optional<Request> earlierRequest;

// The semaphore goes with its last user, who may end between the two calls. A semaphore of another
// kind under the same name looks just like that, every time.
bool CreateOrOpen(PCSZ name, HEV& event) {
    constexpr int Attempts = 10;
    APIRET error = ERROR_SEM_NOT_FOUND;
    for (int attempt = 0; attempt < Attempts && error == ERROR_SEM_NOT_FOUND; ++attempt) {
        error = DosCreateEventSem(name, &event, 0, FALSE);
        if (error == ERROR_DUPLICATE_NAME) {
            event = 0;
            error = DosOpenEventSem(name, &event);
        }
    }
    return error == NO_ERROR;
}

void Reply(ControlReply reply) {
    PID controller = 0;
    HQUEUE queue = 0;
    if (DosOpenQueue(&controller, &queue, ControlQueueName) != NO_ERROR)
        return;
    DosWriteQueue(queue, reply, CurrentProgramModule(), nullptr, 0);
    DosCloseQueue(queue);
}

// People pause a trace in order to read it.
void SaveRecords() {
    BeginSoleRecord();
    SyncFromRecord();
    FlushLogFile();
    SyncToRecord();
    EndRecord();
}

void Obey(Request request) {
    const bool pauses = request == Pause;
    // No other record is open while the level changes, so that each is written at one level.
    BeginSoleRecord();
    InformationLevel = pauses ? PausedLevel : savedLevel;
    const ClockReading now = ReadClock();
    LogNote("%s trace at %02u:%02u:%02u.%02u", pauses ? "Pausing" : "Resuming", now.hours,
            now.minutes, now.seconds, now.hundredths);
    EndRecord();
    SaveRecords();
    Reply(pauses ? TracePaused : TraceResumed);
}

// A wait that fails would fail again, so it ends the thread.
Request WaitForRequest() {
    ULONG request = 0;
    APIRET error = NO_ERROR;
    do {
        error = DosWaitMuxWaitSem(controlMuxWait, SEM_INDEFINITE_WAIT, &request);
    } while (error == ERROR_INTERRUPT);
    return error == NO_ERROR ? Request(request) : Quit;
}

bool IsPosted(HEV event) {
    ULONG count = 0;
    return DosQueryEventSem(event, &count) == NO_ERROR && count != 0;
}

// A controller that is slow to reset its semaphore, or is killed before it does, has still asked
// only once. Until the reset only the opposite request counts.
Request WaitForRequestAfter(Request obeyed) {
    const HEV same = obeyed == Pause ? pauseEvent : resumeEvent;
    const HEV opposite = obeyed == Pause ? resumeEvent : pauseEvent;
    while (IsPosted(same)) {
        if (IsPosted(opposite))
            DosSleep(ResetPollMilliseconds);
        else if (DosWaitEventSem(opposite, ResetPollMilliseconds) == NO_ERROR)
            return obeyed == Pause ? Resume : Pause;
    }
    return WaitForRequest();
}

void ControlThread(ULONG) {
    Request request = earlierRequest ? WaitForRequestAfter(*earlierRequest) : WaitForRequest();
    for (; request != Quit; request = WaitForRequestAfter(request))
        Obey(request);
    DosExit(EXIT_THREAD, 0);
}

bool GiveUp(PCSZ action) {
    ReportError(FALSE, "Unable to %s, tracing control disabled", action);
    return false;
}

bool SetUpTraceControl() {
    if (!CreateOrOpen(PauseSemaphoreName, pauseEvent))
        return GiveUp("create/open pause semaphore");
    if (!CreateOrOpen(ResumeSemaphoreName, resumeEvent))
        return GiveUp("create/open resume semaphore");
    if (DosCreateEventSem(nullptr, &quitEvent, DC_SEM_SHARED, FALSE) != NO_ERROR)
        return GiveUp("create quit semaphore");

    const SEMRECORD members[] = {{pauseEvent, Pause}, {resumeEvent, Resume}, {quitEvent, Quit}};
    if (DosCreateMuxWaitSem(nullptr, &controlMuxWait, std::size(members), members,
                            DC_SEM_SHARED | DCMW_WAIT_ANY) != NO_ERROR)
        return GiveUp("create control semaphore");

    if (IsPosted(pauseEvent))
        earlierRequest = Pause;
    else if (IsPosted(resumeEvent))
        earlierRequest = Resume;
    if (DosCreateThread(&controlThreadId, ControlThread, 0, CREATE_READY, ControlStackSize) !=
        NO_ERROR)
        return GiveUp("create control thread");
    return true;
}

} // namespace

// Inside a record, or the new thread could obey a request and have it undone here.
void StartTraceControl() {
    BeginSoleRecord();
    savedLevel = InformationLevel;
    if (SetUpTraceControl() && runtime.options.traceControlFlags & Paused) {
        InformationLevel = PausedLevel;
        LogNote("Tracing initially paused");
    }
    EndRecord();
    SaveRecords();
}

void EndTraceControl() {
    if (quitEvent != 0)
        DosPostEventSem(quitEvent);
}
