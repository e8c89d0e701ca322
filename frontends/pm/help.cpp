#include "frontends/pm/help.h"

#include "common/version.h"
#include "frontends/pm/messages.h"
#include "frontends/pm/program.h"
#include "os2/lib/format_string.h"

HWND CreateHelpInstance(HAB anchor, int helpTable, PCSZ subject) {
    const std::string title = Formatted("%s Help", ProductName);
    HELPINIT init{};
    init.cb = sizeof init;
    init.phtHelpTable = reinterpret_cast<HELPTABLE*>(HelpTableIsResource | helpTable);
    init.pszHelpWindowTitle = title.c_str();
    init.fShowPanelId = CMIC_HIDE_PANEL_ID;
    init.pszHelpLibraryName = "PMVARNOK.HLP";

    const HWND instance = WinCreateHelpInstance(anchor, &init);
    if (!instance)
        ReportMessageBox(MB_WARNING, "Unable to create %s window help instance, help disabled",
                         subject);
    return instance;
}

void AssociateHelpInstance(HWND instance, HWND frame, PCSZ subject, PCSZ windowKind) {
    if (instance && !WinAssociateHelpInstance(instance, frame))
        ReportMessageBox(MB_WARNING, "Unable to associate %s %s help instance, help disabled",
                         subject, windowKind);
}

void DestroyHelpInstance(HWND instance) {
    if (instance)
        WinDestroyHelpInstance(instance);
}

void SendHelpMessage(ULONG message) {
    if (program.help)
        WinSendMsg(program.help, message, nullptr, nullptr);
}

void DisplayHelp(int panel) {
    if (program.help)
        WinSendMsg(program.help, HM_DISPLAY_HELP, MPFROMLONG(panel), MPFROMLONG(HM_RESOURCEID));
}
