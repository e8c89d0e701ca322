#include "frontends/common/executable_file.h"

#include <utility>

#include "frontends/common/open_file.h"
#include "os2/lib/format_string.h"
#include "os2/lib/text_file.h"

namespace {

bool Seek(HFILE handle, ULONG offset) {
    ULONG reached = 0;
    return DosSetFilePtr(handle, offset, FILE_BEGIN, &reached) == NO_ERROR && reached == offset;
}

bool WriteAt(HFILE handle, const FileTable& table) {
    return Seek(handle, table.offset) &&
           WriteAll(handle, table.bytes.get(), table.size) == NO_ERROR;
}

bool QueryStatus(HFILE handle, FILESTATUS3& status) {
    return DosQueryFileInfo(handle, FIL_STANDARD, &status, sizeof status) == NO_ERROR;
}

// Through a handle of its own, because closing the one that was written to stamps the file.
bool RestoreStamp(PCSZ name, const FILESTATUS3& saved) {
    const auto handle = OpenExistingFile(name, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYREADWRITE);
    if (!handle)
        return false;
    FILESTATUS3 status{};
    const bool queried = QueryStatus(*handle, status);
    status.fdateLastWrite = saved.fdateLastWrite;
    status.ftimeLastWrite = saved.ftimeLastWrite;
    const bool restored =
        queried && DosSetFileInfo(*handle, FIL_STANDARD, &status, sizeof status) == NO_ERROR;
    DosClose(*handle);
    return restored;
}

} // namespace

bool OpenExecutable(ExecutableFile& file, PCSZ name, ExecutableUse use) {
    file.use = use;
    file.handle = OpenExistingFile(name, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE);
    if (!file.handle || !QueryStatus(*file.handle, file.statusAtOpen))
        return false;
    const auto read = [handle = *file.handle](ULONG offset, void* bytes, ULONG count) {
        ULONG actual = 0;
        return Seek(handle, offset) && DosRead(handle, bytes, count, &actual) == NO_ERROR &&
               actual == count;
    };
    file.source = {name, file.statusAtOpen.cbFile, read};
    return true;
}

// A single write, in place and of the same size: a process that is killed has made it or has not,
// and the file keeps its identity, its attributes and its extended attributes.
Failure WriteModuleNames(ExecutableFile& file) {
    if (!file.tables.changed)
        return {};
    const FileTable& names = file.tables.names;
    FileTable original;
    if (Failure failure = ReadTable(file.source, names.title, names.offset, names.size, original))
        return failure;
    file.stampToRestore = file.use == ExecutableUse::RewriteKeepingStamp;
    if (WriteAt(*file.handle, names))
        return {};

    // A full disk may have taken part of it. The old bytes get just as far, which is far enough.
    WriteAt(*file.handle, original);
    return Formatted("Unable to write %s: %s", names.title, file.source.name.c_str());
}

Failure CloseExecutable(ExecutableFile& file) {
    file.tables = {};
    const std::optional<HFILE> handle = std::exchange(file.handle, {});
    const bool closed = !handle || DosClose(*handle) == NO_ERROR;
    const bool stampKept =
        !file.stampToRestore || RestoreStamp(file.source.name.c_str(), file.statusAtOpen);
    file.stampToRestore = false;
    if (!closed)
        return file.source.Fail("Unable to close file");
    if (!stampKept)
        return "Unable to preserve file date/time stamp";
    return {};
}
