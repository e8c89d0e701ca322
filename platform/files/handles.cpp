#include "platform/files/handles.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>
#include <utility>

#include "os2/files16.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/files/file_in_use.h"
#include "platform/files/sharing.h"
#include "platform/pipes/named_pipes.h"

namespace {

constexpr size_t FewestHandles = 20;
constexpr size_t InitialHandleCount = 50;
constexpr size_t MostHandles = 0x8000;

// Above every ordinary handle, and beyond what a 16-bit call can name.
constexpr HFILE FirstProtectedHandle = 0x10000;
static_assert(FirstProtectedHandle > MostHandles);

constexpr ULONG StateFlags = OPEN_FLAGS_NOINHERIT | OPEN_FLAGS_NO_CACHE | OPEN_FLAGS_FAIL_ON_ERROR |
                             OPEN_FLAGS_WRITE_THROUGH;

// The attribute words of the two device drivers.
constexpr USHORT ConsoleAttributes = 0x8083;
constexpr USHORT NullAttributes = 0x8084;

struct Handle {
    FileReference file;
    ULONG state = 0;
};

std::vector<Handle> StandardHandles() {
    std::vector<Handle> table(InitialHandleCount);
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const int flags = fcntl(descriptor, F_GETFL);
        static_assert(O_WRONLY == OPEN_ACCESS_WRITEONLY && O_RDWR == OPEN_ACCESS_READWRITE);
        if (flags >= 0)
            table[descriptor].file =
                std::make_shared<OpenFile>(descriptor, (flags & O_ACCMODE) | OPEN_SHARE_DENYNONE);
    }
    return table;
}

struct ProtectedHandle : Handle {
    FHLOCK lock = 0;
};

std::mutex handlesMutex;
std::vector<Handle> handles = StandardHandles();
std::vector<ProtectedHandle> protectedHandles; // from FirstProtectedHandle on

// What FileInUse reads instead of `handles`: the file of each ordinary handle, changed with it
// under handlesMutex. It never moves, where `handles` grows.
std::atomic<OpenFile*> publishedFiles[MostHandles];

// Files that have left the table while a call was using them, and their count, which every call
// reads when it is done. The count has a cache line to itself, and changes only while a file
// waits here, until the last call that used it is done.
std::vector<FileReference> filesStillInUse;
struct alignas(64) {
    std::atomic<size_t> value;
} filesStillInUseCount;

// These need handlesMutex.
void LetGoOfUnusedFiles() {
    std::erase_if(filesStillInUse,
                  [](const FileReference& file) { return !IsFileInUse(file.get()); });
    filesStillInUseCount.value = filesStillInUse.size();
}

// A reference elsewhere, such as FindFile's, cannot be trusted to outlast a call: so the table's
// stays while any call uses the file. The count is raised before the marks are looked at, and a
// call clears its mark before it reads the count: so either this sees the mark gone, or the call
// sees the count and lets go of the file itself.
void LetGo(FileReference file) {
    if (!file)
        return;
    filesStillInUse.push_back(std::move(file));
    filesStillInUseCount.value = filesStillInUse.size();
    LetGoOfUnusedFiles();
}

// Every change of an ordinary handle's file comes through here.
void SetHandle(HFILE number, Handle handle) {
    Handle& slot = handles[number];
    FileReference old = std::exchange(slot.file, std::move(handle.file));
    slot.state = handle.state;
    publishedFiles[number] = slot.file.get();
    LetGo(std::move(old));
}

void PublishTable() {
    for (HFILE number = 0; number < MostHandles; ++number)
        publishedFiles[number] = number < handles.size() ? handles[number].file.get() : nullptr;
}

const bool isTablePublished = (PublishTable(), true);

bool IsOpen(HFILE handle) {
    return handle < handles.size() && handles[handle].file;
}

Handle* FindOpen(HFILE handle) {
    return IsOpen(handle) ? &handles[handle] : nullptr;
}

