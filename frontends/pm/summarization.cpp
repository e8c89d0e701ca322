#include "frontends/pm/summarization.h"

#include <cstring>
#include <new>
#include <utility>

#include "common/names.h"
#include "frontends/common/banner.h"
#include "frontends/common/open_file.h"
#include "frontends/common/summary_file.h"
#include "frontends/pm/dialogs.h"
#include "frontends/pm/file_dialogs.h"
#include "frontends/pm/help.h"
#include "os2/lib/text_file.h"

namespace {

constexpr char Subject[] = "summarization";
constexpr size_t WriteBufferSize = 1024;

struct SummarizationInfo {
    Path path;
    std::optional<HFILE> traceFile;
    TraceSummary summary;
    bool saved = false;

    PCSZ FileName() const { return FileNamePart(path.data()); }
    bool NeedsSaving() const { return !saved && !summary.apis.empty(); }
};

// Asking for write access refuses a file that is still being written. The file is closed again at
// once, since a new run of its program could not open it meanwhile.
void ReadTrace(SummarizationInfo& info) {
    const PCSZ path = info.path.data();
    info.traceFile = OpenExistingFile(path, OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE);
    if (!info.traceFile)
        ReportPmFatalError("Unable to open trace information file: %s", path);
    EndThreadOn(ParseTraceFile(*info.traceFile, path, info.summary));
    if (DosClose(*std::exchange(info.traceFile, std::nullopt)) != NO_ERROR)
        ReportPmFatalError("Unable to close file: %s", path);
}

std::string ProposeSummaryName(const SummarizationInfo& info) {
    const PCSZ path = info.path.data();
    const PCSZ extension = std::strrchr(info.FileName(), '.');
    return std::string(path, extension ? extension - path : std::strlen(path)) + ".SUM";
}

bool WriteSummary(const TraceSummary& summary, PCSZ path) {
    char buffer[WriteBufferSize];
    TextFile file;
    if (CreateTextFile(file, path, buffer) != NO_ERROR)
        ReportPmFatalError("Unable to open trace information summary file: %s", path);
    Put(file, Banner(ProductName));
    PrintUsedApis(file, summary);

    const bool written = Flush(file) == NO_ERROR;
    const bool closed = Close(file) == NO_ERROR;
    if (!written)
        ReportMessageBox(MB_ERROR, "Unable to write trace information summary file: %s", path);
    else if (!closed)
        ReportPmFatalError("Unable to close trace information summary file: %s", path);
    return written;
}

void SaveSummary(HWND dialog, SummarizationInfo& info) {
    if (const std::optional<Path> path =
            ChooseFileToSave(dialog, "Save Trace Information Summary File",
                             ProposeSummaryName(info).c_str(), "trace information summary"))
        info.saved = WriteSummary(info.summary, path->data());
}

MRESULT SetUpDialog(HWND dialog, void* data) {
    CenterDialog(dialog);
    KeepDialogData(dialog, data, Subject);
    const auto& info = DialogData<SummarizationInfo>(dialog);
    WinSetWindowText(dialog, Formatted("%s Summarization", info.FileName()).c_str());

    std::string text;
    for (const ApiUsageRecord& api : info.summary.apis)
        text += DescribeApiUsage(api) + '\n';
    ShowInMle(dialog, SummaryMle, text);
    return FocusControl(dialog, SummaryMle);
}

MRESULT SummarizationDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message == WM_INITDLG)
        return SetUpDialog(dialog, second);
    const int button = PressedButton(message, first, SummaryOk);
    if (!button)
        return WinDefDlgProc(dialog, message, first, second);

    auto& info = DialogData<SummarizationInfo>(dialog);
    if (button == SummaryHelp) {
        DisplayHelp(SummaryDialog + DialogPanel);
    } else if (button == SummarySave) {
        if (info.NeedsSaving())
            SaveSummary(dialog, info);
    } else if (!info.NeedsSaving() ||
               AskYesNo(info.FileName(),
                        "Trace information summarization has not been saved, exit?")) {
        EndThreadDialog(dialog, DID_OK);
    }
    return nullptr;
}

void CleanUpSummarization(Thread& thread) {
    auto* const info = static_cast<SummarizationInfo*>(thread.job);
    if (info && info->traceFile)
        DosClose(*info->traceFile);
    delete info;
}

} // namespace

void SummarizationThread(ULONG) {
    Thread thread("Summarization thread fatal exception", CleanUpSummarization);
    InitializePm(thread);
    CreateMessageQueue(thread, "summarization dialog");
    const std::optional<Path> path =
        ChooseFileToOpen("Open Trace Information File", "*.TRC", "summarization thread");
    if (!path)
        return;

    auto* const info = new (std::nothrow) SummarizationInfo{};
    if (!info)
        ReportPmFatalError("Unable to allocate memory for summarization thread information");
    thread.job = info;
    info->path = *path;

    ReadTrace(*info);
    if (info->summary.warning)
        ReportMessageBox(MB_WARNING, "%s", SummaryWarning);
    RunThreadDialog(thread, SummaryDialog, SummarizationDlgProc, info, Subject);
}
