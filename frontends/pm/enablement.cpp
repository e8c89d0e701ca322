#include "frontends/pm/enablement.h"

#include <new>

#include "common/names.h"
#include "frontends/common/executable_file.h"
#include "frontends/pm/dialogs.h"
#include "frontends/pm/file_dialogs.h"
#include "frontends/pm/help.h"
#include "frontends/pm/launch.h"
#include "frontends/pm/menu.h"
#include "os2/lib/format_string.h"
#include "os2/system.h"

namespace {

static_assert(LibraryRowCount == TraceLibraryCount);
static_assert(std::string_view(TraceLibraryTable[PmviopRow].systemName) == "PMVIOP");

constexpr char Subject[] = "enablement";

struct EnablementInfo {
    Path path;
    ExecutableFile file;

    // The name under which each library is imported, or is to be. One in neither set is not
    // offered.
    LibrarySet systemState;
    LibrarySet traceState;
    LibrarySet touched; // differs from the file

    bool launch = false;

    PCSZ FileName() const { return FileNamePart(path.data()); }
};

// The file dialog takes a list of patterns only from OS/2 2.40 on.
PCSZ ExecutableFilter() {
    constexpr ULONG Major = 2, FirstMinorWithLists = 40;
    struct {
        ULONG majorTimesTen, minor;
    } version{};
    DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, &version, sizeof version);
    const bool takesLists =
        version.majorTimesTen / 10 == Major && version.minor >= FirstMinorWithLists;
    return takesLists ? "*.EXE;*.COM;*.DLL" : "*.EXE";
}

void ReadEnablementImports(EnablementInfo& info) {
    const ExecutableUse use = IsItemChecked(PreserveStampItem) ? ExecutableUse::RewriteKeepingStamp
                                                               : ExecutableUse::Rewrite;
    if (!OpenExecutable(info.file, info.path.data(), use))
        ReportPmFatalError("Unable to open executable file: %s", info.path.data());
    EndThreadOn(ReadExecutableImports(info.file.source, info.file.tables));
    info.systemState = info.file.tables.importsSystem;
    info.traceState = info.file.tables.importsTrace;
}

void CheckEnablementFixups(EnablementInfo& info) {
    std::vector<Refusal> refusals;
    EndThreadOn(CheckImportFixups(info.file.source, info.file.tables, info.systemState, refusals));
    for (const Refusal& refusal : refusals) {
        const PCSZ library = TraceLibraryTable[refusal.row].systemName;
        const std::string what =
            refusal.name ? Formatted("%s.%s by name", library, refusal.name->c_str())
                         : Formatted("unsupported ordinal %s.%lu", library, refusal.ordinal);
        ReportMessageBox(MB_ERROR, "File imports %s, %s API tracing cannot be enabled",
                         what.c_str(), library);
        info.systemState[refusal.row] = false;
    }
}

void RewriteEnablementNames(EnablementInfo& info) {
    for (int row = 0; row < LibraryRowCount; ++row) {
        if (info.touched[row])
            RenameLibrary(info.file.tables, row, info.traceState[row]);
    }
    EndThreadOn(WriteModuleNames(info.file));
}

// The dialog

int RadioOf(int row, bool traced) {
    return (traced ? FirstOnRadio : FirstOffRadio) + row * LibraryRowStep;
}

void ShowState(HWND dialog, int row, bool traced) {
    SetCheck(dialog, RadioOf(row, !traced), false);
    SetCheck(dialog, RadioOf(row, traced), true);
}

void SwitchRow(HWND dialog, EnablementInfo& info, int row, bool traced) {
    LibrarySet& from = traced ? info.systemState : info.traceState;
    LibrarySet& to = traced ? info.traceState : info.systemState;
    if (!from[row])
        return;
    from[row] = false;
    to[row] = true;
    info.touched[row].flip();
    ShowState(dialog, row, traced);
}