// A wrong lock is answered as a handle that is not open, so that a guess learns nothing.
ProtectedHandle* FindProtected(HFILE handle, FHLOCK lock) {
    const HFILE index = handle - FirstProtectedHandle;
    if (handle < FirstProtectedHandle || index >= protectedHandles.size())
        return nullptr;
    ProtectedHandle& found = protectedHandles[index];
    return found.file && found.lock == lock ? &found : nullptr;
}

// Not to be guessed, and never 0, which a caller might pass for want of one.
FHLOCK NewLock() {
    static FHLOCK counter = 0;
    FHLOCK lock = 0;
    if (getrandom(&lock, sizeof lock, GRND_NONBLOCK) != sizeof lock)
        lock = ++counter * 0x9E3779B1 ^ getpid();
    return lock ? lock : 1;
}

HFILE LowestFreeHandle() {
    return std::ranges::find(handles, nullptr, &Handle::file) - handles.begin();
}

template <class UInt>
APIRET Duplicate(HFILE original, UInt* copy) {
    UInt wanted;
    if (!ReadGuest(copy, wanted))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(handlesMutex);
    if (!IsOpen(original))
        return ERROR_INVALID_HANDLE;
    const bool anyWillDo = wanted == std::numeric_limits<UInt>::max();
    const HFILE target = anyWillDo ? LowestFreeHandle() : wanted;
    if (target >= handles.size())
        return anyWillDo ? ERROR_TOO_MANY_OPEN_FILES : ERROR_INVALID_TARGET_HANDLE;
    // Where the answer cannot be given, nothing is changed.
    if (!WriteGuest(copy, UInt(target)))
        return ERROR_INVALID_PARAMETER;
    SetHandle(target, {handles[original].file, handles[original].state & ~OPEN_FLAGS_NOINHERIT});
    return NO_ERROR;
}

template <class UInt>
APIRET QueryType(HFILE handle, UInt* type, UInt* deviceAttributes) {
    const FileReference file = FindFile(handle);
    if (!file)
        return ERROR_INVALID_HANDLE;
    UInt kind = HANDTYPE_DEVICE, attributes = 0;
    if (file->kind == FileKind::Disk || file->kind == FileKind::Pipe) {
        kind = file->kind == FileKind::Disk ? HANDTYPE_FILE : HANDTYPE_PIPE;
    } else {
        const bool isConsole = file->isTerminal || file->kind == FileKind::Console;
        attributes = isConsole ? ConsoleAttributes : NullAttributes;
    }
    return WriteGuest(type, kind) && WriteGuest(deviceAttributes, attributes)
               ? NO_ERROR
               : ERROR_INVALID_PARAMETER;
}

// `find` gives the handle, or null, while handlesMutex is held.
template <class UInt, class Find>
APIRET QueryState(Find find, UInt* mode) {
    const std::lock_guard lock(handlesMutex);
    const Handle* const handle = find();
    if (!handle)
        return ERROR_INVALID_HANDLE;
    const UInt state = handle->file->mode | handle->state;
    return WriteGuest(mode, state) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

template <class Find>
APIRET SetState(Find find, ULONG mode) {
    const std::lock_guard lock(handlesMutex);
    Handle* const handle = find();
    if (!handle)
        return ERROR_INVALID_HANDLE;
    if (mode & ~StateFlags)
        return ERROR_INVALID_PARAMETER;
    handle->state = mode;
    return NO_ERROR;
}

APIRET Close(HFILE file) {
    const std::lock_guard lock(handlesMutex);
    if (!IsOpen(file))
        return ERROR_INVALID_HANDLE;
    SetHandle(file, {});
    return NO_ERROR;
}

APIRET CloseProtected(HFILE file, FHLOCK lock) {
    const std::lock_guard guard(handlesMutex);
    ProtectedHandle* const handle = FindProtected(file, lock);
    if (!handle)
        return ERROR_INVALID_HANDLE;
    *handle = {};
    return NO_ERROR;
}

} // namespace

