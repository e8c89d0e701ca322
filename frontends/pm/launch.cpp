#include "frontends/pm/launch.h"

#include "common/names.h"
#include "frontends/pm/dialogs.h"
#include "frontends/pm/help.h"
#include "os2/errors.h"
#include "os2/lib/format_string.h"
#include "os2/modules.h"
#include "os2/sessions.h"

namespace {

constexpr char Subject[] = "launch .EXE/.COM";
constexpr ULONG MaxParametersLength = 255;

PCSZ PathOf(HWND dialog) {
    return &DialogData<const char>(dialog);
}

MRESULT SetUpDialog(HWND dialog, void* path) {
    CenterDialog(dialog);
    KeepDialogData(dialog, path, Subject);
    WinSetWindowText(dialog, Formatted("Launch %s", FileNamePart(PathOf(dialog))).c_str());
    WinSendDlgItemMsg(dialog, ParametersField, EM_SETTEXTLIMIT, MPFROMLONG(MaxParametersLength),
                      nullptr);
    SetCheck(dialog, ForegroundRadio, true);
    return FocusControl(dialog, ParametersField);
}

void Launch(HWND dialog) {
    char parameters[MaxParametersLength + 1] = {};
    if (WinSendDlgItemMsg(dialog, ParametersField, EM_QUERYCHANGED, nullptr, nullptr))
        WinQueryWindowText(WinWindowFromID(dialog, ParametersField), sizeof parameters, parameters);

    char failingObject[CCHMAXPATH] = {};
    STARTDATA start{};
    start.Length = sizeof start;
    start.Related = SSF_RELATED_INDEPENDENT;
    start.FgBg = IsChecked(dialog, BackgroundRadio) ? SSF_FGBG_BACK : SSF_FGBG_FORE;
    start.TraceOpt = SSF_TRACEOPT_NONE;
    start.PgmName = PathOf(dialog);
    start.PgmInputs = parameters;
    start.ObjectBuffer = failingObject;
    start.ObjectBuffLen = sizeof failingObject;

    ULONG session = 0;
    PID process = 0;
    if (const APIRET error = DosStartSession(&start, &session, &process))
        ReportMessageBox(MB_ERROR, "Unable to launch executable, OS/2 error %d%s%s", int(error),
                         failingObject[0] ? " with failing object " : "", failingObject);
}

MRESULT LaunchDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG)
        return SetUpDialog(dialog, second);

    switch (PressedButton(message, first, LaunchCancel)) {
    case LaunchOk:
        Launch(dialog);
        EndThreadDialog(dialog, DID_OK);
        return nullptr;
    case LaunchCancel:
        EndThreadDialog(dialog, DID_CANCEL);
        return nullptr;
    case LaunchHelp:
        DisplayHelp(LaunchDialog + DialogPanel);
        return nullptr;
    default:
        return WinDefDlgProc(dialog, message, first, second);
    }
}

} // namespace

void OfferLaunch(const Thread& thread, PSZ path) {
    constexpr ULONG CannotBeStarted =
        FAPPTYP_DLL | FAPPTYP_DOS | FAPPTYP_PHYSDRV | FAPPTYP_VIRTDRV | FAPPTYP_PROTDLL;
    ULONG type = 0;
    if (DosQueryAppType(path, &type) == NO_ERROR && !(type & CannotBeStarted))
        RunThreadDialog(thread, LaunchDialog, LaunchDlgProc, path, Subject);
}
