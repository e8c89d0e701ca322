// A client and a child of the program's own classes that paint, with and without a space of their
// own, through a timer: it prints the messages that it gets, and its window words.
#include "os2/gpi.h"
#include "os2/lib/text_file.h"
#include "os2/pm_windows.h"

namespace {

// WordOffset is the second ULONG of the window words; the class reserves two, bytes 0 to 7, so a
// ULONG at 4 just fits.
enum : ULONG { Tick = 7, WordOffset = 4 };

HAB anchor;
// Null until the first paint, which makes it also the mark that the windows and the timer have yet
// to be started.
HWND child;
int ticks;

MRESULT Child(HWND window, ULONG message, MPARAM first, MPARAM second) {
    if (message != WM_PAINT)
        return WinDefWindowProc(window, message, first, second);
    RECTL area;
    const HPS space = WinBeginPaint(window, NULLHANDLE, &area);
    WinFillRect(space, &area, CLR_BLUE);
    WinEndPaint(space);
    return nullptr;
}

// Draws outside WM_PAINT, in a borrowed space that has to be given back. A client 200 wide gets
// black from 0 to 100.
void Painted(HWND window) {
    RECTL area;
    WinQueryWindowRect(window, &area);
    area.xRight /= 2;
    const HPS space = WinGetPS(window);
    WinFillRect(space, &area, CLR_BLACK);
    // Kept in a variable so that this release comes first; the second one, inside Print, then
    // finds the space already returned and answers 0.
    const BOOL released = WinReleasePS(space);
    Print("released %lu, again %lu\n", released, WinReleasePS(space));
}

MRESULT Client(HWND window, ULONG message, MPARAM first, MPARAM second) {
    switch (message) {
    case WM_CREATE:
        Print("create, id %X\n", WinQueryWindowUShort(window, QWS_ID));
        // Stored while the window is being created and read back at the second tick, to show that
        // the word lasts.
        WinSetWindowULong(window, WordOffset, 77);
        return nullptr;
    case WM_SIZE:
        Print("size %ux%u\n", SHORT1FROMMP(second), SHORT2FROMMP(second));
        return nullptr;
    case WM_PAINT: {
        RECTL area;
        // The area is what needs painting, not always the whole client, so the size printed is the
        // difference of its edges.
        const HPS space = WinBeginPaint(window, NULLHANDLE, &area);
        Print("paint %ld,%ld %ldx%ld\n", area.xLeft, area.yBottom, area.xRight - area.xLeft,
              area.yTop - area.yBottom);
        WinFillRect(space, &area, CLR_RED);
        WinEndPaint(space);
        // Later paints skip this; otherwise each would add two windows and start the timer again.
        if (!child) {
            child = WinCreateWindow(window, "Child", "", WS_VISIBLE, 10, 10, 30, 30, window,
                                    HWND_TOP, 5, nullptr, nullptr);
            WinCreateWindow(HWND_DESKTOP, "Child", "", WS_VISIBLE, 600, 100, 50, 50, NULLHANDLE,
                            HWND_TOP, 6, nullptr, nullptr); // a window on the desktop itself
            WinStartTimer(anchor, window, Tick, 10);
        }
        return nullptr;
    }
    case WM_TIMER:
        Print("timer %u\n", SHORT1FROMMP(first));
        // The count goes on past 2, so a tick that was already waiting when the timer stopped does
        // not repeat this part.
        if (++ticks == 2) {
            WinStopTimer(anchor, window, Tick);
            Painted(window);
            Print("word %lu, child %X\n", WinQueryWindowULong(window, WordOffset),
                  WinQueryWindowUShort(child, QWS_ID));
        }
        return nullptr;
    case WM_BUTTON1DOWN:
    case WM_BUTTON2UP:
        // The coordinates are signed 16-bit values, and the cast keeps one left of or below the
        // window negative.
        Print("button %lX at %d,%d\n", message, SHORT(SHORT1FROMMP(first)),
              SHORT(SHORT2FROMMP(first)));
        return nullptr;
    case WM_CHAR:
        // The flags come first, then the character code and the virtual key: a plain "a" gives 1
        // 61 0, and Left, which has no character, gives 2 0 15.
        Print("char %X %X %X\n", SHORT1FROMMP(first), SHORT1FROMMP(second), SHORT2FROMMP(second));
        return nullptr;
    case WM_CLOSE:
        Print("close\n");
        // Leaves the switch for the default procedure, which posts WM_QUIT. Returning here would
        // keep the program running.
        break;
    }
    return WinDefWindowProc(window, message, first, second);
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Painter", Client, CS_SIZEREDRAW, 2 * sizeof(ULONG));
    WinRegisterClass(anchor, "Child", Child, 0, 0);
    ULONG parts = FCF_TITLEBAR | FCF_SYSMENU;
    HWND client;
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Painter", "Painter", 0, 0, 1, &client);
    WinSetWindowPos(frame, HWND_TOP, 100, 100, 200, 100, SWP_SIZE | SWP_MOVE | SWP_SHOW);

    // Offset 64 lies beyond the 8 bytes of window words, so the call fails and leaves an error for
    // the lines below to read.
    WinQueryWindowULong(client, 64);
    ERRINFO* info = WinGetErrorInfo(anchor);
    // offaoffszMsg is the offset of a table of offsets, and the first entry of that table is the
    // offset of the text. Both count from the start of the block.
    const char* text =
        reinterpret_cast<const char*>(info) +
        *reinterpret_cast<const USHORT*>(reinterpret_cast<const char*>(info) + info->offaoffszMsg);
    Print("error %lX: %s\n", info->idError, text);
    // The text lies inside the block, so it is printed before this. Fetching the information also
    // used it up, which is why the next query gives null.
    const BOOL freed = WinFreeErrorInfo(info);
    Print("freed %lu, then none %d\n", freed, WinGetErrorInfo(anchor) == nullptr);

    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    Print("quit\n");
    WinDestroyWindow(frame);
    return 0;
}