OpenFile::OpenFile(int descriptor, ULONG mode)
    : descriptor(descriptor), mode(mode & (AccessMask | ShareMask)) {
    struct stat status {};
    fstat(descriptor, &status);
    if (S_ISCHR(status.st_mode)) {
        kind = FileKind::Device;
        isTerminal = isatty(descriptor);
    } else {
        kind = S_ISREG(status.st_mode) ? FileKind::Disk : FileKind::Pipe;
    }
}

OpenFile::~OpenFile() {
    if (!IsInherited())
        close(descriptor);
}

bool OpenFile::AllowsReading() const {
    return (mode & AccessMask) != OPEN_ACCESS_WRITEONLY;
}

bool OpenFile::AllowsWriting() const {
    return (mode & AccessMask) != OPEN_ACCESS_READONLY;
}

bool OpenFile::IsInherited() const {
    return descriptor <= STDERR_FILENO;
}

FileReference FindFile(HFILE handle) {
    const std::lock_guard lock(handlesMutex);
    return handle < handles.size() ? handles[handle].file : nullptr;
}

FileInUse::FileInUse(HFILE handle) {
    if (handle >= MostHandles)
        return;
    mark = FreeUseMark();
    if (!mark) {
        reference = FindFile(handle);
        file = reference.get();
        return;
    }
    const std::atomic<OpenFile*>& published = publishedFiles[handle];
    for (OpenFile* shown = published.load(std::memory_order_acquire); shown != file;) {
        file = shown;
        *mark = file;
        shown = published;
    }
}

FileInUse::~FileInUse() {
    if (!file || !mark)
        return;
    *mark = nullptr;
    if (filesStillInUseCount.value != 0) {
        const std::lock_guard lock(handlesMutex);
        LetGoOfUnusedFiles();
    }
}

std::vector<FileReference> AllOpenFiles() {
    const std::lock_guard lock(handlesMutex);
    std::vector<FileReference> files;
    for (const Handle& handle : handles)
        if (handle.file)
            files.push_back(handle.file);
    return files;
}

bool HasFreeHandle() {
    const std::lock_guard lock(handlesMutex);
    return LowestFreeHandle() < handles.size();
}

APIRET AddHandle(FileReference file, ULONG mode, HFILE& handle) {
    const std::lock_guard lock(handlesMutex);
    handle = LowestFreeHandle();
    if (handle == handles.size())
        return ERROR_TOO_MANY_OPEN_FILES;
    SetHandle(handle, {std::move(file), mode & StateFlags});
    return NO_ERROR;
}

APIRET AddProtectedHandle(FileReference file, ULONG mode, HFILE& handle, FHLOCK& lock) {
    const std::lock_guard guard(handlesMutex);
    auto free = std::ranges::find(protectedHandles, nullptr, &Handle::file);
    if (free == protectedHandles.end()) {
        if (protectedHandles.size() == MostHandles)
            return ERROR_TOO_MANY_OPEN_FILES;
        free = protectedHandles.emplace(free);
    }
    lock = NewLock();
    *free = {{std::move(file), mode & StateFlags}, lock};
    handle = FirstProtectedHandle + (free - protectedHandles.begin());
    return NO_ERROR;
}

FileReference FindProtectedFile(HFILE handle, FHLOCK lock) {
    const std::lock_guard guard(handlesMutex);
    const ProtectedHandle* const found = FindProtected(handle, lock);
    return found ? found->file : nullptr;
}

APIRET DosClose(HFILE file) {
    return Close(file);
}

APIRET DosProtectClose(HFILE file, FHLOCK lock) {
    return CloseProtected(file, lock);
}

APIRET DosDupHandle(HFILE file, HFILE* copy) {
    return Duplicate(file, copy);
}

APIRET DosQueryHType(HFILE file, ULONG* type, ULONG* deviceAttributes) {
    return QueryType(file, type, deviceAttributes);
}

APIRET DosQueryFHState(HFILE file, ULONG* mode) {
    return QueryState([&] { return FindOpen(file); }, mode);
}

APIRET DosProtectQueryFHState(HFILE file, ULONG* mode, FHLOCK lock) {
    return QueryState([&] { return FindProtected(file, lock); }, mode);
}

