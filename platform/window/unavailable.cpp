// The entries whose work cannot be done here, which answer as OS/2 does when it cannot do it.
#include "os2/pm_pointers.h"
#include "platform/window/windows.h"

using namespace pm;

// The screen holds the host's other windows too, which no program may paint over.
HPS WinGetScreenPS(HWND) {
    return Fail(PMERR_INVALID_HWND);
}

// The system colors are those that the graphics library knows; they cannot be changed.
BOOL WinSetSysColors(HWND, ULONG, ULONG, LONG, ULONG, const LONG*) {
    return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

HBITMAP WinGetSysBitmap(HWND, ULONG) {
    return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// Tracking would take the mouse away from the desktop's own event loop, which does not allow it:
// the rectangle stays as it was.
BOOL WinTrackRect(HWND window, HPS, TRACKINFO*) {
    return WithWindow(window, [](Window&) { return Fail(PMERR_PARAMETER_OUT_OF_RANGE); });
}
