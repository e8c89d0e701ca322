// Starts a program through the shell and waits for the notice of its end; with an argument, it is
// that program, and ends with the argument as its result.
#include "os2/lib/text_file.h"
#include "os2/pm_shell.h"
#include "os2/process.h"

namespace {

MRESULT Procedure(HWND window, ULONG message, MPARAM first, MPARAM second) {
    if (message != WM_APPTERMINATENOTIFY)
        return WinDefWindowProc(window, message, first, second);
    Print("ended with %lu\n", LONGFROMMP(second));
    WinPostMsg(window, WM_QUIT, nullptr, nullptr);
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1)
        return argv[1][0] - '0';
    const HAB anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Starter", Procedure, 0, 0);
    ULONG parts = 0;
    HWND client = NULLHANDLE;
    WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Starter", nullptr, 0, 0, 1, &client);
    PROGDETAILS details{};
    details.Length = sizeof details;
    details.pszExecutable = const_cast<PSZ>(argv[0]);
    const HAPP started = WinStartApp(client, &details, "3", nullptr, 0);
    Print("started %d\n", started != NULLHANDLE);
    const BOOL terminated = WinTerminateApp(0);
    Print("terminate none %lu %lX\n", terminated, WinGetLastError(anchor) & 0xFFFF);
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
    return 0;
}
