// What the program may ask of the mouse and the keyboard between messages: the state of a key,
// and which window has captured the mouse.
#include "platform/window/windows.h"

namespace pm {
namespace {

HWND captured;

constexpr LONG KeyDown = 0x8000;

} // namespace
} // namespace pm

using namespace pm;

// The mouse goes on reaching the window that it is over: the desktop sends a drag to the window
// where it began, which is what programs capture it for.
BOOL WinSetCapture(HWND, HWND handle) {
    const Locked locked;
    if (handle && !FindWindow(handle))
        return FALSE;
    captured = handle;
    return TRUE;
}

HWND WinQueryCapture(HWND) {
    const Locked locked;
    const WindowPointer window =
        FirstWindowWhere([](const Window& each) { return each.handle == captured; });
    return window ? captured : NULLHANDLE;
}

LONG WinGetKeyState(HWND, LONG virtualKey) {
    const Locked locked;
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    if (virtualKey <= 0 || virtualKey > 0xFF)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return OnDesktop()->IsKeyDown(USHORT(virtualKey)) ? KeyDown : 0;
}
