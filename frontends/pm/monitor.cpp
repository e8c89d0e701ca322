#include "frontends/pm/monitor.h"

#include <utility>

#include "frontends/pm/messages.h"
#include "frontends/pm/monitor_view.h"
#include "frontends/pm/threads.h"
#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/queues.h"

namespace {

// The main thread changes these only while there is no monitor thread.
HQUEUE queue;
HEV readerEnded;

// Any process can write to the queue, so the address may be anything.
void TakeStartBlock(PID process, PVOID block) {
    ULONG size = sizeof(MonitorStartBlock), flags = 0;
    constexpr ULONG Needed = PAG_BASE | PAG_SHARED | PAG_COMMIT | PAG_READ;
    if (DosQueryMem(block, &size, &flags) != NO_ERROR || size < sizeof(MonitorStartBlock) ||
        (flags & Needed) != Needed)
        return;
    if (!AddMonitorEntry(process, *static_cast<const MonitorStartBlock*>(block)))
        ReportPmFatalError("Unable to allocate memory for trace monitor information");
    DosFreeMem(block);
}

// False when there will be no more.
bool ReadNotice() {
    REQUESTDATA request{};
    ULONG length = 0;
    PVOID data = nullptr;
    BYTE priority = 0;
    if (DosReadQueue(queue, &request, &length, &data, 0, DCWW_WAIT, &priority, NULLHANDLE) !=
        NO_ERROR)
        return false;

    const auto kind = MonitorRequest(request.ulData);
    if (kind == ProcessStarted)
        TakeStartBlock(request.pid, data);
    else if (kind == ApiCount || kind == FileLength)
        UpdateMonitorEntry(request.pid, kind, LONGFROMMP(data));
    else if (kind == ProcessEnded)
        RemoveMonitorEntry(request.pid);
    return kind != StopMonitor;
}

void CleanUpMonitor(Thread&) {
    ClearMonitorView();
    DosPostEventSem(readerEnded);
}

void MonitorThread(ULONG) {
    Thread thread("Fatal exception", CleanUpMonitor);
    thread.anchor = WinInitialize(0);
    if (!thread.anchor)
        return;
    CreateMessageQueue(thread, "trace monitor thread");
    while (ReadNotice()) {
    }
}

bool StartReader() {
    ULONG posts = 0;
    if (!readerEnded && DosCreateEventSem(nullptr, &readerEnded, 0, FALSE) != NO_ERROR)
        return false;
    DosResetEventSem(readerEnded, &posts);
    return StartThread(MonitorThread);
}

void StartMonitoring() {
    if (DosCreateQueue(&queue, QUE_FIFO, MonitorQueueName) != NO_ERROR) {
        queue = NULLHANDLE;
        ReportMessageBox(MB_ERROR,
                         "Unable to create trace monitor queue, trace monitoring disabled");
    } else if (!StartReader()) {
        DosCloseQueue(std::exchange(queue, NULLHANDLE));
        ReportMessageBox(MB_ERROR,
                         "Unable to create trace monitor thread, trace monitoring disabled");
    }
}

// Waiting for the reader lets it free the blocks that are still queued, and keeps it from reading
// the next queue. Where it cannot be told, closing the queue makes its read fail.
void StopMonitoring() {
    const bool told = DosWriteQueue(queue, StopMonitor, 0, nullptr, 0) == NO_ERROR;
    if (!told)
        DosCloseQueue(queue);
    while (DosWaitEventSem(readerEnded, SEM_INDEFINITE_WAIT) == ERROR_INTERRUPT) {
    }
    if (told)
        DosCloseQueue(queue);
    queue = NULLHANDLE;
}

} // namespace

bool SwitchMonitoring() {
    if (queue)
        StopMonitoring();
    else
        StartMonitoring();
    return queue != NULLHANDLE;
}