// Returns whether the row is offered.
bool SetUpRow(HWND dialog, const EnablementInfo& info, int row) {
    const int name = FirstLibraryText + row * LibraryRowStep;
    SetControlText(dialog, name, TraceLibraryTable[row].systemName);
    MakeTextBlack(dialog, name);

    const bool offered = info.traceState[row] || info.systemState[row];
    for (const int control : {RadioOf(row, true), RadioOf(row, false), name})
        EnableControl(dialog, control, offered);
    if (offered)
        ShowState(dialog, row, info.traceState[row]);
    return offered;
}

MRESULT SetUpDialog(HWND dialog, void* data) {
    CenterDialog(dialog);
    KeepDialogData(dialog, data, Subject);
    const auto& info = DialogData<EnablementInfo>(dialog);
    WinSetWindowText(dialog, Formatted("%s Enablement", info.FileName()).c_str());
    SetControlText(dialog, FormatText,
                   Formatted("%s Executable File", FormatName(info.file.tables.format)).c_str());
    for (int heading = 0; heading < HeadingCount; ++heading)
        MakeTextBlack(dialog, FirstHeading + heading);

    int focus = EnablementOk;
    for (int row = LibraryRowCount - 1; row >= 0; --row) {
        if (SetUpRow(dialog, info, row))
            focus = RadioOf(row, info.traceState[row]);
    }
    return FocusControl(dialog, focus);
}

void PressButton(HWND dialog, EnablementInfo& info, int button) {
    switch (button) {
    case EnablementOk:
        RewriteEnablementNames(info);
        info.launch = IsItemChecked(LaunchItem);
        return EndThreadDialog(dialog, DID_OK);
    case EnablementCancel:
        if (info.touched.none() ||
            AskYesNo(info.FileName(),
                     "Trace enablement has changed for this executable file, cancel?"))
            EndThreadDialog(dialog, DID_CANCEL);
        return;
    case EnablementAllOn:
    case EnablementAllOff:
        for (int row = 0; row < LibraryRowCount; ++row)
            SwitchRow(dialog, info, row, button == EnablementAllOn);
        return;
    case EnablementUndo:
        for (int row = 0; row < LibraryRowCount; ++row) {
            if (info.touched[row])
                SwitchRow(dialog, info, row, !info.traceState[row]);
        }
        return;
    case EnablementHelp:
        return DisplayHelp(EnablementDialog + DialogPanel);
    }
}

MRESULT EnablementDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG)
        return SetUpDialog(dialog, second);

    if (const int button = PressedButton(message, first, EnablementCancel)) {
        PressButton(dialog, DialogData<EnablementInfo>(dialog), button);
        return nullptr;
    }
    if (const int radio = NotifyingControl(message, first, BN_CLICKED)) {
        const int row = (radio - FirstOnRadio) / LibraryRowStep;
        SwitchRow(dialog, DialogData<EnablementInfo>(dialog), row, radio == RadioOf(row, true));
        return nullptr;
    }
    return WinDefDlgProc(dialog, message, first, second);
}

void CleanUpEnablement(Thread& thread) {
    if (auto* const info = static_cast<EnablementInfo*>(thread.job)) {
        CloseExecutable(info->file);
        delete info;
    }
}

} // namespace

void EnablementThread(ULONG) {
    Thread thread("Enablement thread fatal exception", CleanUpEnablement);
    InitializePm(thread);
    CreateMessageQueue(thread, "enablement dialog");
    const std::optional<Path> path =
        ChooseFileToOpen("Open Executable File", ExecutableFilter(), "enablement thread");
    if (!path)
        return;

    auto* const info = new (std::nothrow) EnablementInfo{};
    if (!info)
        ReportPmFatalError("Unable to allocate memory for enablement thread information");
    thread.job = info;
    info->path = *path;

    ReadEnablementImports(*info);
    CheckEnablementFixups(*info);
    RunThreadDialog(thread, EnablementDialog, EnablementDlgProc, info, Subject);
    EndThreadOn(CloseExecutable(info->file));
    if (info->launch)
        OfferLaunch(thread, info->path.data());
}
