// Anonymous pipes: a host pipe, whose ends become two handles.
#include <fcntl.h>
#include <unistd.h>

#include "os2/files.h"
#include "os2/pipes.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/files/handles.h"

namespace {

// Makes a host pipe and gives the guest one handle to read from and one to write to. The 32-bit
// and 16-bit calls share a template that differs only in the width of the handles written back.
template <class UInt>
APIRET MakePipe(UInt* readEnd, UInt* writeEnd) {
    if (!IsWritable(readEnd) || !IsWritable(writeEnd))
        return ERROR_INVALID_PARAMETER;
    int ends[2];
    // O_CLOEXEC keeps both descriptors from leaking into a program that this process starts with
    // exec.
    if (pipe2(ends, O_CLOEXEC) != 0)
        return ERROR_TOO_MANY_OPEN_FILES;
    const ULONG readMode = OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE;
    const ULONG writeMode = OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE;
    auto reader = std::make_shared<OpenFile>(ends[0], readMode);
    auto writer = std::make_shared<OpenFile>(ends[1], writeMode);
    HFILE readHandle, writeHandle;
    if (const APIRET error = AddHandle(std::move(reader), readMode, readHandle))
        return error;
    if (const APIRET error = AddHandle(std::move(writer), writeMode, writeHandle)) {
        DosClose(readHandle);
        return error;
    }
    // The check at the top comes before the handles exist, so a write that still fails must close
    // both, or the guest would hold handles it never learned of.
    if (!WriteGuest(readEnd, UInt(readHandle)) || !WriteGuest(writeEnd, UInt(writeHandle))) {
        DosClose(readHandle);
        DosClose(writeHandle);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

} // namespace

// The host sizes its pipes itself; a writer waits for room as on OS/2.
APIRET DosCreatePipe(HFILE* readEnd, HFILE* writeEnd, ULONG) {
    return MakePipe(readEnd, writeEnd);
}

APIRET16 Dos16MakePipe(Far16<USHORT> readEnd, Far16<USHORT> writeEnd, USHORT) {
    return MakePipe(readEnd.Flat(), writeEnd.Flat());
}
