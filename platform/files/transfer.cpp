// Reading, writing and positioning.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <limits>

#include "os2/files16.h"
#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/files/console_output.h"
#include "platform/files/handles.h"
#include "platform/files/host_errors.h"
#include "platform/files/sharing.h"
#include "platform/keyboard/keyboard.h"
#include "platform/pipes/named_pipes.h"
#include "platform/screen/screen.h"
#include "platform/system/code_page.h"

namespace {

// Makes a host read or write, however long it has to wait; a failure is the error number negated.
// A stream inherited from the shell may be a non-blocking one.
template <class Call>
ssize_t Transfer(int descriptor, short readiness, Call call) {
    // Encloses the polling as well as the call, since either may wait without a limit.
    const BlockingRegion blocking;
    for (;;) {
        // Zero is returned like any other count: for a read it means the end of the file.
        if (const ssize_t count = call(); count >= 0)
            return count;
        // A non-blocking stream answers EAGAIN at once, so poll sleeps until it is ready. Its own
        // result can be ignored: the next turn repeats the call, which reports what is wrong, if
        // anything.
        if (errno == EAGAIN) {
            pollfd wanted{descriptor, readiness, 0};
            poll(&wanted, 1, -1);
        } else if (errno != EINTR) {
            // EINTR falls through to another try. Callers test the sign and hand the negated count
            // to ErrorFromHost.
            return -errno;
        }
    }
}

// The host may take fewer bytes than offered, so this goes on from where it stopped. `written`
// holds what was accepted even on failure: if 6 of 10 bytes fit before the disk is full, it is 6.
// Empty input succeeds without a host call.
APIRET WriteAll(int descriptor, std::string_view bytes, size_t& written) {
    for (written = 0; written < bytes.size();) {
        const ssize_t count = Transfer(descriptor, POLLOUT, [&] {
            return write(descriptor, bytes.data() + written, bytes.size() - written);
        });
        // A count of zero makes no progress and would repeat the loop forever, so it ends as a
        // write fault.
        if (count <= 0)
            return count == 0 ? ERROR_WRITE_FAULT : ErrorFromHost(-count);
        written += count;
    }
    return NO_ERROR;
}

// A program appends by seeking to the end and then writing. Were that taken literally, two that
// share a file could both find the same end, and one would overwrite the other. So after such a
// seek the host appends, until the program shows that it cares about the position again.
void SetAppending(OpenFile& file, bool appending) {
    const bool isShared = file.kind == FileKind::Disk && !file.IsInherited() &&
                          (file.mode & ShareMask) == OPEN_SHARE_DENYNONE;
    // The exchange tells whether the mode really changes, so repeated seeks to the end cost one
    // fcntl and not one each.
    if (isShared && file.isAppending.exchange(appending) != appending)
        fcntl(file.descriptor, F_SETFL, appending ? O_APPEND : 0);
}

// Serves the 32-bit and the 16-bit calls, which differ in the width of `actual`. It is set to 0
// first: a refused call then reports no bytes, and a bad pointer is found before anything is taken
// from the file.
template <class UInt>
APIRET Read(const OpenFile* file, PVOID buffer, ULONG size, UInt* actual) {
    if (!WriteGuest(actual, UInt(0)))
        return ERROR_INVALID_PARAMETER;
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (!file->AllowsReading())
        return ERROR_ACCESS_DENIED;
    // Only to grow a stack that the buffer reaches into: the host's read reports a fault itself.
    if (!IsWritable(buffer, size))
        return ERROR_INVALID_PARAMETER;
    // The count can be stored only after the transfer. If that fails, the bytes are already
    // consumed, and the parameter error replaces the result.
    const auto answer = [&](APIRET error, ULONG count) {
        return WriteGuest(actual, UInt(count)) ? error : ERROR_INVALID_PARAMETER;
    };
    // A pipe's count is passed on together with its error, since both may be set.
    if (file->namedPipe) {
        ULONG count = 0;
        const APIRET result = ReadNamedPipe(*file, buffer, size, count);
        return answer(result, count);
    }

    // A console handle reads standard input. Any other handle on that descriptor gets the same
    // treatment below; when ReadConsoleLine returns false, the host's plain read takes over.
    const int descriptor = file->kind == FileKind::Console ? STDIN_FILENO : file->descriptor;
    if (std::string line; descriptor == STDIN_FILENO && ReadConsoleLine(size, line))
        return WriteGuest(buffer, line.data(), line.size()) ? answer(NO_ERROR, line.size())
                                                            : ERROR_INVALID_PARAMETER;
    // One successful read is enough, unlike in WriteAll: fewer bytes than asked for are a valid
    // answer.
    const ssize_t count =
        Transfer(descriptor, POLLIN, [&] { return read(descriptor, buffer, size); });
    if (count < 0)
        return ErrorFromHost(-count);
    return answer(NO_ERROR, count);
}

// Bytes that the layer holds, or a program's that only the host's write reads. As on OS/2, a full
// disk is no error: it shows as fewer bytes written.
APIRET WriteHeld(const OpenFile& file, std::string_view bytes, size_t& written) {
    if (file.namedPipe)
        return WriteNamedPipe(file, bytes.data(), bytes.size(), written);
    // The shown screen gets the program's bytes as they are; a host terminal gets them as UTF-8.
    if (file.isTerminal) {
        if (WriteToShownScreen(bytes)) {
            written = bytes.size();
            return NO_ERROR;
        }
        const APIRET error = WriteAll(file.descriptor, CodePageToUtf8(bytes), written);
        // The count from WriteAll is in UTF-8 bytes, which the program never sent: a character of
        // one byte may have become two. So it is replaced by all of the program's bytes, or by
        // none on an error.
        written = error ? 0 : bytes.size();
        return error;
    }
    const APIRET error = WriteAll(file.descriptor, bytes, written);
    return error == ERROR_DISK_FULL ? NO_ERROR : error;
}

// The caller must set `written` to 0 beforehand, because the refusals here leave it untouched.
APIRET WriteTo(const OpenFile* file, PCVOID buffer, ULONG size, size_t& written) {
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (!file->AllowsWriting())
        return ERROR_ACCESS_DENIED;
    // As in reading, for a stack; the host's write reports a fault itself.
    if (!IsReadable(buffer, size))
        return ERROR_INVALID_PARAMETER;
    const std::string_view bytes(static_cast<const char*>(buffer), size);
    if (!file->isTerminal || file->namedPipe)
        return WriteHeld(*file, bytes, written);
    // The screen and the conversion read the bytes themselves.
    std::string copy(size, '\0');
    // Copying through ReadGuest turns an unreadable buffer into an error code before anything is
    // shown.
    if (!ReadGuest(copy.data(), buffer, size))
        return ERROR_INVALID_PARAMETER;
    return WriteHeld(*file, copy, written);
}

// Has no count to report, so a partial write must become an error. If 50 of 80 bytes fit on the
// disk, WriteHeld reports success and the comparison below gives ERROR_MR_UN_PERFORM.
APIRET WriteMessage(const OpenFile* file, PCSZ message, ULONG size) {
    size_t written = 0;
    if (const APIRET error = WriteTo(file, message, size, written))
        return error;
    return written == size ? NO_ERROR : ERROR_MR_UN_PERFORM;
}

// Stores the count twice: 0 to test the pointer before anything is written, then the real number,
// even beside an error, so that the program learns how far a failed write came.
template <class UInt>
APIRET Write(const OpenFile* file, PCVOID buffer, ULONG size, UInt* actual) {
    if (!WriteGuest(actual, UInt(0)))
        return ERROR_INVALID_PARAMETER;
    size_t written = 0;
    const APIRET error = WriteTo(file, buffer, size, written);
    return WriteGuest(actual, UInt(written)) ? error : ERROR_INVALID_PARAMETER;
}

// `Offset` is the width of the answer, ULONG or LONGLONG; the distance is always 64 bits wide, and
// a negative LONG keeps its sign when widened.
template <class Offset>
APIRET Seek(OpenFile* file, LONGLONG distance, ULONG origin, Offset* position) {
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (origin > FILE_END)
        return ERROR_INVALID_FUNCTION;
    // A refused call moves nothing, as far as can be told before the answer is written.
    if (!IsWritable(position))
        return ERROR_INVALID_PARAMETER;
    if (file->kind == FileKind::Console)
        return ERROR_SEEK_ON_DEVICE;

    // The origin goes to lseek unconverted, which is right only while these values agree.
    static_assert(FILE_BEGIN == SEEK_SET && FILE_CURRENT == SEEK_CUR && FILE_END == SEEK_END);
    const off_t reached = lseek(file->descriptor, distance, origin);
    // The origin was checked above, so EINVAL is put down to the distance.
    if (reached < 0)
        return errno == EINVAL ? ERROR_NEGATIVE_SEEK : ErrorFromHost();
    // Moving by 0 from the current position only asks where it is and leaves the mode alone.
    // Moving by 0 from the end starts appending; any other move, such as 10 back from the end,
    // stops it. A failed seek does not get this far.
    if (const bool onlyAsks = distance == 0 && origin == FILE_CURRENT; !onlyAsks)
        SetAppending(*file, distance == 0 && origin == FILE_END);
    // A position too large for the answer is capped, not cut off: at 5 GiB a ULONG caller is told
    // 4294967295, though the file does stand at 5 GiB.
    const Offset answer = std::min<off_t>(reached, std::numeric_limits<Offset>::max());
    return WriteGuest(position, answer) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET SetSize(const FileReference& file, LONGLONG size) {
    if (!file)
        return ERROR_INVALID_HANDLE;
    if (file->kind != FileKind::Disk || !file->AllowsWriting())
        return ERROR_ACCESS_DENIED;
    // Choosing a size shows that the program cares about positions, so appending ends here too.
    SetAppending(*file, false);
    return HostOutcome(ftruncate(file->descriptor, size));
}

// Files with nothing to flush succeed, so that they do not spoil the outcome when ResetBuffer goes
// through all of them.
APIRET Flush(const OpenFile& file) {
    if (file.kind != FileKind::Disk || !file.AllowsWriting())
        return NO_ERROR;
    return HostOutcome(fdatasync(file.descriptor));
}

// The highest value of the handle's own type stands for all files: 0xFFFF in 16 bits, 0xFFFFFFFF
// in 32.
template <class UInt>
APIRET ResetBuffer(UInt handle) {
    if (handle != std::numeric_limits<UInt>::max()) {
        const FileReference file = FindFile(handle);
        return file ? Flush(*file) : ERROR_INVALID_HANDLE;
    }
    APIRET outcome = NO_ERROR;
    // A failure does not keep the remaining files from being flushed; the last error is the one
    // returned.
    for (const FileReference& file : AllOpenFiles())
        if (const APIRET error = Flush(*file))
            outcome = error;
    return outcome;
}

} // namespace

// The temporary reference lasts until Read returns, so it is held for the whole wait.
APIRET DosRead(HFILE file, PVOID buffer, ULONG size, ULONG* actual) {
    return Read(FileInUse(file).get(), buffer, size, actual);
}

APIRET DosProtectRead(HFILE file, PVOID buffer, ULONG size, ULONG* actual, FHLOCK lock) {
    return Read(FindProtectedFile(file, lock).get(), buffer, size, actual);
}

APIRET DosWrite(HFILE file, PCVOID buffer, ULONG size, ULONG* actual) {
    return Write(FileInUse(file).get(), buffer, size, actual);
}

APIRET DosProtectWrite(HFILE file, PCVOID buffer, ULONG size, ULONG* actual, FHLOCK lock) {
    return Write(FindProtectedFile(file, lock).get(), buffer, size, actual);
}

APIRET DosPutMessage(HFILE file, ULONG size, PCSZ message) {
    return WriteMessage(FindFile(file).get(), message, size);
}

APIRET DosSetFilePtr(HFILE file, LONG distance, ULONG origin, ULONG* position) {
    return Seek(FileInUse(file).get(), distance, origin, position);
}

APIRET DosProtectSetFilePtr(HFILE file, LONG distance, ULONG origin, ULONG* position, FHLOCK lock) {
    return Seek(FindProtectedFile(file, lock).get(), distance, origin, position);
}

APIRET DosSetFilePtrL(HFILE file, LONGLONG distance, ULONG origin, LONGLONG* position) {
    return Seek(FileInUse(file).get(), distance, origin, position);
}

APIRET DosProtectSetFilePtrL(HFILE file, LONGLONG distance, ULONG origin, LONGLONG* position,
                             FHLOCK lock) {
    return Seek(FindProtectedFile(file, lock).get(), distance, origin, position);
}

APIRET DosSetFileSizeL(HFILE file, LONGLONG size) {
    return SetSize(FindFile(file), size);
}

// The size is unsigned and widens without a sign: 0xC0000000 stays 3 GiB and does not turn
// negative.
APIRET DosSetFileSize(HFILE file, ULONG size) {
    return DosSetFileSizeL(file, size);
}

APIRET DosProtectSetFileSize(HFILE file, ULONG size, FHLOCK lock) {
    return SetSize(FindProtectedFile(file, lock), size);
}

APIRET DosProtectSetFileSizeL(HFILE file, LONGLONG size, FHLOCK lock) {
    return SetSize(FindProtectedFile(file, lock), size);
}

APIRET DosResetBuffer(HFILE file) {
    return ResetBuffer(file);
}

// `actual` makes the template store a USHORT; a ULONG would overwrite the two bytes behind it.
APIRET16 Dos16Read(USHORT file, Far16<void> buffer, USHORT size, Far16<USHORT> actual) {
    return Read(FileInUse(file).get(), buffer.Flat(), size, actual.Flat());
}

APIRET16 Dos16Write(USHORT file, Pointer16 buffer, USHORT size, Far16<USHORT> actual) {
    return Write(FileInUse(file).get(), buffer.Flat(), size, actual.Flat());
}

APIRET16 Dos16PutMessage(USHORT file, USHORT size, Far16<const char> message) {
    return DosPutMessage(file, size, message.Flat());
}

// The console is the host's standard output, whatever the program has done to its own handle.
APIRET WriteToConsole(std::string_view text) {
    // Built on the first call and kept for later ones. The text is the layer's own, so it goes
    // straight to WriteHeld without the checks for a program's buffer.
    static const OpenFile console(STDOUT_FILENO, OPEN_ACCESS_WRITEONLY);
    size_t written = 0;
    const APIRET error = WriteHeld(console, text, written);
    return error ? error : written == text.size() ? NO_ERROR : ERROR_MR_UN_PERFORM;
}

APIRET16 Dos16ChgFilePtr(USHORT file, LONG distance, USHORT origin, Far16<ULONG> position) {
    return Seek(FileInUse(file).get(), distance, origin, position.Flat());
}

APIRET16 Dos16NewSize(USHORT file, ULONG size) {
    return DosSetFileSize(file, size);
}

// Must not go through DosResetBuffer: widened to 32 bits, 0xFFFF would be looked up as an ordinary
// handle.
APIRET16 Dos16BufReset(USHORT file) {
    return ResetBuffer(file);
}
