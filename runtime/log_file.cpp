#include "runtime/log_file.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "common/names.h"
#include "runtime/own_files.h"
#include "runtime/reports.h"
#include "runtime/runtime.h"
#include "runtime/state.h"

namespace {

// A block is written when a record ends beyond BlockSize, so only a record that is itself larger
// than a block can fill the buffer and reach the file in pieces.
constexpr ULONG BlockSize = 0x8000;
char buffer[2 * BlockSize];

OwnFile logFile;
bool isOpen = false;
bool hasFailed = false;
ULONG wrapCount = 0;

// Offsets in the file. The first two change by single stores, in an order that lets
// DropUnfinishedRecord put everything right from them, wherever the writer was stopped.
ULONG bufferStart = 0; // of the first byte in the buffer
ULONG recordStart = 0; // the end of the last finished record
ULONG savedEnd = 0;    // the end of the last finished record that has been written
ULONG fileLength = 0;

// Where the records in the buffer end, so that a disk that fills up in the middle of a block
// still gets every record that fits. The buffer is written before this runs out.
ULONG recordEnds[1024];
ULONG recordEndCount = 0;

// Offsets are signed to the system, and ours wrap round at 4 GB, where a seek or a cut would hit
// the start of the file. So a file that has grown past this is only ever added to.
constexpr ULONG LargestOffset = 0x7FFFFFFF;
bool isOversize = false;

void KeepOrder() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

ULONG Buffered() {
    return logSink.next - buffer;
}

ULONG Position() {
    return bufferStart + Buffered();
}

bool Seek(ULONG offset) {
    ULONG position = 0;
    return !isOversize && SeekOwnFile(logFile, offset, FILE_BEGIN, position) == NO_ERROR;
}

// The seek fails on a device, which is written all the same.
void GoOnAtEnd() {
    SeekOwnFile(logFile, 0, FILE_END, fileLength);
    isOversize = fileLength > LargestOffset;
    bufferStart = recordStart = savedEnd = fileLength;
    logSink.next = buffer;
    recordEndCount = 0;
}

bool Truncate(ULONG length) {
    fileLength = length;
    return !isOversize && ResizeOwnFile(logFile, length) == NO_ERROR;
}

ULONG ReadIntoBuffer(ULONG offset, ULONG size) {
    ULONG actual = 0;
    size = std::min<ULONG>(size, sizeof buffer);
    return Seek(offset) && ReadOwnFile(logFile, buffer, size, actual) == NO_ERROR ? actual : 0;
}

// The lines that end a run are followed by a blank one, and so the next run starts after it. A
// run that was killed, at a record's end or in the middle of a write, leaves none.
ULONG MissingLineEnds() {
    constexpr ULONG Tail = 3;
    if (fileLength == 0)
        return 0;
    const ULONG offset = fileLength - std::min(fileLength, Tail);
    const std::string_view tail(buffer, ReadIntoBuffer(offset, fileLength - offset));
    if (tail.empty())
        return 0; // a device, or a file that cannot be read: nothing to join up with
    if (!tail.ends_with('\n'))
        return 2;
    return tail.ends_with("\n\r\n") || tail.ends_with("\n\n") || tail.size() < Tail ? 0 : 1;
}

// The last record end that lies within the first `written` bytes of the buffer.
ULONG LastRecordEndWithin(ULONG written) {
    const ULONG reached = bufferStart + written;
    ULONG end = savedEnd;
    for (ULONG index = 0; index < recordEndCount && recordEnds[index] <= reached; ++index)
        end = std::max(end, recordEnds[index]);
    return end;
}

// After a failure nothing more is written: a trace that ends early misleads less than one with
// holes in it. A full disk takes what fits, up to the end of a record.
void Save(ULONG size) {
    if (!isOpen || hasFailed || size == 0)
        return;
    ULONG written = 0;
    const APIRET error = WriteOwnFile(logFile, buffer, size, written);
    if (error == NO_ERROR && written == size)
        return;
    hasFailed = true;
    savedEnd = LastRecordEndWithin(error == NO_ERROR ? std::min(written, size) : 0);
    Truncate(savedEnd);
    ReportError(FALSE, "Unable to write log file: %s", runtime.logPath);
}

// For a record whose first pieces are in the file already. Copying towards the start is safe even
// where the two places overlap.
bool CopyToStart(ULONG from, ULONG length) {
    for (ULONG done = 0; done < length;) {
        const ULONG size = ReadIntoBuffer(from + done, length - done);
        if (size == 0 || !Seek(done))
            return false;
        Save(size);
        done += size;
    }
    return true;
}

// The closing lines are still to come.
[[noreturn]] void GiveUpWrapping(PCSZ message) {
    --wrapCount;
    GoOnAtEnd();
    ReportFatalError("%s", message);
}

// Cuts the file where the last record starts, and moves that record to the front.
void Wrap() {
    const ULONG start = recordStart;
    const ULONG length = Position() - start;
    const bool fits = length <= runtime.options.fileWrappingLength;
    const bool copies = fits && bufferStart > start;
    if (copies)
        FlushLogFile();
    if (hasFailed)
        return;

    ++wrapCount;
    recordEndCount = 0;
    KeepOrder();
    recordStart = 0;
    KeepOrder();
    bufferStart = 0;
    KeepOrder();

    const ULONG moved = copies ? length : 0;
    if (!CopyToStart(start, moved))
        GiveUpWrapping("Unable to initialize log file wrapping");
    if (!Truncate(std::max(start, moved)) || !Seek(moved))
        GiveUpWrapping("Unable to wrap log file");
    bufferStart = moved;
    savedEnd = fileLength;
    if (!fits) {
        // A note, written here because the record's own sink is not the file's.
        logSink.next = buffer;
        Print(logSink,
              "\n< %s: API entry/exit information lost because length (%ld) greater than log "
              "file wrapping length >\n",
              ApplicationName, length);
    }
}

} // namespace

