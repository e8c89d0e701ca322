#include "runtime/monitor.h"

#include <algorithm>
#include <cstring>

#include "common/notices.h"
#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/shared_memory.h"
#include "runtime/log_file.h"
#include "runtime/reports.h"
#include "runtime/state.h"

HQUEUE monitorQueue = 0;

namespace {

ULONG exitCount = 0;
LONGLONG lastReportedLength = 0;

void StopMonitoring() {
    if (IsMonitored())
        DosCloseQueue(monitorQueue);
    monitorQueue = 0;
}

void SendMonitorRequest(MonitorRequest request, ULONG length, PVOID data) {
    if (DosWriteQueue(monitorQueue, request, length, data, 0) == ERROR_QUE_INVALID_HANDLE)
        StopMonitoring();
}

void SendNumber(MonitorRequest request, ULONG number) {
    SendMonitorRequest(request, sizeof number, reinterpret_cast<PVOID>(number));
}

void MonitorExitRoutine(ULONG) {
    if (IsMonitored())
        SendMonitorRequest(ProcessEnded, 0, nullptr);
    StopMonitoring();
    DosExitList(EXLST_EXIT, nullptr);
}

MonitorStartBlock* AllocateBlockFor(PID monitor) {
    PVOID block = nullptr;
    if (DosAllocSharedMem(&block, nullptr, sizeof(MonitorStartBlock),
                          PAG_COMMIT | PAG_READ | PAG_WRITE | OBJ_GIVEABLE | OBJ_TILE) != NO_ERROR)
        return nullptr;
    if (DosGiveSharedMem(block, monitor, PAG_READ | PAG_WRITE) != NO_ERROR) {
        DosFreeMem(block);
        return nullptr;
    }
    return static_cast<MonitorStartBlock*>(block);
}

// Leaves 0 in the option, and returns `offFlag`, if its notice is not wanted.
ULONG ReadInterval(const Option& option, ULONG offFlag) {
    ULONG& interval = runtime.options.*option.field;
    if (!ReadOption(option, runtime.options))
        interval = 0;
    return interval == 0 ? offFlag : 0;
}

} // namespace

void AnnounceToMonitor() {
    PID monitor = 0;
    HQUEUE queue = 0;
    if (DosOpenQueue(&monitor, &queue, MonitorQueueName) != NO_ERROR)
        return;
    monitorQueue = queue;

    MonitorStartBlock* const block = DosExitList(EXLST_ADD, MonitorExitRoutine) == NO_ERROR
                                         ? AllocateBlockFor(monitor)
                                         : nullptr;
    if (!block) {
        ReportError(FALSE, "Unable to initialize trace monitoring, monitoring disabled");
        StopMonitoring();
        return;
    }
    block->monitorFlags = ReadInterval(ApiCountOption, NoApiCount);
    block->monitorFlags |= ReadInterval(FileLengthOption, NoFileLength);
    std::strcpy(block->executablePath, runtime.executablePath);
    std::strcpy(block->logPath, runtime.logPath);
    SendMonitorRequest(ProcessStarted, sizeof *block, block);
    DosFreeMem(block);
}

void CountExit() {
    const ULONG interval = runtime.options.numberApisMonitoring;
    if (interval != 0 && ++exitCount % interval == 0)
        SendNumber(ApiCount, exitCount);
}

void ReportFileLength() {
    // The difference is unsigned, so a file that wrapping made shorter is reported too.
    const ULONG interval = runtime.options.fileLengthMonitoring;
    if (interval == 0 || ULONGLONG(LogFileLength() - lastReportedLength) < interval)
        return;
    FlushLogFile();
    lastReportedLength = LogFileLength();
    // The notice holds 32 bits; past them the watcher sees the largest length that it can.
    SendNumber(FileLength, ULONG(std::min<LONGLONG>(lastReportedLength, ~ULONG(0))));
}
