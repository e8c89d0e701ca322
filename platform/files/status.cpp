/*
 * Reports and changes the dates, sizes and attributes of files, by name or by handle. Both ways
 * lead to a Subject, a host path with a fresh stat, after which queries and changes share the same
 * code. Queries encode the stat into the structure of the requested level; changes read such a
 * structure from the program and apply its times and attributes to the host. The templates are
 * written once for the 32-bit and 16-bit layouts, and the entry points at the end choose between
 * them. A query also records what it told the calling thread, which a later change of the write
 * time consults.
 */
#include "platform/files/status.h"

#include <fcntl.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <deque>
#include <limits>
#include <optional>

#include "os2/files16.h"
#include "platform/core/guest_memory.h"
#include "platform/files/attribute_lists.h"
#include "platform/files/extended_attributes.h"
#include "platform/files/handles.h"
#include "platform/files/host_errors.h"
#include "platform/files/paths.h"
#include "platform/system/results.h"

namespace {

constexpr int HostYearBase = 1900;
// FDATE has seven bits for the year, counted from FileDateEpoch.
constexpr int LastFileYear = FileDateEpoch + 127;

// Date and time together fill 32 bits, so two stamps can be compared, or tested for zero, as one
// number.
struct OS2_PACKED Stamp {
    FDATE date;
    FTIME time;

    ULONG Bits() const { return std::bit_cast<ULONG>(*this); }
};

// Converts to local time in steps of two seconds: 12:34:57 is stored as 28 and reads back as
// 12:34:56. Years outside the range are held to its ends, and a time before the epoch becomes its
// first day at midnight.
Stamp ToStamp(time_t time) {
    tm local{};
    localtime_r(&time, &local);
    const int year = local.tm_year + HostYearBase;
    if (year < FileDateEpoch)
        return {{.day = 1, .month = 1, .year = 0}, {}};
    return {{USHORT(local.tm_mday), USHORT(local.tm_mon + 1),
             USHORT(std::min(year, LastFileYear) - FileDateEpoch)},
            {USHORT(local.tm_sec / 2), USHORT(local.tm_min), USHORT(local.tm_hour)}};
}

// Zeros ask for no change. Nor is a time rewritten, and so rounded, when it was only handed back.
timespec ToHostTime(Stamp stamp, time_t present) {
    // A file last written at 12:34:57 shows 12:34:56. Handing that stamp back leaves the host's
    // time alone, where converting it would lose a second.
    if (stamp.Bits() == 0 || stamp.Bits() == ToStamp(present).Bits())
        return {.tv_sec = 0, .tv_nsec = UTIME_OMIT};
    tm local{};
    local.tm_year = stamp.date.year + FileDateEpoch - HostYearBase;
    local.tm_mon = stamp.date.month - 1;
    local.tm_mday = stamp.date.day;
    local.tm_hour = stamp.time.hours;
    local.tm_min = stamp.time.minutes;
    local.tm_sec = stamp.time.twosecs * 2;
    // Lets mktime work out whether daylight saving time applied on that date.
    local.tm_isdst = -1;
    return {.tv_sec = mktime(&local), .tv_nsec = 0};
}

// A stamp is coarser than the host's time. A program that reads it, writes to the file and puts it
// back means the very time it was told of, so the last few that it asked for are kept.
thread_local std::deque<struct stat> recentlyTold;

// Drops the oldest entry once four are held. The list belongs to the thread, so it needs no lock,
// and a stamp read on one thread is not recognised on another.
void NoteAsTold(const struct stat& status) {
    constexpr size_t Kept = 4;
    if (recentlyTold.size() == Kept)
        recentlyTold.pop_front();
    recentlyTold.push_back(status);
}

// Once the program has written to the file, its present time no longer matches the old stamp, so
// ToHostTime alone would round it. Here a file told as 12:34:56 gets back its full 12:34:57 and
// fraction. A zero stamp matches no entry, since a told date has a day of at least 1, and so still
// means no change.
timespec ToHostWriteTime(Stamp stamp, const struct stat& present) {
    for (const struct stat& told : recentlyTold) {
        if (told.st_dev == present.st_dev && told.st_ino == present.st_ino &&
            ToStamp(told.st_mtime).Bits() == stamp.Bits())
            return told.st_mtim;
    }
    return ToHostTime(stamp, present.st_mtime);
}

// The host keeps no creation time that a program could set, so the last write stands in for it.
template <class Form, class Size>
std::string Encode(const struct stat& status, std::optional<ULONG> eaSize) {
    // A size too large for the field is held to its maximum: 5 GB in a ULONG reads as 4294967295.
    // Anything but a regular file reports 0.
    const auto fit = [&](LONGLONG size) {
        return Size(S_ISREG(status.st_mode)
                        ? std::min<LONGLONG>(size, std::numeric_limits<Size>::max())
                        : 0);
    };
    const Stamp written = ToStamp(status.st_mtime);
    const Stamp accessed = ToStamp(status.st_atime);
    // The allocated size is at least the file size, even for a sparse file that occupies fewer
    // blocks.
    const FileStatus<Form, Size> encoded{
        written.date,
        written.time,
        accessed.date,
        accessed.time,
        written.date,
        written.time,
        fit(status.st_size),
        fit(std::max<LONGLONG>(status.st_size, status.st_blocks * S_BLKSIZE)),
        typename Form::UInt(AttributesOf(status))};
    // At the levels that ask for it, the size of the extended attributes follows directly after
    // the structure.
    return BytesOf(encoded) + (eaSize ? BytesOf(*eaSize) : "");
}

// A file whose status is asked for or changed.
struct Subject {
    std::string host;
    struct stat status;
};

template <class Form>
APIRET StoreStatus(const Subject& subject, ULONG level, PVOID buffer, ULONG size) {
    // These levels return the attributes themselves rather than a status structure, and take their
    // own path.
    if (level == FIL_QUERYEASFROMLIST || level == FIL_QUERYALLEAS)
        return QueryAttributeLevel<Form>(subject.host, level, buffer, size);
    NoteAsTold(subject.status);
    std::string bytes;
    if (const APIRET error = EncodeStatus<Form>(subject.status, level, subject.host, bytes))
        return error;
    return StoreBytes(bytes, buffer, size);
}

APIRET ExaminePath(PCSZ name, Subject& subject) {
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(name, path))
        return error;
    subject.host = path.host;
    return HostOutcome(stat(subject.host.c_str(), &subject.status));
}

