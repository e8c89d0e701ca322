// A dialog whose list box, combination box, scroll bar and control of the program's own class come
// from its template, and a frame with a scroll bar: it prints what they answer, and each pick.
#include "os2/lib/text_file.h"
#include "os2/pm_controls.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_menus.h"
#include "os2/pm_windows.h"
#include "tests/window/programs/lister_ids.h"

namespace {

HAB anchor;
bool filled; // the selection that the program makes is told of too, as a pick is

// Adds nothing to the default behaviour; the class needs some procedure to be registered, so that
// the template can name it.
MRESULT PlainProcedure(HWND window, ULONG message, MPARAM first, MPARAM second) {
    return WinDefWindowProc(window, message, first, second);
}

// The client's menu pops up over it, and its command ends the program.
MRESULT Client(HWND window, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_COMMAND) {
        Print("command %u\n", SHORT1FROMMP(first));
        // WM_QUIT ends the loop in main directly, without a WM_CLOSE first.
        WinPostMsg(window, WM_QUIT, nullptr, nullptr);
        return nullptr;
    }
    return WinDefWindowProc(window, message, first, second);
}

// Needs the dialog's controls to exist, so it runs on WM_INITDLG. Each part sets a control up and
// then asks it for what it holds.
void Fill(HWND dialog) {
    // Sorted insertion puts apple at 0, pear at 1 and quince at 2, whatever the order here, so
    // selecting index 2 picks quince.
    for (const char* fruit : {"pear", "apple", "quince"})
        WinSendDlgItemMsg(dialog, Fruit, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_SORTASCENDING)),
                          MPFROMP(fruit));
    WinSendDlgItemMsg(dialog, Fruit, LM_SELECTITEM, MPFROMLONG(2), MPFROMLONG(TRUE));
    char text[16] = {};
    // The LIT_ values are negative; the cast to USHORT keeps their sign from filling the upper
    // half of the parameter.
    const ULONG selected = LONGFROMMP(
        WinSendDlgItemMsg(dialog, Fruit, LM_QUERYSELECTION, MPFROMLONG(USHORT(LIT_FIRST)), 0));
    WinSendDlgItemMsg(dialog, Fruit, LM_QUERYITEMTEXT, MPFROM2SHORT(selected, sizeof text), text);
    // The search does not ask for matching case, so "AP" finds apple at index 0.
    const ULONG found =
        LONGFROMMP(WinSendDlgItemMsg(dialog, Fruit, LM_SEARCHSTRING,
                                     MPFROM2SHORT(LSS_PREFIX, USHORT(LIT_FIRST)), MPFROMP("AP")));
    Print("list %lu items, selected %lu '%s', found %lu\n",
          LONGFROMMP(WinSendDlgItemMsg(dialog, Fruit, LM_QUERYITEMCOUNT, 0, 0)), selected, text,
          found);

    // Added at the end, the items keep this order: index 1 is green, and selecting it puts its
    // text in the entry field.
    WinSendDlgItemMsg(dialog, Choice, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), MPFROMP("red"));
    WinSendDlgItemMsg(dialog, Choice, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), MPFROMP("green"));
    WinSendDlgItemMsg(dialog, Choice, LM_SELECTITEM, MPFROMLONG(1), MPFROMLONG(TRUE));
    WinQueryDlgItemText(dialog, Choice, sizeof text, text);
    Print("combination shows '%s'\n", text);

    // The position 50 lies outside the range 0 to 40, so the bar stops at 40.
    WinSendDlgItemMsg(dialog, Slider, SBM_SETSCROLLBAR, MPFROMLONG(50), MPFROM2SHORT(0, 40));
    // One answer carries both ends: the first in the low 16 bits, the last in the high 16.
    const ULONG range = LONGFROMMP(WinSendDlgItemMsg(dialog, Slider, SBM_QUERYRANGE, 0, 0));
    Print("scroll bar at %lu of %lu to %lu\n",
          LONGFROMMP(WinSendDlgItemMsg(dialog, Slider, SBM_QUERYPOS, 0, 0)), range & 0xFFFF,
          range >> 16);

    char name[16] = {};
    WinQueryClassName(WinWindowFromID(dialog, Swatch), sizeof name, name);
    Print("own control of class %s\n", name);
}

MRESULT Dialog(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    // The position is not set in answer, so the bar stays where it was: a step up from 40 reports
    // 39, and the end of the scrolling reports 40 again.
    if (message == WM_VSCROLL) {
        Print("scroll %u at %d\n", SHORT2FROMMP(second), SHORT(SHORT1FROMMP(second)));
        return nullptr;
    }
    if (message == WM_INITDLG) {
        Fill(dialog);
        // Set after Fill has returned, because its LM_SELECTITEM sends LN_SELECT while it runs;
        // taken for a pick, that would dismiss the dialog at once.
        filled = true;
        return nullptr;
    }
    // The low half of the first parameter is the control's id and the high half what happened to
    // it.
    if (message == WM_CONTROL && SHORT1FROMMP(first) == Fruit && SHORT2FROMMP(first) == LN_SELECT &&
        filled) {
        Print("picked %lu\n", LONGFROMMP(WinSendDlgItemMsg(dialog, Fruit, LM_QUERYSELECTION,
                                                           MPFROMLONG(USHORT(LIT_FIRST)), 0)));
        // DID_OK becomes the answer of WinDlgBox in main.
        WinDismissDlg(dialog, DID_OK);
        return nullptr;
    }
    return WinDefDlgProc(dialog, message, first, second);
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    // Must come before WinDlgBox, which creates a control of this class from the template.
    WinRegisterClass(anchor, "Swatch", PlainProcedure, 0, 0);
    WinRegisterClass(anchor, "Client", Client, 0, 0);

    ULONG parts = FCF_VERTSCROLL | FCF_SHELLPOSITION;
    HWND client;
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Client", "Frame", 0, 0, 1, &client);
    // Each rectangle is relative to its own window and starts at 0,0, so xRight is the width, and
    // the difference is the room that the scroll bar takes.
    RECTL inside, whole;
    WinQueryWindowRect(client, &inside);
    WinQueryWindowRect(frame, &whole);
    Print("client narrower by %ld, bar %d\n", whole.xRight - inside.xRight,
          WinWindowFromID(frame, FID_VERTSCROLL) != NULLHANDLE);

    // Runs its own message loop and returns after the dialog has been dismissed.
    Print("dialog %lu\n", WinDlgBox(HWND_DESKTOP, frame, Dialog, 0, ListDialog, nullptr));

    WinShowWindow(frame, TRUE);
    // HWND_OBJECT as the parent keeps the menu off the screen until it is popped up.
    const HWND menu = WinLoadMenu(HWND_OBJECT, 0, PopupMenu);
    // Returns while the menu is still open; the choice comes later as WM_COMMAND to the client,
    // through the loop below.
    Print("popup %lu\n", WinPopupMenu(client, client, menu, 10, 10, 0, 0));
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    WinDestroyWindow(frame);
    return 0;
}