APIRET DosSetFHState(HFILE file, ULONG mode) {
    return SetState([&] { return FindOpen(file); }, mode);
}

APIRET DosProtectSetFHState(HFILE file, ULONG mode, FHLOCK lock) {
    return SetState([&] { return FindProtected(file, lock); }, mode);
}

// Programs take 20 handles for granted, so any higher count is meant as an increase.
APIRET DosSetMaxFH(ULONG count) {
    const std::lock_guard lock(handlesMutex);
    if (count < FewestHandles || count > MostHandles)
        return ERROR_INVALID_PARAMETER;
    handles.resize(std::max<size_t>(count, handles.size()));
    return NO_ERROR;
}

// OS/2 may put off or disregard a request for fewer handles; here it always does.
APIRET DosSetRelMaxFH(LONG* change, ULONG* count) {
    LONG wanted;
    if (!ReadGuest(change, wanted))
        return ERROR_INVALID_PARAMETER;
    const std::lock_guard lock(handlesMutex);
    if (wanted > 0)
        handles.resize(std::min<size_t>(handles.size() + wanted, MostHandles));
    return WriteGuest(count, ULONG(handles.size())) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16Close(USHORT file) {
    return DosClose(file);
}

APIRET16 Dos16DupHandle(USHORT file, Far16<USHORT> copy) {
    return Duplicate(file, copy.Flat());
}

APIRET16 Dos16QHandType(USHORT file, Far16<USHORT> type, Far16<USHORT> deviceAttributes) {
    return QueryType(file, type.Flat(), deviceAttributes.Flat());
}

APIRET16 Dos16QFHandState(USHORT file, Far16<USHORT> mode) {
    return QueryState([&] { return FindOpen(file); }, mode.Flat());
}

APIRET16 Dos16SetFHandState(USHORT file, USHORT mode) {
    return DosSetFHState(file, mode);
}

APIRET16 Dos16SetMaxFH(USHORT count) {
    return DosSetMaxFH(count);
}

std::vector<InheritedHandle> InheritableHandles() {
    const std::lock_guard lock(handlesMutex);
    std::vector<InheritedHandle> inherited;
    for (HFILE handle = 0; handle < handles.size(); ++handle)
        if (handles[handle].file && !(handles[handle].state & OPEN_FLAGS_NOINHERIT))
            inherited.push_back({handle, handles[handle].file});
    return inherited;
}

std::string DescribeHandles(const std::vector<InheritedHandle>& inherited) {
    std::string text;
    for (const auto& [handle, file] : inherited)
        text += (text.empty() ? "" : ",") + std::to_string(handle) + ':' +
                std::to_string(file->mode) + ':' + std::to_string(int(file->kind)) +
                (file->namedPipe ? ':' + DescribeNamedPipe(*file->namedPipe) : "");
    return text;
}

// A description that cannot be read leaves the rest of the table empty.
void AdoptHandles(std::string_view description) {
    std::vector<Handle> table(InitialHandleCount);
    while (!description.empty()) {
        const std::string_view entry = description.substr(0, description.find(','));
        description.remove_prefix(std::min(entry.size() + 1, description.size()));
        ULONG numbers[3] = {};
        const char* next = entry.data();
        const char* const end = entry.data() + entry.size();
        for (ULONG& number : numbers) {
            const auto [stop, error] = std::from_chars(next, end, number);
            if (error != std::errc())
                return;
            next = stop == end ? end : stop + 1;
        }
        const auto [handle, mode, kind] = numbers;
        if (handle >= MostHandles || kind > ULONG(FileKind::Console))
            break;
        if (handle >= table.size())
            table.resize(handle + 1);
        FileReference& file = table[handle].file;
        file = std::make_shared<OpenFile>(handle, mode);
        if (FileKind(kind) == FileKind::Console)
            file->kind = FileKind::Console;
        if (next < end)
            file->namedPipe = AdoptNamedPipe({next, size_t(end - next)});
    }
    const std::lock_guard lock(handlesMutex);
    std::swap(handles, table);
    PublishTable();
    for (Handle& old : table)
        LetGo(std::move(old.file));
}
