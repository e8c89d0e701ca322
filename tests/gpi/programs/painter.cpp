// A window whose client paints a red box at its bottom left corner, through a space of its own,
// and a blue line along its top.
#include "os2/gpi_drawing.h"
#include "os2/lib/text_file.h"
#include "os2/pm_styles.h"
#include "os2/pm_windows.h"

namespace {

HAB anchor;
HPS space;

MRESULT Procedure(HWND window, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_CREATE) {
        SIZEL page{0, 0};
        // The space belongs to the window's device from the start and is kept between paints; main
        // destroys it after the message loop. Because it is passed to WinBeginPaint, the drawing
        // uses it instead of a borrowed space.
        space = GpiCreatePS(anchor, WinOpenWindowDC(window), &page, PU_PELS | GPIA_ASSOC);
        return nullptr;
    }
    if (message != WM_PAINT)
        return WinDefWindowProc(window, message, first, second);
    RECTL update;
    WinBeginPaint(window, space, &update);
    WinFillRect(space, &update, CLR_BACKGROUND);
    GpiSetColor(space, CLR_RED);
    POINTL point{0, 0};
    GpiMove(space, &point);
    // Both corners count, so from 0,0 to 9,4 the box has 10 by 5 pels, the 50 that the test looks
    // for.
    point = {9, 4};
    GpiBox(space, DRO_FILL, &point, 0, 0);
    GpiSetColor(space, CLR_BLUE);
    // The top and right edges of the rectangle lie just outside it, so the highest row is yTop - 1
    // and the last column xRight - 1.
    point = {0, update.yTop - 1};
    GpiMove(space, &point);
    point = {update.xRight - 1, update.yTop - 1};
    GpiLine(space, &point);
    WinEndPaint(space);
    Print("painted %ldx%ld\n", update.xRight - update.xLeft, update.yTop - update.yBottom);
    return nullptr;
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    const HMQ queue = WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Painter", Procedure, 0, 0);
    ULONG parts = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_SHELLPOSITION;
    HWND client = NULLHANDLE;
    const HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &parts, "Painter", "Painter", 0,
                                          0, 1, &client);
    // WinGetMsg answers false for WM_QUIT, which ends the loop and lets the cleanup run.
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    GpiDestroyPS(space);
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(queue);
    return 0;
}
