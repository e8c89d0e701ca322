#include "frontends/pm/pause_resume.h"

#include "common/trace_options.h"
#include "frontends/common/trace_control.h"
#include "frontends/pm/dialogs.h"
#include "frontends/pm/help.h"
#include "frontends/pm/menu.h"
#include "os2/lib/format_string.h"

namespace {

constexpr ULONG PollMilliseconds = 1;

// Only the control flags are used. No other front end can change them while this one runs.
TraceOptions options;

bool IsPaused() {
    return options.traceControlFlags & Paused;
}

void OfferItems(bool pause, bool resume) {
    SetItemAttribute(PauseItem, MIA_DISABLED, !pause);
    SetItemAttribute(ResumeItem, MIA_DISABLED, !resume);
}

MRESULT TellTracedPrograms(HWND dialog) {
    const PCSZ state = IsPaused() ? "paused" : "resumed";
    CenterDialog(dialog);
    WinSetWindowText(dialog, Formatted("Tracing %s", state).c_str());

    const ControlAnswers answers =
        SignalTracedPrograms(IsPaused() ? TracePaused : TraceResumed, PollMilliseconds);
    std::string text = answers.anyReply ? "" : "No active trace-enabled applications\n";
    for (const AnsweringProgram& answer : answers.programs)
        text += Formatted("%s (PID %04lX) %s\n", answer.path.c_str(), answer.processId, state);
    ShowInMle(dialog, PauseResumeMle, text);
    return FocusControl(dialog, PauseResumeMle);
}

MRESULT PauseResumeDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG)
        return TellTracedPrograms(dialog);

    switch (PressedButton(message, first, PauseResumeOk)) {
    case PauseResumeOk:
        WinDismissDlg(dialog, DID_OK);
        return nullptr;
    case PauseResumeHelp:
        DisplayHelp(PauseResumeDialog + DialogPanel);
        return nullptr;
    default:
        return WinDefDlgProc(dialog, message, first, second);
    }
}

} // namespace

void SetUpControlMenu() {
    if (ReadOption(ControlFlagsOption, options))
        return OfferItems(!IsPaused(), IsPaused());
    OfferItems(false, false);
    ReportMessageBox(MB_WARNING,
                     "Unable to retrieve trace control option, tracing control disabled");
}

void PauseOrResume() {
    options.traceControlFlags ^= Paused;
    if (!WriteOption(ControlFlagsOption, options))
        ReportPmFatalError("Unable to store trace control option");
    OfferItems(!IsPaused(), IsPaused());
    RunModalDialog(PauseResumeDialog, PauseResumeDlgProc);
}
