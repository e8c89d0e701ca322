// A client that makes its children with WinCreateWindow as it is created, a pane of its own class
// and two controls, and lays them out on each WM_SIZE: the pane takes the lower half, the button
// the top right corner. It grows its frame once, from a timer, and ends with the button.
#include <utility>

#include "os2/gpi.h"
#include "os2/lib/text_file.h"
#include "os2/pm_controls.h"
#include "os2/pm_windows.h"

namespace {

enum : ULONG { PaneId = 1, GoId = 2, FieldId = 3, Tick = 9 };

HAB anchor;
// Set when WinCreateStdWindow returns, so Client cannot use it yet while it handles WM_CREATE.
HWND frame;

// The window system's own classes go by number, as the toolkit's WC_ names do.
PCSZ PredefinedClass(USHORT number) {
    // The result is a number in the shape of a pointer, a mark with the class number in its low
    // bits. It points to no text and must not be read as a string.
    return reinterpret_cast<PCSZ>(PredefinedClassMark | number);
}
const PCSZ ButtonClass = PredefinedClass(3);
const PCSZ EntryFieldClass = PredefinedClass(6);

MRESULT Pane(HWND window, ULONG message, MPARAM first, MPARAM second) {
    if (message != WM_PAINT)
        return WinDefWindowProc(window, message, first, second);
    RECTL area;
    // Beginning and ending the paint also makes the area valid; without that, WM_PAINT would keep
    // coming.
    const HPS space = WinBeginPaint(window, NULLHANDLE, &area);
    WinFillRect(space, &area, CLR_BLUE);
    WinEndPaint(space);
    return nullptr;
}

// Coordinates count from the bottom left, so a pane at y 0 with half the height is the lower half.
// For 200 by 120 it gets 200x60, and the button goes to 200 - 60 = 140 and 120 - 30 = 90.
void LayOut(HWND client, SHORT width, SHORT height) {
    // Without SWP_ZORDER the HWND_TOP here has no effect, and the children keep their order.
    WinSetWindowPos(WinWindowFromID(client, PaneId), HWND_TOP, 0, 0, width, height / 2,
                    SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(WinWindowFromID(client, GoId), HWND_TOP, width - 60, height - 30, 50, 20,
                    SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(WinWindowFromID(client, FieldId), HWND_TOP, 10, height - 30, 100, 20,
                    SWP_MOVE | SWP_SIZE);
    // The positions are asked for again, so that the line shows what the window system holds and
    // not what was computed above.
    SWP pane, go;
    WinQueryWindowPos(WinWindowFromID(client, PaneId), &pane);
    WinQueryWindowPos(WinWindowFromID(client, GoId), &go);
    Print("size %dx%d: pane %ldx%ld at %ld,%ld, button at %ld,%ld\n", width, height, pane.cx,
          pane.cy, pane.x, pane.y, go.x, go.y);
}

MRESULT Client(HWND window, ULONG message, MPARAM first, MPARAM second) {
    switch (message) {
    case WM_CREATE:
        // The children start with no size, because WM_SIZE gives them their places. The client is
        // both parent and owner, and as the owner it gets the button's WM_COMMAND.
        WinCreateWindow(window, "Pane", "", WS_VISIBLE, 0, 0, 0, 0, window, HWND_TOP, PaneId,
                        nullptr, nullptr);
        WinCreateWindow(window, ButtonClass, "Go", WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, window,
                        HWND_TOP, GoId, nullptr, nullptr);
        WinCreateWindow(window, EntryFieldClass, "text", WS_VISIBLE | ES_MARGIN, 0, 0, 0, 0, window,
                        HWND_TOP, FieldId, nullptr, nullptr);
        Print("create, children %d\n", WinWindowFromID(window, FieldId) != NULLHANDLE);
        return nullptr;
    case WM_SIZE:
        // The new width is in the low half of the second parameter and the height in the high
        // half.
        LayOut(window, SHORT1FROMMP(second), SHORT2FROMMP(second));
        return nullptr;
    case WM_PAINT: {
        RECTL area;
        const HPS space = WinBeginPaint(window, NULLHANDLE, &area);
        WinFillRect(space, &area, CLR_RED);
        WinEndPaint(space);
        // Growing the frame brings another WM_PAINT, which must not start the timer again.
        static bool started = false;
        if (!std::exchange(started, true))
            WinStartTimer(anchor, window, Tick, 10);
        return nullptr;
    }
    case WM_TIMER:
        // Stopped at its first tick, so the frame grows once.
        WinStopTimer(anchor, window, Tick);
        Print("timer\n");
        // SWP_SIZE alone leaves the position as it is, and the zeros are ignored. The new size
        // comes back to Client as WM_SIZE.
        WinSetWindowPos(frame, HWND_TOP, 0, 0, 300, 240, SWP_SIZE);
        return nullptr;
    case WM_COMMAND:
        Print("command %u from %u\n", SHORT1FROMMP(first), SHORT1FROMMP(second));
        // The default procedure answers WM_CLOSE by posting WM_QUIT, at which WinGetMsg returns
        // false and the loop in main ends.
        WinPostMsg(window, WM_CLOSE, nullptr, nullptr);
        return nullptr;
    }
    return WinDefWindowProc(window, message, first, second);
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    // Both classes must exist before the frame does: creating it sends WM_CREATE to Client, which
    // at once makes a window of class Pane.
    WinRegisterClass(anchor, "Layout", Client, CS_SIZEREDRAW, 0);
    WinRegisterClass(anchor, "Pane", Pane, 0, 0);
    ULONG parts = FCF_TITLEBAR | FCF_SYSMENU;
    HWND client;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Layout", "Layout", 0, 0, 1, &client);
    WinSetWindowPos(frame, HWND_TOP, 100, 100, 200, 120, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    WinDestroyWindow(frame);
    return 0;
}