APIRET ExamineFile(const FileReference& file, Subject& subject) {
    if (!file)
        return ERROR_INVALID_HANDLE;
    // This name leads to the open file itself, even after the file was renamed, so the code that
    // works on paths serves handles too.
    subject.host = "/proc/self/fd/" + std::to_string(file->descriptor);
    return HostOutcome(fstat(file->descriptor, &subject.status));
}

// Of the attributes only read-only has a counterpart on the host.
APIRET SetAttributes(const Subject& subject, ULONG attributes) {
    const bool readOnly = attributes & FILE_READONLY;
    // A directory, or a file already in the wanted state, is left alone and the call succeeds.
    if (!S_ISREG(subject.status.st_mode) || readOnly == IsReadOnly(subject.status))
        return NO_ERROR;
    const mode_t mode = subject.status.st_mode;
    // Making a file writable gives the right back to its owner alone: 0444 becomes 0644.
    return HostOutcome(chmod(subject.host.c_str(), readOnly ? mode & ~WriteBits : mode | S_IWUSR));
}

// `Status` is the structure the program passes. Its access time, write time and attributes are
// used; the creation time and the sizes in it are ignored.
template <class Status>
APIRET Apply(const Subject& subject, PCVOID buffer, ULONG size) {
    if (size < sizeof(Status))
        return ERROR_INSUFFICIENT_BUFFER;
    Status wanted;
    if (!ReadGuest(static_cast<const Status*>(buffer), wanted))
        return ERROR_INVALID_PARAMETER;
    // utimensat expects the access time first, then the write time.
    const timespec times[] = {
        ToHostTime({wanted.fdateLastAccess, wanted.ftimeLastAccess}, subject.status.st_atime),
        ToHostWriteTime({wanted.fdateLastWrite, wanted.ftimeLastWrite}, subject.status)};
    if (utimensat(AT_FDCWD, subject.host.c_str(), times, 0) != 0)
        return ErrorFromHost();
    return SetAttributes(subject, wanted.attrFile);
}

