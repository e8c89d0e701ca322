// The clipboard. It belongs to the process: other processes have clipboards of their own here.
// One thread at a time has it open, and another that opens it waits.
#include <chrono>
#include <map>
#include <thread>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/pm_clipboard.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/window/system.h"

namespace pm {
namespace {

constexpr std::chrono::milliseconds OpeningPause{10};

struct Item {
    ULONG data;
    ULONG information;
};

std::map<ULONG, Item>& Items() {
    static auto& items = *new std::map<ULONG, Item>;
    return items;
}

TID opener; // 0 while it is closed
HWND owner;

bool IsOpenHere() {
    return opener == CurrentThreadId() || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// Data given as a pointer is shared memory that the clipboard now frees, unless its owner does.
void Discard(const Item& item) {
    if (item.information & CFI_POINTER && !(item.information & CFI_OWNERFREE) && item.data)
        DosFreeMem(reinterpret_cast<PVOID>(item.data));
}

} // namespace
} // namespace pm

using namespace pm;

BOOL WinOpenClipbrd(HAB) {
    for (;;) {
        {
            const Locked locked;
            if (!opener || opener == CurrentThreadId()) {
                opener = CurrentThreadId();
                return TRUE;
            }
        }
        const BlockingRegion blocking;
        std::this_thread::sleep_for(OpeningPause);
    }
}

BOOL WinCloseClipbrd(HAB) {
    const Locked locked;
    if (!IsOpenHere())
        return FALSE;
    opener = 0;
    return TRUE;
}

BOOL WinEmptyClipbrd(HAB) {
    const Locked locked;
    if (!IsOpenHere())
        return FALSE;
    for (const auto& [format, item] : Items())
        Discard(item);
    Items().clear();
    owner = NULLHANDLE;
    return TRUE;
}

BOOL WinSetClipbrdData(HAB, ULONG data, ULONG format, ULONG information) {
    const Locked locked;
    if (!IsOpenHere())
        return FALSE;
    if (!format || (information & CFI_POINTER && information & CFI_HANDLE))
        return Fail(PMERR_INVALID_FLAG);
    if (const auto found = Items().find(format); found != Items().end())
        Discard(found->second);
    Items()[format] = {data, information};
    return TRUE;
}

ULONG WinQueryClipbrdData(HAB, ULONG format) {
    const Locked locked;
    if (!IsOpenHere())
        return 0;
    const auto found = Items().find(format);
    return found == Items().end() ? 0 : found->second.data;
}

BOOL WinQueryClipbrdFmtInfo(HAB, ULONG format, ULONG* information) {
    const Locked locked;
    const auto found = Items().find(format);
    if (found == Items().end())
        return FALSE;
    return WriteGuest(information, found->second.information) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// The format after the one given, in the order of their numbers; 0 after the last.
ULONG WinEnumClipbrdFmts(HAB, ULONG format) {
    const Locked locked;
    if (!IsOpenHere())
        return 0;
    const auto next = Items().upper_bound(format);
    return next == Items().end() ? 0 : next->first;
}

BOOL WinSetClipbrdOwner(HAB, HWND window) {
    const Locked locked;
    if (!IsOpenHere())
        return FALSE;
    owner = window;
    return TRUE;
}

HWND WinQueryClipbrdOwner(HAB) {
    const Locked locked;
    return owner;
}
