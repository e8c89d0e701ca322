// The switch list. Each process keeps the entries that it added: a program finds its own entries
// and its own session, as on OS/2, but not those of other processes.
#include <map>

#include "os2/pm_shell.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/window/windows.h"

using namespace pm;

namespace {

// The session of a program started from the shell here.
constexpr ULONG ThisSession = 1;
// A program may not pass the title's last bytes without a zero.
constexpr ULONG TitleLength = MAXNAMEL + 1;

std::map<HSWITCH, SWCNTRL> entries;
HSWITCH lastEntry;

bool ReadControl(const SWCNTRL* from, SWCNTRL& control) {
    if (!ReadGuest(from, control))
        return false;
    control.szSwtitle[TitleLength - 1] = 0;
    if (!control.idProcess)
        control.idProcess = CurrentProcessId();
    if (!control.idSession)
        control.idSession = ThisSession;
    return true;
}

HSWITCH Add(const SWCNTRL* from) {
    const Locked locked;
    SWCNTRL control;
    if (!ReadControl(from, control))
        return Fail(PMERR_INVALID_PARAMETERS);
    if (control.hwnd && !FindWindow(control.hwnd))
        return NULLHANDLE;
    entries[++lastEntry] = control;
    return lastEntry;
}

} // namespace

HSWITCH WinAddSwitchEntry(const SWCNTRL* control) {
    return Add(control);
}

HSWITCH WinCreateSwitchEntry(HAB, const SWCNTRL* control) {
    return Add(control);
}

ULONG WinChangeSwitchEntry(HSWITCH handle, const SWCNTRL* from) {
    const Locked locked;
    const auto found = entries.find(handle);
    if (found == entries.end())
        return Fail(PMERR_INVALID_SWITCH_HANDLE, PMERR_INVALID_SWITCH_HANDLE);
    SWCNTRL control;
    if (!ReadControl(from, control))
        return Fail(PMERR_INVALID_PARAMETERS, PMERR_INVALID_PARAMETERS);
    found->second = control;
    return 0;
}

ULONG WinQuerySwitchEntry(HSWITCH handle, SWCNTRL* control) {
    const Locked locked;
    const auto found = entries.find(handle);
    if (found == entries.end())
        return Fail(PMERR_INVALID_SWITCH_HANDLE, PMERR_INVALID_SWITCH_HANDLE);
    return WriteGuest(control, found->second)
               ? 0
               : Fail(PMERR_INVALID_PARAMETERS, PMERR_INVALID_PARAMETERS);
}

// By the window, or with none by the process.
HSWITCH WinQuerySwitchHandle(HWND window, PID process) {
    const Locked locked;
    if (!process)
        process = CurrentProcessId();
    for (const auto& [handle, control] : entries)
        if (window ? control.hwnd == window : control.idProcess == process)
            return handle;
    return Fail(PMERR_INVALID_SWITCH_HANDLE);
}

ULONG WinRemoveSwitchEntry(HSWITCH handle) {
    const Locked locked;
    return entries.erase(handle) ? 0
                                 : Fail(PMERR_INVALID_SWITCH_HANDLE, PMERR_INVALID_SWITCH_HANDLE);
}

// The title of the session's first entry, or none.
ULONG WinQueryTaskTitle(ULONG session, PSZ title, ULONG size) {
    const Locked locked;
    if (!session)
        session = ThisSession;
    if (session != ThisSession)
        return Fail(PMERR_INVALID_SESSION_ID, PMERR_INVALID_SESSION_ID);
    std::string text;
    for (const auto& [handle, control] : entries)
        if (control.idSession == session && control.idProcess == CurrentProcessId()) {
            text = control.szSwtitle;
            break;
        }
    if (!size)
        return 0;
    text.resize(std::min<size_t>(text.size(), size - 1));
    return WriteGuest(title, text.c_str(), text.size() + 1)
               ? 0
               : Fail(PMERR_INVALID_PARAMETERS, PMERR_INVALID_PARAMETERS);
}

// Where a program of the session should place its first window: the shell lets it choose, so the
// position holds no flags.
ULONG WinQueryTaskSizePos(HAB, ULONG session, SWP* position) {
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION, PMERR_NOT_IN_A_PM_SESSION);
    const Locked locked;
    if (session && session != ThisSession)
        return Fail(PMERR_INVALID_SESSION_ID, PMERR_INVALID_SESSION_ID);
    const Box screen = OnDesktop()->Where(NULLHANDLE);
    SWP place{};
    place.cx = screen.width / 2;
    place.cy = screen.height / 2;
    place.x = screen.width / 8;
    place.y = screen.height / 4;
    return WriteGuest(position, place) ? 0
                                       : Fail(PMERR_INVALID_PARAMETERS, PMERR_INVALID_PARAMETERS);
}