// The 16-bit calls have no levels with 64-bit sizes; for them such a level ends in
// ERROR_INVALID_LEVEL.
template <class Form>
constexpr bool HasLargeFiles = std::is_same_v<Form, Form32>;

template <class Form>
APIRET SetStatus(const Subject& subject, ULONG level, PCVOID buffer, ULONG size) {
    if (level == FIL_STANDARD)
        return Apply<FileStatus<Form>>(subject, buffer, size);
    if (level == FIL_STANDARDL && HasLargeFiles<Form>)
        return Apply<FILESTATUS3L>(subject, buffer, size);
    if (level != FIL_QUERYEASIZE)
        return ERROR_INVALID_LEVEL;
    if (size < sizeof(typename AttributeOperation<Form>::Type))
        return ERROR_INSUFFICIENT_BUFFER;
    // A read-only file refuses new extended attributes, though its times and its read-only
    // attribute can still be changed at the other levels.
    if (IsReadOnly(subject.status))
        return ERROR_ACCESS_DENIED;
    return ApplyAttributeOperation<Form>(subject.host, const_cast<PVOID>(buffer));
}

// The file need not exist, nor its directory.
APIRET QueryFullName(PCSZ guestName, PVOID buffer, ULONG size) {
    std::string name;
    if (!ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    std::string full, host;
    if (const APIRET error = FullPath(name, full))
        return error;
    // Other errors are passed over, such as the one for a missing directory. The lookup serves to
    // reject illegal names; the answer is the OS/2 path in the caller's spelling.
    if (ToHostPath(full, host) == ERROR_INVALID_NAME)
        return ERROR_INVALID_NAME;
    return StoreString(full, buffer, size);
}

template <class Form>
APIRET QueryFile(const FileReference& file, ULONG level, PVOID buffer, ULONG size) {
    Subject subject;
    if (const APIRET error = ExamineFile(file, subject))
        return error;
    return StoreStatus<Form>(subject, level, buffer, size);
}

template <class Form>
APIRET QueryPath(PCSZ name, ULONG level, PVOID buffer, ULONG size) {
    // Has to come before ExaminePath, which fails for a file that does not exist.
    if (level == FIL_QUERYFULLNAME)
        return QueryFullName(name, buffer, size);
    Subject subject;
    if (const APIRET error = ExaminePath(name, subject))
        return error;
    return StoreStatus<Form>(subject, level, buffer, size);
}

template <class Form>
APIRET SetFile(HFILE handle, ULONG level, PCVOID buffer, ULONG size) {
    const FileReference file = FindFile(handle);
    Subject subject;
    if (const APIRET error = ExamineFile(file, subject))
        return error;
    // ExamineFile has already refused an empty reference, so `file` can be used here. The handle
    // must have been opened for writing, even to change just the times.
    if (file->kind != FileKind::Disk || !file->AllowsWriting())
        return ERROR_ACCESS_DENIED;
    return SetStatus<Form>(subject, level, buffer, size);
}

template <class Form>
APIRET SetPath(PCSZ name, ULONG level, PCVOID buffer, ULONG size) {
    Subject subject;
    if (const APIRET error = ExaminePath(name, subject))
        return error;
    return SetStatus<Form>(subject, level, buffer, size);
}

} // namespace

// A directory is reported as nothing else, not even read-only. Everything else counts as archived,
// since the host has no such mark to consult.
ULONG AttributesOf(const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        return FILE_DIRECTORY;
    return FILE_ARCHIVED | (IsReadOnly(status) ? FILE_READONLY : 0);
}

