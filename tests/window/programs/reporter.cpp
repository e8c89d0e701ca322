// Prints what the user does to its frame, its dialog and the file dialog.
#include "os2/lib/text_file.h"
#include "os2/pm_controls.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_help.h"
#include "os2/pm_menus.h"
#include "os2/pm_windows.h"
#include "tests/window/programs/reporter_ids.h"

namespace {

HWND frame;

// A control without a check state, such as the entry field, is reported as 0. The spin button's
// number replaces that first answer. The line stays open, so that several reports and the final
// "end" share it.
void ReportControl(HWND dialog, ULONG id) {
    LONG value = LONGFROMMP(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, nullptr, nullptr));
    if (id == CountSpin)
        WinSendDlgItemMsg(dialog, id, SPBM_QUERYVALUE, &value, nullptr);
    Print("%lu=%ld ", id, value);
}

// Each message still goes on to WinDefDlgProc, which dismisses the dialog on WM_COMMAND. The name
// has to be read before that, while its field exists.
MRESULT DialogProcedure(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG) {
        // The upper limit comes first and the lower second, so the values run from 0 to 2.
        WinSendDlgItemMsg(dialog, CountSpin, SPBM_SETLIMITS, MPFROMLONG(2), MPFROMLONG(0));
    } else if (message == WM_CONTROL) {
        ReportControl(dialog, SHORT1FROMMP(first));
    } else if (message == WM_COMMAND) {
        char name[64];
        // The answer is the length of the text, so an empty field prints nothing.
        if (WinQueryWindowText(WinWindowFromID(dialog, NameField), sizeof name, name))
            Print("'%s' ", name);
    }
    return WinDefDlgProc(dialog, message, first, second);
}

void AskForFile() {
    FILEDLG request{};
    request.cbSize = sizeof request;
    request.fl = FDS_OPEN_DIALOG;
    // The field works both ways: it takes the patterns to list, separated by a semicolon, and
    // gives back the full path of the chosen file.
    Format(request.szFullFile, sizeof request.szFullFile, "C:\\*.EXE;*.DLL");
    WinFileDlg(HWND_DESKTOP, frame, &request);
    // On Cancel the name is not used, and lReturn is what tells the two cases apart.
    Print("file %s\n", request.lReturn == DID_OK ? request.szFullFile : "none");
}

MRESULT ClientProcedure(HWND client, ULONG message, MPARAM first, MPARAM second) {
    if (message != WM_COMMAND)
        return WinDefWindowProc(client, message, first, second);
    // WinDlgBox returns once the dialog has ended, with the id that ended it, such as 37.
    if (SHORT1FROMMP(first) == DialogItem)
        Print("end %lu\n",
              WinDlgBox(HWND_DESKTOP, frame, DialogProcedure, 0, SampleDialog, nullptr));
    else if (SHORT1FROMMP(first) == FileItem)
        AskForFile();
    else
        Print("command %u\n", SHORT1FROMMP(first));
    return nullptr;
}

} // namespace

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Client", ClientProcedure, 0, 0);
    // The menu and the accelerator table are loaded from resources with the id MainWindow, passed
    // below.
    ULONG parts = FCF_MENU | FCF_ACCELTABLE | FCF_SHELLPOSITION;
    HWND client;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Client", "Reporter", 0, 0, MainWindow,
                               &client);
    // The first MIA_DISABLED says which attribute to change and the second sets it. TRUE makes the
    // search go into submenus.
    WinSendDlgItemMsg(frame, FID_MENU, MM_SETITEMATTR, MPFROM2SHORT(DisabledItem, TRUE),
                      MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));

    HELPINIT help{};
    help.cb = sizeof help;
    // A resource id with a mark in place of an address; this pointer must not be followed.
    help.phtHelpTable = reinterpret_cast<HELPTABLE*>(HelpTableIsResource | HelpTable);
    help.pszHelpLibraryName = "REPORTER.HLP";
    WinAssociateHelpInstance(WinCreateHelpInstance(anchor, &help), frame);
    WinShowWindow(frame, TRUE);

    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    return 0;
}
