// A client that moves what it drew with WinScrollWindow, invalidates part of itself, and asks a
// question with WinMessageBox when a key comes: it prints each area that it is asked to paint.
#include "os2/gpi.h"
#include "os2/lib/text_file.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_messages.h"
#include "os2/pm_windows.h"

namespace {

enum : ULONG { Tick = 3 };

HAB anchor;
int ticks;
// Does two jobs: the colour of the next paint, and, while still white, the mark that no paint has
// happened. Blue then shows which areas were painted again.
LONG fill = CLR_WHITE;

// Draws the lowest 10 pels across the window outside WM_PAINT, so the stripe is lost wherever a
// later paint covers it.
void Stripe(HWND window) {
    RECTL stripe;
    WinQueryWindowRect(window, &stripe);
    stripe.yTop = 10;
    const HPS space = WinGetPS(window);
    WinFillRect(space, &stripe, CLR_RED);
    WinReleasePS(space);
}

MRESULT Client(HWND window, ULONG message, MPARAM first, MPARAM second) {
    switch (message) {
    case WM_PAINT: {
        RECTL area;
        const HPS space = WinBeginPaint(window, NULLHANDLE, &area);
        Print("paint %ld,%ld %ldx%ld\n", area.xLeft, area.yBottom, area.xRight - area.xLeft,
              area.yTop - area.yBottom);
        WinFillRect(space, &area, fill);
        WinEndPaint(space);
        // Must be tested before fill turns blue, or the timer would not start.
        if (fill == CLR_WHITE)
            WinStartTimer(anchor, window, Tick, 10);
        fill = CLR_BLUE;
        return nullptr;
    }
    case WM_TIMER:
        // The first tick scrolls and the second invalidates, so the two paints come apart and
        // print separately.
        if (++ticks == 1) {
            // The stripe moves up by 20 pels, and what it leaves uncovered is to be painted.
            Stripe(window);
            RECTL uncovered{};
            // With no rectangles given, the whole client moves. The stripe goes from 0 to 10 up to
            // 20 to 30, and the 20 pels left at the bottom are invalidated, which brings a
            // WM_PAINT for 0,0 200x20.
            const LONG complexity = WinScrollWindow(window, 0, 20, nullptr, nullptr, NULLHANDLE,
                                                    &uncovered, SW_INVALIDATERGN);
            Print("scrolled %ld, uncovered %ld,%ld %ldx%ld\n", complexity, uncovered.xLeft,
                  uncovered.yBottom, uncovered.xRight - uncovered.xLeft,
                  uncovered.yTop - uncovered.yBottom);
        } else {
            WinStopTimer(anchor, window, Tick);
            // Right and top are excluded, so the paint that follows is 40 wide and 20 high.
            const RECTL part{10, 40, 50, 60};
            WinInvalidateRect(window, &part, FALSE);
        }
        return nullptr;
    case WM_CHAR: {
        // WM_CHAR comes for the release of a key too; without this test one key would ask twice.
        if (SHORT1FROMMP(first) & KC_KEYUP)
            return nullptr;
        static int asked = 0;
        // The first box is answered with Escape as Cancel, 2. In the second, MB_DEFBUTTON2 makes
        // Retry the default, so Return gives 4.
        const ULONG style = ++asked == 1 ? MB_OKCANCEL | MB_ICONQUESTION
                                         : MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_WARNING;
        // Returns after the box is answered; messages for the client are still handled meanwhile.
        Print("asked %lu\n", WinMessageBox(HWND_DESKTOP, window, "Go on?", "Question", 0, style));
        // The second answer ends the program: WM_CLOSE goes to the default procedure, which posts
        // WM_QUIT.
        if (asked == 2)
            WinPostMsg(window, WM_CLOSE, nullptr, nullptr);
        return nullptr;
    }
    }
    return WinDefWindowProc(window, message, first, second);
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Scroller", Client, 0, 0);
    ULONG parts = FCF_TITLEBAR | FCF_SYSMENU;
    HWND client;
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Scroller", "Scroller", 0, 0, 1, &client);
    WinSetWindowPos(frame, HWND_TOP, 100, 100, 200, 100, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    WinDestroyWindow(frame);
    return 0;
}
