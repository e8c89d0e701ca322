// The text of a thread's last error, in a block that the program frees.
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "os2/errors.h"
#include "os2/memory.h"
#include "platform/core/threads.h"
#include "platform/window/system.h"

namespace pm {
namespace {

struct ErrorText {
    // The low 16 bits of an ERRORID, which is all that TextOf compares.
    USHORT error;
    const char* text;
};

constexpr ErrorText Texts[] = {
    {PMERR_INVALID_HWND, "The window handle is not valid."},
    {PMERR_INVALID_HMQ, "The message queue handle is not valid."},
    {PMERR_PARAMETER_OUT_OF_RANGE, "A parameter is out of range."},
    {PMERR_CALL_FROM_WRONG_THREAD, "The window belongs to another thread."},
    {PMERR_RESOURCE_NOT_FOUND, "The resource was not found."},
    {PMERR_INVALID_STRING_PARM, "A string parameter is not valid."},
    {PMERR_INVALID_ATOM, "The atom is not valid."},
    {PMERR_INVALID_ATOM_NAME, "The atom name is not valid."},
    {PMERR_ATOM_NAME_NOT_FOUND, "The atom name was not found."},
    {PMERR_INVALID_FLAG, "A flag is not valid."},
    {PMERR_INVALID_HPTR, "The pointer handle is not valid."},
    {PMERR_INVALID_HENUM, "The enumeration handle is not valid."},
    {PMERR_INVALID_RESOURCE_FORMAT, "The resource is damaged."},
    {PMERR_NO_MSG_QUEUE, "The thread has no message queue."},
    {PMERR_NOT_IN_A_PM_SESSION, "There is no display."},
    {PMERR_MSG_QUEUE_ALREADY_EXISTS, "The thread already has a message queue."},
    {PMERR_INV_HPS, "The presentation space handle is not valid."},
};

// Blocks handed out and not yet freed, for all threads, so it is touched only under Locked.
std::set<ERRINFO*> given;

std::string TextOf(ERRORID error) {
    for (const ErrorText& known : Texts) {
        if (known.error == USHORT(error))
            return known.text;
    }
    char text[40];
    // An error without a text of its own is told by number, as in "Error 0x1234."
    std::snprintf(text, sizeof text, "Error 0x%04X.", unsigned(USHORT(error)));
    return text;
}

} // namespace
} // namespace pm

using namespace pm;

// The block holds the fixed part, the offset of the one message, and the message.
ERRINFO* WinGetErrorInfo(HAB) {
    // Taking the error also clears it, so a second call returns null until something else fails.
    // It is gone even when no block can be allocated below.
    const ERRORID error = std::exchange(LastPmError(), 0);
    if (!error)
        return nullptr;
    const std::string text = TextOf(error);
    const ULONG offsets = sizeof(ERRINFO);
    // The offset table has a single entry, so the message starts right behind one USHORT.
    const ULONG message = offsets + sizeof(USHORT);
    // The whole block is put together here first, with room for the closing zero, and then copied
    // to the program's memory in one go.
    std::string bytes(message + text.size() + 1, '\0');
    // One message, whose offset table follows the fixed part, and no binary data.
    const ERRINFO fixed{sizeof(ERRINFO), error, 1, offsets, 0};
    const USHORT at = message;
    std::memcpy(bytes.data(), &fixed, sizeof fixed);
    std::memcpy(bytes.data() + offsets, &at, sizeof at);
    std::memcpy(bytes.data() + message, text.c_str(), text.size() + 1);
    PVOID block;
    if (DosAllocMem(&block, bytes.size(), PAG_COMMIT | PAG_READ | PAG_WRITE))
        return nullptr;
    // Another thread of the program may free any of its memory, this block too.
    if (!WriteGuest(block, bytes.data(), bytes.size())) {
        DosFreeMem(block);
        return nullptr;
    }
    auto* info = static_cast<ERRINFO*>(block);
    // The lock is taken only now, so it is not held during the system calls above.
    const Locked locked;
    given.insert(info);
    return info;
}

BOOL WinFreeErrorInfo(ERRINFO* info) {
    {
        const Locked locked;
        // Removing the address under the lock lets just one of two threads go on to free the
        // block. A pointer that did not come from WinGetErrorInfo fails here, before any memory is
        // freed.
        if (!given.erase(info))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    return DosFreeMem(info) == NO_ERROR;
}
