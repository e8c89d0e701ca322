// Each opening of a file puts read locks on bytes far beyond its end: one byte for each thing it
// does and one for each thing it denies. The locks exclude nobody, they are marks for others to
// see.
#include "platform/files/sharing.h"

#include <fcntl.h>
#include <unistd.h>

#include <random>

#include "os2/files.h"

namespace {

enum Mark { Reads, Writes, DeniesWriting, DeniesReading, MarkCount };

// The order above pairs each mark with the one it conflicts with.
int Opposite(int mark) {
    return MarkCount - 1 - mark;
}

constexpr off_t FirstMarkOffset = off_t(1) << 62;
constexpr unsigned LongestBackOffMicroseconds = 1000;

bool HasMark(ULONG mode, int mark) {
    const ULONG access = mode & AccessMask;
    const ULONG share = mode & ShareMask;
    switch (mark) {
    case Reads:
        return access != OPEN_ACCESS_WRITEONLY;
    case Writes:
        return access != OPEN_ACCESS_READONLY;
    case DeniesWriting:
        return share == OPEN_SHARE_DENYREADWRITE || share == OPEN_SHARE_DENYWRITE;
    default:
        return share == OPEN_SHARE_DENYREADWRITE || share == OPEN_SHARE_DENYREAD;
    }
}

struct flock Marks(short type, int first, int count) {
    return {.l_type = type,
            .l_whence = SEEK_SET,
            .l_start = FirstMarkOffset + first,
            .l_len = count,
            .l_pid = 0};
}

// A file system without locks goes without sharing modes.
void SetMarks(int descriptor, short type, int first, int count) {
    struct flock lock = Marks(type, first, count);
    fcntl(descriptor, F_OFD_SETLK, &lock);
}

bool OthersMarked(int descriptor, int first, int count) {
    struct flock lock = Marks(F_WRLCK, first, count);
    // A host program's lock on the whole file covers these bytes too, but is no mark.
    return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK &&
           lock.l_start >= FirstMarkOffset;
}

bool Conflicts(int descriptor, ULONG mode) {
    for (int mark = 0; mark < MarkCount; ++mark)
        if (HasMark(mode, mark) && OthersMarked(descriptor, Opposite(mark), 1))
            return true;
    return false;
}

} // namespace

bool ClaimSharing(int descriptor, ULONG mode) {
    while (!Conflicts(descriptor, mode)) {
        for (int mark = 0; mark < MarkCount; ++mark)
            if (HasMark(mode, mark))
                SetMarks(descriptor, F_RDLCK, mark, 1);
        if (!Conflicts(descriptor, mode))
            return true;

        // A rival came in the same instant and may have seen our marks. One of us must win.
        SetMarks(descriptor, F_UNLCK, 0, MarkCount);
        usleep(std::random_device()() % LongestBackOffMicroseconds);
    }
    return false;
}

bool IsInUse(const char* hostPath) {
    const int descriptor = open(hostPath, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool inUse = OthersMarked(descriptor, 0, MarkCount);
    close(descriptor);
    return inUse;
}
