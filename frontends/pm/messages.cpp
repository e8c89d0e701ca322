#include "frontends/pm/messages.h"

#include "common/version.h"
#include "frontends/pm/program.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"

namespace {

constexpr size_t MessageSize = 256;
constexpr size_t CaptionSize = 32;
constexpr ULONG FatalResult = 1;

void ShowMessageBox(ULONG style, PCSZ message) {
    char caption[CaptionSize];
    Format(caption, sizeof caption, "%s %s", ProductName, style == MB_ERROR ? "Error" : "Warning");
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, message, caption, MessageBoxWindow,
                  style | MB_OK | MB_MOVEABLE);
}

void AppendToErrorFile(PCSZ message) {
    HFILE handle = 0;
    ULONG action = 0, position = 0;
    if (DosOpen("PMVARNOK.ERR", &handle, &action, 0, FILE_NORMAL,
                OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE | OPEN_FLAGS_FAIL_ON_ERROR,
                nullptr) != NO_ERROR)
        return;
    if (DosSetFilePtr(handle, 0, FILE_END, &position) == NO_ERROR) {
        char buffer[MessageSize];
        TextFile file = TextFileOver(handle, buffer);
        Print(file, "%s: %s\n", "PMVARNOK", message);
        Flush(file);
    }
    DosClose(handle);
}

} // namespace

void ReportMessageBox(ULONG style, PCSZ format, ...) {
    char message[MessageSize];
    va_list arguments;
    va_start(arguments, format);
    FormatList(message, sizeof message, format, arguments);
    va_end(arguments);
    ShowMessageBox(style, message);
}

void ReportPmFatalError(PCSZ format, ...) {
    char message[MessageSize];
    va_list arguments;
    va_start(arguments, format);
    FormatList(message, sizeof message, format, arguments);
    va_end(arguments);

    if (program.anchor)
        ShowMessageBox(MB_ERROR, message);
    else
        AppendToErrorFile(message);
    DosExit(EXIT_THREAD, FatalResult);
    __builtin_trap();
}

bool AskYesNo(PCSZ title, PCSZ question) {
    return WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, question, title, MessageBoxWindow,
                         MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION | MB_MOVEABLE) != MBID_NO;
}
