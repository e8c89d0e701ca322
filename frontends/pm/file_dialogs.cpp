#include "frontends/pm/file_dialogs.h"

#include "common/names.h"
#include "frontends/pm/messages.h"
#include "frontends/pm/program.h"
#include "frontends/pm/threads.h"
#include "os2/files.h"
#include "os2/system.h"

namespace {

// Only what stands before its last backslash counts. Guarded by the instance mutex.
Path startDirectory;

char DriveLetter(ULONG disk) {
    return 'A' + disk - 1;
}

std::optional<Path> RunFileDialog(HWND owner, ULONG kind, PCSZ title, PCSZ start, PCSZ purpose) {
    FILEDLG request{};
    request.cbSize = sizeof request;
    request.fl = kind | FDS_CENTER;
    request.pszTitle = title;
    Format(request.szFullFile, sizeof request.szFullFile, "%s", start);

    if (!WinFileDlg(HWND_DESKTOP, owner, &request))
        ReportPmFatalError("Unable to create %s file dialog", purpose);
    if (request.lReturn != DID_OK)
        return {};
    return std::to_array(request.szFullFile);
}

} // namespace

void SetStartDirectory() {
    ULONG disk = 0, drives = 0;
    Path directory{};
    ULONG size = directory.size();
    if (DosQueryCurrentDisk(&disk, &drives) != NO_ERROR)
        DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, &disk, sizeof disk);
    else if (DosQueryCurrentDir(disk, directory.data(), &size) != NO_ERROR)
        directory = {};
    Format(startDirectory.data(), startDirectory.size(), "%c:\\%s%s", DriveLetter(disk),
           directory.data(), directory[0] ? "\\" : "");
}

std::optional<Path> ChooseFileToOpen(PCSZ title, PCSZ filter, PCSZ purpose) {
    const MutexLock lock(program.instanceMutex);
    const PCSZ directory = startDirectory.data();
    Path start;
    Format(start.data(), start.size(), "%.*s%s", int(FileNamePart(directory) - directory),
           directory, filter);

    const std::optional<Path> chosen =
        RunFileDialog(program.client, FDS_OPEN_DIALOG, title, start.data(), purpose);
    if (chosen)
        startDirectory = *chosen;
    return chosen;
}

std::optional<Path> ChooseFileToSave(HWND owner, PCSZ title, PCSZ proposal, PCSZ purpose) {
    return RunFileDialog(owner, FDS_SAVEAS_DIALOG, title, proposal, purpose);
}
