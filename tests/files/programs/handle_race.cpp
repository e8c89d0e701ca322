// HRACE: threads write to one handle while the main thread keeps putting another file under it,
// and at last closes it. Every write must write all its bytes until the close, and then find the
// handle closed. A file freed under a write would show as a failing write, or as bytes in the file
// that the main thread opens in between, which may get the freed file's host descriptor.
//
// HRACE PIPE: the main thread closes the write end of a pipe while another thread waits in a write
// to it, and then reads: the write ends whole, and the end closes after it, so that the reader
// comes to the end of the pipe rather than wait for ever.
#include <atomic>
#include <cstring>
#include <vector>

#include "os2/errors.h"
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

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "PIPE") == 0)
        return CloseUnderWaitingWrite();
    constexpr ULONG Replace = OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW;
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
