// The start and the end of a traced process.
#include "common/names.h"
#include "os2/lib/start.h"
#include "os2/pm.h"
#include "os2/process.h"
#include "runtime/clock.h"
#include "runtime/control.h"
#include "runtime/log_naming.h"
#include "runtime/log_text.h"
#include "runtime/monitor.h"
#include "runtime/records.h"
#include "runtime/reports.h"
#include "runtime/runtime.h"
#include "runtime/thread_record.h"

ULONG DosGroupMask;
ULONG GpiGroupMask;
ULONG WinGroupMask;
ULONG TraceFlags;
ULONG InformationLevel;
ULONG OsLevel;
ULONG RuntimeVersion = ProductVersion;

constinit RuntimeState runtime;

namespace {

enum LoaderFlag : ULONG { Initialise, Terminate };

constexpr ULONG FirstLevelWithModuleLookup = 0x20A;
constexpr ULONG QueryModFromEipOrdinal = 360;

ClockReading startTime;

void IdentifyProcess() {
    TIB* thread = nullptr;
    PIB* process = nullptr;
    if (DosGetInfoBlocks(&thread, &process) != NO_ERROR || process->pib_ulpid == 0)
        ReportFatalError("Unable to obtain process identifier");
    runtime.processId = process->pib_ulpid;
    runtime.programModule = process->pib_hmte;
}

void ReadOptions() {
    TraceOptions& options = runtime.options;
    if (!ReadCustomization(options))
        ReportFatalError("Unable to obtain trace customization options");
    if (!ReadOption(ControlFlagsOption, options))
        ReportFatalError("Unable to obtain trace control option");
    DosGroupMask = options.dosGroupMask;
    GpiGroupMask = options.gpiGroupMask;
    WinGroupMask = options.winGroupMask;
    TraceFlags = options.traceFlags;
    InformationLevel = options.informationLevel;
}

void FindExecutable() {
    char* const path = runtime.executablePath;
    if (DosQueryModuleName(CurrentProgramModule(), CCHMAXPATH, path) != NO_ERROR || path[1] != ':')
        ReportFatalError("Unable to obtain executable file name");
}

void IdentifySystem() {
    struct {
        ULONG major; // in tenths
        ULONG minor;
    } version{};
    if (DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, &version, sizeof version) == NO_ERROR)
        OsLevel = version.major / 10 * 256 + version.minor;

    // Importing the entry would keep the runtime from loading where it is missing.
    HMODULE system = 0;
    PFN entry = nullptr;
    if (OsLevel >= FirstLevelWithModuleLookup &&
        DosLoadModule(nullptr, 0, "DOSCALLS", &system) == NO_ERROR &&
        DosQueryProcAddr(system, QueryModFromEipOrdinal, nullptr, &entry) == NO_ERROR)
        runtime.queryModFromEip = reinterpret_cast<decltype(runtime.queryModFromEip)>(entry);
}

void WriteProcessLine(PCSZ event, const ClockReading& time) {
    PrintPlain("%s (%04lX) %s at ", FileNamePart(runtime.executablePath), runtime.processId, event);
    Write(TimeOfDay{time});
    PrintPlain(" on %02u/%02u/%04u\n", time.month, time.day, time.year);
}

void WriteOpeningLines() {
    TraceOptions options = runtime.options;
    options.informationLevel = InformationLevel;
    PrintPlain("%s Version %1d.%02d.%02d (%s), OS/2 Version %1ld.%02ld\n", ProductName,
               MajorVersionOf(ProductVersion), MinorVersionOf(ProductVersion),
               RevisionOf(ProductVersion), BuildDate, OsLevel / 256, OsLevel % 256);
    PrintPlain("%s\n", ProductNotice);
    PrintPlain("\n%s Customization Options:\n %s\n\n", ProductName, OptionLine(options).c_str());
    WriteProcessLine("starting", startTime);
}

void WriteClosingLines() {
    const ClockReading stopTime = ReadClock();
    PrintPlain("\n");
    WriteProcessLine("stopping", stopTime);
    PrintPlain("\n");
    if (const ULONG count = WrapCount()) {
        WriteOpeningLines();
        LogNote("Trace information lost due to log file wrapping %ld time%s", count,
                count < 2 ? "" : "s");
        SyncFromRecord();
        BlankStaleLine();
        SyncToRecord();
    }
}

void Start() {
    StartLibrary();
    LocateErrorFile();
    IdentifyProcess();
    ReadOptions();
    FindExecutable();
    ChooseLogFile();
    AnnounceToMonitor();
    WinGetLastError(NULLHANDLE); // an absent profile key left one, which is none of the program's
    SetUpRecords();
    OpenLogFile();
    IdentifySystem();

    startTime = ReadClock();
    BeginSoleRecord();
    WriteOpeningLines();
    EndSoleLines();
    if (TraceFlags & TracingControl)
        StartTraceControl();
}

// Also runs after a fatal report at any step of Start.
void Stop() {
    EndTraceControl();
    if (IsLogFileOpen()) {
        CloseAllRecords();
        BeginSoleRecord();
        WriteClosingLines();
        EndSoleLines();
        CloseLogFile();
    }
    // Libraries that end after this one may still make traced calls.
    InformationLevel = PausedLevel;
    CloseLogMutex();
    StopLibrary();
}

} // namespace

extern "C" ULONG TraceInitTerm(HMODULE, ULONG flag) {
    if (flag == Initialise)
        Start();
    else if (flag == Terminate)
        Stop();
    return TRUE;
}

void Reserved227() {}
void Reserved279() {}
void Reserved280() {}
