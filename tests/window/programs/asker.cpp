// A program whose main window is a dialog, as small tools often are: it fills the dialog's fields
// as it starts, and adds what the entry field holds to the list each time its default button is
// pressed, and paints its user button, until Escape ends it.
#include "os2/gpi.h"
#include "os2/lib/text_file.h"
#include "os2/pm_controls.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_windows.h"
#include "tests/window/programs/asker_ids.h"

namespace {

SWP PositionOf(HWND dialog, ULONG id) {
    SWP position{};
    WinQueryWindowPos(WinWindowFromID(dialog, id), &position);
    return position;
}

int shownChecked = -1;

MRESULT Dialog(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    char text[32] = {};
    switch (message) {
    case WM_INITDLG: {
        WinSetDlgItemText(dialog, Name, "plum");
        const LONG length = WinQueryDlgItemText(dialog, Name, sizeof text, text);
        Print("init, field %ld '%s'\n", length, text);
        const SWP logo = PositionOf(dialog, Logo);
        const SWP caption = PositionOf(dialog, Caption);
        Print("logo %ldx%ld, level with the caption %d\n", logo.cx, logo.cy, logo.y == caption.y);
        return nullptr;
    }
    case WM_CONTROL:
        if (SHORT2FROMMP(first) == BN_PAINT) {
            // The swatch shows its check state: red when checked, else blue.
            const USERBUTTON& button = *static_cast<const USERBUTTON*>(second);
            RECTL whole;
            WinQueryWindowRect(button.hwnd, &whole);
            const bool checked = LONGFROMMP(WinSendMsg(button.hwnd, BM_QUERYCHECK, 0, 0));
            WinFillRect(button.hps, &whole, checked ? CLR_RED : CLR_BLUE);
            if (checked != shownChecked)
                Print("swatch painted, checked %d\n", shownChecked = checked);
            return nullptr;
        }
        Print("control %u %u\n", SHORT1FROMMP(first), SHORT2FROMMP(first));
        return nullptr;
    case WM_COMMAND:
        Print("command %u\n", SHORT1FROMMP(first));
        if (SHORT1FROMMP(first) != Add)
            break;
        WinQueryDlgItemText(dialog, Name, sizeof text, text);
        WinSendDlgItemMsg(dialog, Names, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), text);
        Print("added '%s', lines %lu, changed %lu\n", text,
              LONGFROMMP(WinSendDlgItemMsg(dialog, Names, LM_QUERYITEMCOUNT, 0, 0)),
              LONGFROMMP(WinSendDlgItemMsg(dialog, Name, EM_QUERYCHANGED, 0, 0)));
        WinSendDlgItemMsg(dialog, Swatch, BM_SETCHECK, MPFROMLONG(TRUE), 0);
        WinSendDlgItemMsg(dialog, Swatch, BM_CLICK, 0, 0);
        return nullptr;
    default:
        break;
    }
    return WinDefDlgProc(dialog, message, first, second);
}

} // namespace

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    Print("ended %lu\n", WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, Dialog, 0, AskDialog, nullptr));
    return 0;
}
