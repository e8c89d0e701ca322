// The file handles of the process.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "os2/errors.h"
#include "os2/files.h"

enum class FileKind { Disk, Pipe, Device, Console };

struct NamedPipe; // the state of one end, which platform/pipes keeps

// One opening of a file. Duplicated handles share it, and with it the position.
struct OpenFile {
    OpenFile(int descriptor, ULONG mode);
    OpenFile(const OpenFile&) = delete;
    ~OpenFile();

    bool AllowsReading() const;
    bool AllowsWriting() const;

    // The standard streams of the host are shared with the shell: never closed, never altered.
    bool IsInherited() const;

    const int descriptor;
    const ULONG mode; // access and sharing
    FileKind kind;
    bool isTerminal = false;
    std::atomic<bool> isAppending = false;
    std::shared_ptr<NamedPipe> namedPipe;
};

// A call in progress keeps its file open, even when another thread closes the handle.
using FileReference = std::shared_ptr<OpenFile>;

// Null for a handle that is not open.
FileReference FindFile(HFILE handle);

// The file of a handle for the length of a call, as FindFile gives it, but with neither a lock nor
// a reference count, which every thread that shares the handle would contend for: the way for
// reads and writes. Should another thread close or replace the handle meanwhile, the file stays
// open until the call is done with it.
class FileInUse {
public:
    explicit FileInUse(HFILE handle);
    FileInUse(const FileInUse&) = delete;
    FileInUse& operator=(const FileInUse&) = delete;
    ~FileInUse();

    OpenFile* get() const { return file; }

private:
    OpenFile* file = nullptr;
    std::atomic<const OpenFile*>* mark = nullptr;
    FileReference reference; // taken only when the thread has no mark free
};

std::vector<FileReference> AllOpenFiles();

bool HasFreeHandle();

// Gives the file the lowest free handle, with the flags of `mode` as its state.
APIRET AddHandle(FileReference file, ULONG mode, HFILE& handle);

// A protected handle is numbered outside the table of ordinary ones, so that no call without its
// lock can name it, nor does it change the numbers or the count of the others.
APIRET AddProtectedHandle(FileReference file, ULONG mode, HFILE& handle, FHLOCK& lock);

// Null for a handle that is not open or whose lock is another.
FileReference FindProtectedFile(HFILE handle, FHLOCK lock);

// What a child started by DosExecPgm gets: every handle without OPEN_FLAGS_NOINHERIT, under the
// same number.
struct InheritedHandle {
    HFILE handle;
    FileReference file;
};
std::vector<InheritedHandle> InheritableHandles();

// "HANDLE:MODE:KIND" for each, separated by commas, for the child to read back.
std::string DescribeHandles(const std::vector<InheritedHandle>& handles);

// In the child, whose host descriptors have the numbers of the handles: these become the table.
void AdoptHandles(std::string_view description);
