#include "frontends/pm/dialogs.h"

#include "frontends/pm/help.h"
#include "os2/gpi.h"

void RunModalDialog(int id, PFNWP procedure, void* data) {
    WinDlgBox(HWND_DESKTOP, program.frame, procedure, NULLHANDLE, id, data);
}

void RunThreadDialog(const Thread& thread, int id, PFNWP procedure, void* data, PCSZ subject) {
    const HWND help = CreateHelpInstance(thread.anchor, id + DialogHelpTable, subject);
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, procedure, NULLHANDLE, id, data);
    if (!dialog)
        ReportPmFatalError("Unable to create %s dialog", subject);
    AssociateHelpInstance(help, dialog, subject, "dialog");
    WinSetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ACTIVATE);

    DispatchMessages(thread);
    WinDestroyWindow(dialog);
    DestroyHelpInstance(help);
}

void EndThreadDialog(HWND dialog, ULONG result) {
    WinDismissDlg(dialog, result);
    WinPostMsg(dialog, WM_QUIT, nullptr, nullptr);
}

void KeepDialogData(HWND dialog, void* data, PCSZ subject) {
    if (!data)
        ReportPmFatalError("Unable to obtain %s information", subject);
    if (!WinSetWindowPtr(dialog, QWL_USER, data))
        ReportPmFatalError("Unable to set %s dialog window pointer", subject);
}

int PressedButton(ULONG message, MPARAM first, int cancelButton) {
    if (message == WM_COMMAND)
        return SHORT1FROMMP(first) == DID_CANCEL ? cancelButton : SHORT1FROMMP(first);
    return message == WM_CLOSE ? cancelButton : 0;
}

int NotifyingControl(ULONG message, MPARAM first, USHORT notification) {
    return message == WM_CONTROL && SHORT2FROMMP(first) == notification ? SHORT1FROMMP(first) : 0;
}

void CenterDialog(HWND dialog) {
    SWP position;
    if (WinQueryWindowPos(dialog, &position))
        WinSetWindowPos(dialog, HWND_TOP, (program.screen.cx - position.cx) / 2,
                        (program.screen.cy - position.cy) / 2, 0, 0, SWP_MOVE);
}

MRESULT FocusControl(HWND dialog, int id) {
    return MPFROMLONG(WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog, id)));
}

void SetControlText(HWND dialog, int id, PCSZ text) {
    WinSetWindowText(WinWindowFromID(dialog, id), text);
}

void MakeTextBlack(HWND dialog, int id) {
    if (!WinSetPresParam(WinWindowFromID(dialog, id), PP_FOREGROUNDCOLORINDEX, sizeof CLR_BLACK,
                         &CLR_BLACK))
        ReportPmFatalError("Unable to set text presentation parameters");
}

void EnableControl(HWND dialog, int id, bool enabled) {
    WinEnableWindow(WinWindowFromID(dialog, id), enabled);
}

void SetCheck(HWND dialog, int id, bool checked) {
    WinSendDlgItemMsg(dialog, id, BM_SETCHECK, MPFROMLONG(checked), nullptr);
}

bool IsChecked(HWND dialog, int id) {
    return WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, nullptr, nullptr) != nullptr;
}

void ShowInMle(HWND dialog, int id, std::string_view text) {
    constexpr LONG NoTextLimit = -1;
    const HWND mle = WinWindowFromID(dialog, id);
    char piece[CCHMAXPATH];
    WinSendMsg(mle, MLM_FORMAT, MPFROMLONG(MLFIE_NOTRANS), nullptr);
    WinSendMsg(mle, MLM_SETIMPORTEXPORT, piece, MPFROMLONG(sizeof piece));
    WinSendMsg(mle, MLM_SETREADONLY, MPFROMLONG(TRUE), nullptr);
    WinSendMsg(mle, MLM_SETTEXTLIMIT, MPFROMLONG(NoTextLimit), nullptr);
    WinSendMsg(mle, MLM_SETWRAP, MPFROMLONG(FALSE), nullptr);

    for (IPT end = 0; !text.empty();) {
        const size_t length = text.copy(piece, sizeof piece);
        WinSendMsg(mle, MLM_IMPORT, &end, MPFROMLONG(length));
        text.remove_prefix(length);
    }
}