constinit Sink logSink{.next = buffer,
                       .end = std::end(buffer),
                       .drain = [](Sink&) { FlushLogFile(); },
                       .textMode = true};

void OpenLogFile() {
    const ULONG ifExists = runtime.options.fileWrappingLength ? OPEN_ACTION_REPLACE_IF_EXISTS
                                                              : OPEN_ACTION_OPEN_IF_EXISTS;
    if (OpenOwnFile(runtime.logPath, logFile, OPEN_ACTION_CREATE_IF_NEW | ifExists,
                    OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE) !=
        NO_ERROR)
        ReportFatalError("Unable to open log file: %s", runtime.logPath);
    isOpen = true;
    GoOnAtEnd();
    const ULONG missing = MissingLineEnds();
    GoOnAtEnd();
    for (ULONG count = 0; count < missing; ++count)
        Put(logSink, "\n");
}

void AppendToLog(const char* text, ULONG length) {
    while (length != 0) {
        if (logSink.next == logSink.end)
            FlushLogFile();
        const ULONG size = std::min<ULONG>(length, logSink.end - logSink.next);
        std::memcpy(logSink.next, text, size);
        logSink.next += size;
        text += size;
        length -= size;
    }
}

bool IsLogFileOpen() {
    return isOpen;
}

void CloseLogFile() {
    FlushLogFile();
    isOpen = false;
    CloseOwnFile(logFile);
}

void FlushLogFile() {
    Save(Buffered());
    isOversize |= Position() > LargestOffset;
    KeepOrder();
    bufferStart = Position();
    KeepOrder();
    logSink.next = buffer;
    recordEndCount = 0;
    savedEnd = recordStart;
    if (!hasFailed)
        fileLength = std::max(fileLength, bufferStart);
}

void KeepLogText() {
    KeepOrder();
    recordStart = Position();
    KeepOrder();
    if (recordEndCount < std::size(recordEnds))
        recordEnds[recordEndCount++] = recordStart;
}

void FinishLogRecord() {
    const ULONG limit = runtime.options.fileWrappingLength;
    if (limit != 0 && Position() >= limit && Position() > recordStart && isOpen)
        Wrap();
    KeepLogText();
    if (limit != 0 || Buffered() >= BlockSize || recordEndCount == std::size(recordEnds))
        FlushLogFile();
}

void DropUnfinishedRecord() {
    if (LONG(recordStart - bufferStart) < 0) {
        // A start of 0 means that the thread was stopped in Wrap, with the file still whole.
        if (recordStart != 0 && !hasFailed)
            Truncate(recordStart);
        bufferStart = recordStart;
    }
    logSink.next = buffer + (recordStart - bufferStart);

    // A write may have gone through without being noted. It is simply made again.
    Seek(bufferStart);
}

void DropUnfinishedLine() {
    const size_t lastLineEnd = std::string_view(buffer, Buffered()).rfind('\n');
    if (lastLineEnd != std::string_view::npos)
        recordStart = std::max(recordStart, bufferStart + lastLineEnd + 1);
    DropUnfinishedRecord();
}

bool IsInMidLine() {
    return Buffered() != 0 && logSink.next[-1] != '\n';
}

ULONG LogFileLength() {
    return hasFailed ? fileLength : std::max(fileLength, Position());
}

ULONG WrapCount() {
    return wrapCount;
}

void BlankStaleLine() {
    FlushLogFile();
    const std::string_view stale(buffer, ReadIntoBuffer(bufferStart, sizeof buffer));
    if (stale.empty() || !Seek(bufferStart))
        return;

    // A line end takes two bytes. Where only its second is left, the next line goes as well.
    const size_t lineFeed = std::min(stale.find('\n', 1), stale.size() - 1);
    PutRepeated(logSink, ' ', int(lineFeed) - 1);
    Put(logSink, "\n");
}
