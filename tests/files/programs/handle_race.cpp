// HRACE: threads write to one handle while the main thread keeps putting another file under it,
// and at last closes it. Every write must write all its bytes until the close, and then find the
// handle closed. A file freed under a write would show as a failing write, or as bytes in the file
// that the main thread opens in between, which may get the freed file's host descriptor.
//
// HRACE PIPE: the main thread closes the write end of a pipe while another thread waits in a write
// to it, and then reads: the write ends whole, and the end closes after it, so that the reader
// comes to the end of the pipe rather than wait for ever.
//
// HRACE HANDLER: the same, but the close comes from thread 1's handler of a signal that came while
// thread 1 waited in that write, and after the handler's own write to another file: two calls of
// one thread that use files at once.
#include <atomic>
#include <cstring>
#include <vector>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/files.h"
#include "os2/pipes.h"
#include "os2/process.h"

namespace {

constexpr int Writers = 4;
constexpr int Replacements = 3000;
constexpr ULONG StackSize = 0x8000;

HFILE shared;
std::atomic<bool> isClosing;
std::atomic<int> failures;

APIRET Open(PCSZ name, HFILE& file, ULONG flags) {
    ULONG action = 0;
    return DosOpen(name, &file, &action, 0, FILE_NORMAL, flags,
                   OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr);
}

void Write(ULONG) {
    for (ULONG written = 0;; written = 0) {
        const APIRET error = DosWrite(shared, "0123456789abcdef", 16, &written);
        if (error == ERROR_INVALID_HANDLE && isClosing)
            return;
        if (error != NO_ERROR || written != 16) {
            ++failures;
            return;
        }
    }
}

constexpr ULONG PipeWrite = 1 << 20; // far more than the pipe holds
constexpr ULONG WriterStart = 200;   // milliseconds, for the writer to be waiting in its write
std::atomic<APIRET> pipeWriteResult = ~0u;
std::atomic<ULONG> pipeWritten;

void WriteLong(ULONG) {
    static std::vector<char> bytes(PipeWrite, 'x');
    ULONG written = 0;
    pipeWriteResult = DosWrite(shared, bytes.data(), bytes.size(), &written);
    pipeWritten = written;
}

int CloseUnderWaitingWrite() {
    HFILE readEnd = 0;
    TID writer = 0;
    if (DosCreatePipe(&readEnd, &shared, 0) != NO_ERROR ||
        DosCreateThread(&writer, WriteLong, 0, 0, StackSize) != NO_ERROR)
        return 2;
    DosSleep(WriterStart);
    if (DosClose(shared) != NO_ERROR)
        return 2;
    static char buffer[0x10000];
    ULONG total = 0;
    for (ULONG count = 1; count != 0; total += count)
        if (DosRead(readEnd, buffer, sizeof buffer, &count) != NO_ERROR)
            return 3;
    DosWaitThread(&writer, DCWW_WAIT);
    return pipeWriteResult == NO_ERROR && pipeWritten == PipeWrite && total == PipeWrite ? 0 : 1;
}

constexpr ULONG Replace = OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;

HFILE other;
std::atomic<bool> isHandled;
std::atomic<ULONG> pipeRead;

ULONG CloseFromHandler(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                       PVOID) {
    if (report->ExceptionNum != XCPT_SIGNAL)
        return XCPT_CONTINUE_SEARCH;
    ULONG written = 0;
    if (DosWrite(other, "handled", 7, &written) != NO_ERROR || DosClose(shared) != NO_ERROR)
        ++failures;
    isHandled = true;
    return XCPT_CONTINUE_EXECUTION;
}

void SignalThenRead(ULONG readEnd) {
    PIB* process = nullptr;
    DosGetInfoBlocks(nullptr, &process);
    DosSleep(WriterStart);
    // Without the signal, the close from here lets the test end all the same.
    if (DosSendSignalException(process->pib_ulpid, XCPT_SIGNAL_INTR) != NO_ERROR) {
        ++failures;
        DosClose(shared);
    }
    while (!isHandled && failures == 0)
        DosSleep(1);
    static char buffer[0x10000];
    ULONG total = 0;
    for (ULONG count = 1; count != 0; total += count)
        if (DosRead(readEnd, buffer, sizeof buffer, &count) != NO_ERROR) {
            ++failures;
            return;
        }
    pipeRead = total;
}

int CloseFromHandlerUnderWrite() {
    HFILE readEnd = 0;
    TID reader = 0;
    if (DosCreatePipe(&readEnd, &shared, 0) != NO_ERROR ||
        Open("OTHER", other, Replace) != NO_ERROR)
        return 2;
    EXCEPTIONREGISTRATIONRECORD registration{nullptr, CloseFromHandler};
    ULONG times = 0;
    if (DosSetExceptionHandler(&registration) != NO_ERROR ||
        DosSetSignalExceptionFocus(TRUE, &times) != NO_ERROR ||
        DosCreateThread(&reader, SignalThenRead, readEnd, 0, StackSize) != NO_ERROR)
        return 2;
    static std::vector<char> bytes(PipeWrite, 'x');
    ULONG written = 0;
    const APIRET result = DosWrite(shared, bytes.data(), bytes.size(), &written);
    DosWaitThread(&reader, DCWW_WAIT);
    DosUnsetExceptionHandler(&registration);
    return result == NO_ERROR && written == PipeWrite && pipeRead == PipeWrite && isHandled &&
                   failures == 0
               ? 0
               : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "PIPE") == 0)
        return CloseUnderWaitingWrite();
    if (argc > 1 && std::strcmp(argv[1], "HANDLER") == 0)
        return CloseFromHandlerUnderWrite();
    constexpr ULONG Keep = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
    if (Open("TARGET.0", shared, Replace) != NO_ERROR)
        return 2;
    TID writers[Writers];
    for (TID& thread : writers)
        if (DosCreateThread(&thread, Write, 0, 0, StackSize) != NO_ERROR)
            return 2;

    for (int round = 0; round < Replacements && failures == 0; ++round) {
        HFILE next = 0;
        HFILE unrelated = 0;
        if (Open(round % 2 ? "TARGET.0" : "TARGET.1", next, Replace) != NO_ERROR ||
            DosDupHandle(next, &shared) != NO_ERROR || DosClose(next) != NO_ERROR ||
            Open("UNRELATED", unrelated, Keep) != NO_ERROR || DosClose(unrelated) != NO_ERROR)
            return 2;
    }
    isClosing = true;
    if (DosClose(shared) != NO_ERROR)
        return 2;
    for (TID& thread : writers)
        DosWaitThread(&thread, DCWW_WAIT);
    return failures == 0 ? 0 : 1;
}