// The levels that EncodeStatus accepts; those that return attribute lists or the full name are
// handled elsewhere.
template <class Form>
bool IsStatusLevel(ULONG level) {
    return level == FIL_STANDARD || level == FIL_QUERYEASIZE ||
           ((level == FIL_STANDARDL || level == FIL_QUERYEASIZEL) && HasLargeFiles<Form>);
}

template <class Form>
APIRET EncodeStatus(const struct stat& status, ULONG level, const std::string& host,
                    std::string& bytes) {
    if (!IsStatusLevel<Form>(level))
        return ERROR_INVALID_LEVEL;
    std::optional<ULONG> eaSize;
    // `emplace` makes the value present and hands over a reference to fill. At other levels it
    // stays absent, and Encode then appends nothing.
    if (level == FIL_QUERYEASIZE || level == FIL_QUERYEASIZEL)
        if (const APIRET error = SizeOfAttributes(host, eaSize.emplace()))
            return error;
    bytes = level == FIL_STANDARD || level == FIL_QUERYEASIZE
                ? Encode<Form, ULONG>(status, eaSize)
                : Encode<Form, LONGLONG>(status, eaSize);
    return NO_ERROR;
}

// The template bodies are in this source file, so the versions that other sources link against are
// made here.
template bool IsStatusLevel<Form32>(ULONG);
template bool IsStatusLevel<Form16>(ULONG);
template APIRET EncodeStatus<Form32>(const struct stat&, ULONG, const std::string&, std::string&);
template APIRET EncodeStatus<Form16>(const struct stat&, ULONG, const std::string&, std::string&);

APIRET DosQueryFileInfo(HFILE file, ULONG level, PVOID buffer, ULONG size) {
    return QueryFile<Form32>(FindFile(file), level, buffer, size);
}

APIRET DosProtectQueryFileInfo(HFILE file, ULONG level, PVOID buffer, ULONG size, FHLOCK lock) {
    // The key has to fit the handle; an empty reference from the lookup ends in
    // ERROR_INVALID_HANDLE.
    return QueryFile<Form32>(FindProtectedFile(file, lock), level, buffer, size);
}

APIRET DosQueryPathInfo(PCSZ name, ULONG level, PVOID buffer, ULONG size) {
    return QueryPath<Form32>(name, level, buffer, size);
}

APIRET DosSetFileInfo(HFILE file, ULONG level, PCVOID buffer, ULONG size) {
    return SetFile<Form32>(file, level, buffer, size);
}

APIRET DosSetPathInfo(PCSZ name, ULONG level, PCVOID buffer, ULONG size, ULONG) {
    return SetPath<Form32>(name, level, buffer, size);
}

APIRET16 Dos16QFileInfo(USHORT file, USHORT level, Far16<void> buffer, USHORT size) {
    return QueryFile<Form16>(FindFile(file), level, buffer.Flat(), size);
}

APIRET16 Dos16QPathInfo(Far16<const char> name, USHORT level, Far16<void> buffer, USHORT size,
                        ULONG) {
    return QueryPath<Form16>(name.Flat(), level, buffer.Flat(), size);
}

APIRET16 Dos16SetFileInfo(USHORT file, USHORT level, Pointer16 buffer, USHORT size) {
    return SetFile<Form16>(file, level, buffer.Flat(), size);
}

APIRET16 Dos16SetPathInfo(Far16<const char> name, USHORT level, Pointer16 buffer, USHORT size,
                          USHORT, ULONG) {
    return SetPath<Form16>(name.Flat(), level, buffer.Flat(), size);
}

APIRET16 Dos16QFileMode(Far16<const char> name, Far16<USHORT> attributes, ULONG) {
    Subject subject;
    if (const APIRET error = ExaminePath(name.Flat(), subject))
        return error;
    return StoreValue(USHORT(AttributesOf(subject.status)), attributes.Flat());
}

APIRET16 Dos16SetFileMode(Far16<const char> name, USHORT attributes, ULONG) {
    Subject subject;
    if (const APIRET error = ExaminePath(name.Flat(), subject))
        return error;
    // Changes the read-only state and leaves the times as they are; other attribute bits are
    // accepted without effect.
    return SetAttributes(subject, attributes);
}
