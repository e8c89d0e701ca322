// PMVARNOK: the front end in windows.
#include "common/version.h"
#include "frontends/common/single_instance.h"
#include "frontends/pm/file_dialogs.h"
#include "frontends/pm/help.h"
#include "frontends/pm/main_window.h"
#include "frontends/pm/messages.h"
#include "frontends/pm/placement.h"
#include "frontends/pm/program.h"
#include "frontends/pm/threads.h"

namespace {

constexpr char MainWindowClass[] = "PMVARNOK Main Window";

void CreateMainWindow() {
    ULONG parts = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                  FCF_MAXBUTTON | FCF_SHELLPOSITION | FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE;
    program.frame = WinCreateStdWindow(HWND_DESKTOP, 0, &parts, MainWindowClass, ProductName, 0,
                                       NULLHANDLE, MainWindow, &program.client);
    if (!program.frame)
        ReportPmFatalError("Unable to create main window");
}

void CloseInstanceMutex(Thread&) {
    if (program.instanceMutex)
        DosCloseMutexSem(program.instanceMutex);
}

} // namespace

int main(int, char**) {
    Thread thread("Fatal exception", CloseInstanceMutex);
    SetStartDirectory();

    InitializePm(thread);
    program.anchor = thread.anchor;
    CreateMessageQueue(thread, "main window");
    if (!WinRegisterClass(thread.anchor, MainWindowClass, MainWindowProc, CS_SIZEREDRAW, 0))
        ReportPmFatalError("Unable to register main window class");

    program.help = CreateHelpInstance(thread.anchor, MainHelpTable, "main");
    CreateMainWindow();
    AssociateHelpInstance(program.help, program.frame, "main", "window");
    EndThreadOn(ClaimSingleInstance(program.instanceMutex));

    ShowMainWindow();
    DispatchMessages(thread);

    WinDestroyWindow(program.frame);
    DestroyHelpInstance(program.help);
    return 0;
}
