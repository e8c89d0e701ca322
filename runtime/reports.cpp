#include "runtime/reports.h"

#include "common/names.h"
#include "os2/lib/start.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/system.h"
#include "runtime/clock.h"
#include "runtime/own_files.h"
#include "runtime/runtime.h"
#include "runtime/state.h"

namespace {

constexpr PCSZ RuntimeMessageTable[] = {
    "%s.DLL version (%1d.%02d.%02d) does not match VARNOKRT.DLL version (%1d.%02d.%02d)",
    "Unable to load %s.DLL",
    "Unable to obtain %2d-bit OS/2 %1d.%02d procedure address (%s.%d)",
    "Too many outstanding DosFindFirst calls: %d",
};
static_assert(std::size(RuntimeMessageTable) == TooManyFindFirst + 1);

char ErrorFileName[] = "C:\\VARNOK.ERR";

// Too much for the stack of a 16-bit program. A message may hold a path and an entry a file name.
struct ReportSpace {
    char messageBuffer[2 * CCHMAXPATH];
    char output[4 * CCHMAXPATH];
};

// One write after the seek, so that the entries of two processes do not mix. The entry fits in
// the buffer; the rest of an overlong one is dropped.
void AppendEntry(BOOL fatal, ReportSpace& space) {
    OwnFile handle;
    if (OpenOwnFile(ErrorFileName, handle, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                    OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY) != NO_ERROR)
        return;
    Sink file{.next = space.output, .end = std::end(space.output), .textMode = true};

    Print(file, "%s ", ApplicationName);
    const bool isNamed = runtime.executablePath[0] != '\0';
    if (isNamed)
        Print(file, "process %s ", FileNamePart(runtime.executablePath));
    if (runtime.processId != 0)
        Print(file, isNamed ? "(PID %04lX) " : "PID %04lX ", runtime.processId);

    const ClockReading now = ReadClock();
    Print(file, "%s at %02u:%02u:%02u.%02u on %02u/%02u/%u:\n  %s\n", fatal ? "error" : "warning",
          now.hours, now.minutes, now.seconds, now.hundredths, now.month, now.day, now.year,
          space.messageBuffer);

    // There is nowhere left to report a failure, but half an entry would spoil the next one too.
    LONGLONG end = 0;
    ULONG written = 0;
    const ULONG size = file.next - space.output;
    const bool isAtEnd = SeekOwnFile(handle, 0, FILE_END, end) == NO_ERROR;
    if ((WriteOwnFile(handle, space.output, size, written) != NO_ERROR || written != size) &&
        isAtEnd)
        ResizeOwnFile(handle, end);
    CloseOwnFile(handle);
}

void Report(BOOL fatal, PCSZ format, va_list arguments) {
    static ReportSpace lastResort;
    void* const memory = AllocateOutOfTheWay(sizeof(ReportSpace));
    const bool isAllocated = memory != nullptr;
    ReportSpace& space = isAllocated ? *static_cast<ReportSpace*>(memory) : lastResort;

    FormatList(space.messageBuffer, sizeof space.messageBuffer, format, arguments);
    AppendEntry(fatal, space);
    TextFile output = TextFileOver(StandardOutput, space.output);
    Print(output, "\n%s: %s\n", ApplicationName, space.messageBuffer);
    Flush(output);

    if (isAllocated)
        DosFreeMem(memory);
    if (fatal)
        DosExit(EXIT_PROCESS, 1);
}

} // namespace

void LocateErrorFile() {
    ULONG drive = 0;
    if (DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, &drive, sizeof drive) == NO_ERROR)
        ErrorFileName[0] = 'A' - 1 + drive;
}

void ReportError(BOOL fatal, PCSZ format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Report(fatal, format, arguments);
    va_end(arguments);
}

void ReportMessage(BOOL fatal, RuntimeMessage message, ...) {
    va_list arguments;
    va_start(arguments, message);
    Report(fatal, RuntimeMessageTable[message], arguments);
    va_end(arguments);
}
