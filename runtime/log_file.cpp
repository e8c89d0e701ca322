#include "runtime/log_file.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "common/names.h"
#include "os2/system.h"
#include "runtime/own_files.h"
#include "runtime/reports.h"
#include "runtime/runtime.h"
#include "runtime/state.h"

namespace {

// A block is written when a record ends beyond BlockSize, so only a record that is itself larger
// than a block can fill the buffer and reach the file in pieces. Blocks smaller than this cost the
// system noticeably more time for the same text; larger ones save little more, and slow down
// programs with more busy threads than processors.
constexpr ULONG BlockSize = 0x40000;
char buffer[2 * BlockSize];

// Records that come slowly are written in steps of this much, as they were before blocks grew:
// someone who watches the file as it grows should not wait for a large block of them. Whether they
// come slowly is told by the time that a step took to fill, which costs a look at the clock a step.
constexpr ULONG TrickleStep = 0x8000;
constexpr ULONG TrickleTime = 32; // milliseconds, about a tick of the system's count
ULONG nextStepEnd = TrickleStep;  // in the buffer
ULONG stepStartTime = 0;

OwnFile logFile;
bool isOpen = false;
bool hasFailed = false;
ULONG wrapCount = 0;

using FileOffset = LONGLONG;

// Offsets in the file. The first two change by single stores (see SetOffset), in an order that
// lets DropUnfinishedRecord put everything right from them, wherever the writer was stopped.
FileOffset bufferStart = 0; // of the first byte in the buffer
FileOffset recordStart = 0; // the end of the last finished record
FileOffset savedEnd = 0;    // the end of the last finished record that has been written
FileOffset fileLength = 0;

// Where the records in the buffer end, so that a disk that fills up in the middle of a block
// still gets every record that fits. The buffer is written before this runs out, which only a
// block of records shorter than a level-1 line of a call does sooner than the block is full.
FileOffset recordEnds[BlockSize / 32];
ULONG recordEndCount = 0;

// Without the large-file calls offsets are signed 32-bit values to the system, and a seek or a
// cut past them would fail or hit the start of the file. So a file that has grown past the
// largest is only ever added to.
FileOffset largestOffset = 0x7FFFFFFF;
bool isOversize = false;

void KeepOrder() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Two 32-bit stores could leave half an offset to a thread that was stopped between them. This
// is one instruction, and no x87 one, which would raise an exception that the program left pending.
// Only the file's owner changes the offsets, so the exchange needs no bus lock, which would cost
// more than the rest of a short record's bookkeeping: what it guards against is a stop between
// two instructions of the one thread, not another processor.
void SetOffset(FileOffset& place, FileOffset value) {
    FileOffset seen = place;
    asm volatile("1: cmpxchg8b %0\n\t"
                 "jnz 1b"
                 : "+m"(place), "+A"(seen)
                 : "b"(ULONG(value)), "c"(ULONG(ULONGLONG(value) >> 32))
                 : "cc");
}

ULONG Buffered() {
    return logSink.next - buffer;
}

FileOffset Position() {
    return bufferStart + Buffered();
}

bool Seek(FileOffset offset) {
    FileOffset position = 0;
    return !isOversize && SeekOwnFile(logFile, offset, FILE_BEGIN, position) == NO_ERROR;
}

// For a step that has filled. A clock that cannot be read leaves the steps as they were.
bool IsTrickling() {
    nextStepEnd = Buffered() + TrickleStep;
    ULONG now = 0;
    if (DosQuerySysInfo(QSV_MS_COUNT, QSV_MS_COUNT, &now, sizeof now) != NO_ERROR)
        return true;
    const bool isSlow = now - stepStartTime >= TrickleTime;
    stepStartTime = now;
    return isSlow;
}

// The seek fails on a device, which is written all the same.
void GoOnAtEnd() {
    largestOffset = LargestOwnFileOffset();
    SeekOwnFile(logFile, 0, FILE_END, fileLength);
    isOversize = fileLength > largestOffset;
    SetOffset(bufferStart, fileLength);
    SetOffset(recordStart, fileLength);
    savedEnd = fileLength;
    logSink.next = buffer;
    recordEndCount = 0;
    IsTrickling();
}

bool Truncate(FileOffset length) {
    fileLength = length;
    return !isOversize && ResizeOwnFile(logFile, length) == NO_ERROR;
}

ULONG ReadIntoBuffer(FileOffset offset, ULONG size) {
    ULONG actual = 0;
    size = std::min<ULONG>(size, sizeof buffer);
    return Seek(offset) && ReadOwnFile(logFile, buffer, size, actual) == NO_ERROR ? actual : 0;
}

// The lines that end a run are followed by a blank one, and so the next run starts after it. A
// run that was killed, at a record's end or in the middle of a write, leaves none.
ULONG MissingLineEnds() {
    constexpr FileOffset Tail = 3;
    if (fileLength == 0)
        return 0;
    const FileOffset offset = fileLength - std::min(fileLength, Tail);
    const std::string_view tail(buffer, ReadIntoBuffer(offset, ULONG(fileLength - offset)));
    if (tail.empty())
        return 0; // a device, or a file that cannot be read: nothing to join up with
    if (!tail.ends_with('\n'))
        return 2;
    return tail.ends_with("\n\r\n") || tail.ends_with("\n\n") || tail.size() < Tail ? 0 : 1;
}

// The last record end that lies within the first `written` bytes of the buffer.
FileOffset LastRecordEndWithin(ULONG written) {
    const FileOffset reached = bufferStart + written;
    FileOffset end = savedEnd;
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
bool CopyToStart(FileOffset from, FileOffset length) {
    for (FileOffset done = 0; done < length;) {
        const ULONG size =
            ReadIntoBuffer(from + done, ULONG(std::min<FileOffset>(length - done, sizeof buffer)));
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
    const FileOffset start = recordStart;
    const FileOffset length = Position() - start;
    const bool fits = ULONGLONG(length) <= WrappingLength(runtime.options);
    const bool copies = fits && bufferStart > start;
    if (copies)
        FlushLogFile();
    if (hasFailed)
        return;

    recordEndCount = 0;
    KeepOrder();
    SetOffset(recordStart, 0);
    KeepOrder();
    // Only now: a changed count with a start other than 0 tells of a finished wrap (KeptEnd).
    ++wrapCount;
    SetOffset(bufferStart, 0);
    KeepOrder();

    const FileOffset moved = copies ? length : 0;
    if (!CopyToStart(start, moved))
        GiveUpWrapping("Unable to initialize log file wrapping");
    if (!Truncate(std::max(start, moved)) || !Seek(moved))
        GiveUpWrapping("Unable to wrap log file");
    SetOffset(bufferStart, moved);
    savedEnd = fileLength;
    if (!fits) {
        // A note, written here because the record's own sink is not the file's.
        logSink.next = buffer;
        Print(logSink,
              "\n< %s: API entry/exit information lost because length (%ld) greater than log "
              "file wrapping length >\n",
              ApplicationName, LONG(length));
    }
}

} // namespace

constinit Sink logSink{.next = buffer,
                       .end = std::end(buffer),
                       .drain = [](Sink&) { FlushLogFile(); },
                       .textMode = true};

void OpenLogFile() {
    const ULONG ifExists = WrappingLength(runtime.options) ? OPEN_ACTION_REPLACE_IF_EXISTS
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
    isOversize |= Position() > largestOffset;
    KeepOrder();
    SetOffset(bufferStart, Position());
    KeepOrder();
    logSink.next = buffer;
    recordEndCount = 0;
    nextStepEnd = TrickleStep;
    savedEnd = recordStart;
    if (!hasFailed)
        fileLength = std::max(fileLength, bufferStart);
}

void KeepLogText() {
    KeepOrder();
    SetOffset(recordStart, Position());
    KeepOrder();
    if (recordEndCount < std::size(recordEnds))
        recordEnds[recordEndCount++] = recordStart;
}

void FinishLogRecord() {
    const ULONGLONG limit = WrappingLength(runtime.options);
    if (limit != 0 && ULONGLONG(Position()) >= limit && Position() > recordStart && isOpen)
        Wrap();
    KeepLogText();
    if (limit != 0 || Buffered() >= BlockSize || recordEndCount == std::size(recordEnds) ||
        (Buffered() >= nextStepEnd && IsTrickling()))
        FlushLogFile();
}

void DropUnfinishedRecord() {
    if (recordStart < bufferStart) {
        // A start of 0 means that the thread was stopped in Wrap, with the file still whole.
        if (recordStart != 0 && !hasFailed)
            Truncate(recordStart);
        SetOffset(bufferStart, recordStart);
    }
    logSink.next = buffer + (recordStart - bufferStart);

    // A write may have gone through without being noted. It is simply made again.
    Seek(bufferStart);
}

void DropUnfinishedLine() {
    const size_t lastLineEnd = std::string_view(buffer, Buffered()).rfind('\n');
    if (lastLineEnd != std::string_view::npos)
        SetOffset(recordStart, std::max<FileOffset>(recordStart, bufferStart + lastLineEnd + 1));
    DropUnfinishedRecord();
}

bool IsInMidLine() {
    return Buffered() != 0 && logSink.next[-1] != '\n';
}

LONGLONG LogFileLength() {
    return hasFailed ? fileLength : std::max(fileLength, Position());
}

ULONG WrapCount() {
    return wrapCount;
}

KeptEnd KeptTextEnd() {
    return {recordStart, wrapCount};
}

bool HasKeptTextSince(const KeptEnd& before) {
    return recordStart != 0 && (recordStart != before.offset || wrapCount != before.wrapCount);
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
