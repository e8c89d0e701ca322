#include "frontends/pm/main_window.h"

#include "frontends/pm/enablement.h"
#include "frontends/pm/help.h"
#include "frontends/pm/lettering.h"
#include "frontends/pm/menu.h"
#include "frontends/pm/messages.h"
#include "frontends/pm/monitor.h"
#include "frontends/pm/monitor_view.h"
#include "frontends/pm/option_dialogs.h"
#include "frontends/pm/pause_resume.h"
#include "frontends/pm/placement.h"
#include "frontends/pm/product_info.h"
#include "frontends/pm/summarization.h"
#include "frontends/pm/threads.h"
#include "os2/gpi.h"

namespace {

constexpr int HelpForHelpPanel = 0;

HPS windowSpace;

// WinCreateStdWindow has not returned yet, so the handles are found from the client.
void Create(HWND client) {
    program.menu = WinWindowFromID(WinQueryWindow(client, QW_PARENT), FID_MENU);
    SetUpControlMenu();

    SWP desktop{};
    WinQueryWindowPos(HWND_DESKTOP, &desktop);
    program.screen = {desktop.cx, desktop.cy};

    const HDC device = WinOpenWindowDC(client);
    if (!device)
        ReportPmFatalError("Unable to open main window device context");
    SIZEL wholeDevice{};
    windowSpace =
        GpiCreatePS(program.anchor, device, &wholeDevice, PU_PELS | GPIF_LONG | GPIA_ASSOC);
    if (!windowSpace)
        ReportPmFatalError("Unable to create main window presentation space");

    SetUpMonitorView(windowSpace);
    SetUpLettering();
}

void Resize(HWND client) {
    RECTL area;
    if (!WinQueryWindowRect(client, &area))
        ReportPmFatalError("Unable to obtain main window rectangle");
    const SIZEL size{area.xRight - area.xLeft, area.yTop - area.yBottom};
    DrawLettering(size);
    ResizeMonitorView(size.cy);
    WinInvalidateRect(client, nullptr, FALSE);
}

void Paint(HWND client) {
    RECTL update;
    if (!WinBeginPaint(client, windowSpace, &update))
        ReportPmFatalError("Unable to prepare main window for painting");
    if (!PaintLettering(windowSpace))
        WinFillRect(windowSpace, &update, SYSCLR_WINDOW);
    PaintMonitorView(windowSpace);
    WinEndPaint(windowSpace);
}

void StartJob(PFNTHREAD routine, PCSZ name) {
    if (!StartThread(routine))
        ReportPmFatalError("Unable to create %s thread", name);
}

void RunCommand(int command) {
    switch (command) {
    case CloseCommand:
        WinPostMsg(program.client, WM_CLOSE, nullptr, nullptr);
        return;
    case EnableFileItem:
        return StartJob(EnablementThread, "enablement");
    case SummarizeFileItem:
        return StartJob(SummarizationThread, "summarization");
    case PreserveStampItem:
    case LaunchItem:
        return SetItemAttribute(command, MIA_CHECKED, !IsItemChecked(command));
    case PauseItem:
    case ResumeItem:
        return PauseOrResume();
    case MonitorItem:
        return SetItemAttribute(command, MIA_CHECKED, SwitchMonitoring());
    case BarsAtTopItem:
    case BarsInPlaceItem:
    case BarsAtBottomItem:
        return ShrinkToBars(command);
    case SavePositionItem:
        return SaveWindowPosition();
    case RestorePositionItem:
        return RestoreWindowPosition();
    case HelpIndexItem:
        return SendHelpMessage(HM_HELP_INDEX);
    case GeneralHelpItem:
        return SendHelpMessage(HM_EXT_HELP);
    case UsingHelpItem:
        return DisplayHelp(HelpForHelpPanel);
    case KeysHelpItem:
        return SendHelpMessage(HM_KEYS_HELP);
    case QuestionsItem:
        return DisplayHelp(QuestionsPanel);
    case ProductInfoItem:
        return ShowProductInfo();
    default:
        return EditOption(command);
    }
}

} // namespace

MRESULT MainWindowProc(HWND client, ULONG message, MPARAM first, MPARAM second) {
    switch (message) {
    case WM_CREATE:
        Create(client);
        break;
    case WM_SIZE:
        Resize(client);
        break;
    case WM_PAINT:
        Paint(client);
        break;
    case WM_COMMAND:
        RunCommand(SHORT1FROMMP(first));
        break;
    case MonitorOverflowMessage:
        OfferRoomForMonitorView();
        break;
    case WM_CLOSE:
        WinPostMsg(client, WM_QUIT, nullptr, nullptr);
        break;
    case WM_DESTROY:
        DropLettering();
        GpiDestroyPS(windowSpace);
        break;
    case HM_QUERY_KEYS_HELP:
        return MPFROMLONG(KeysPanel);
    default:
        return WinDefWindowProc(client, message, first, second);
    }
    return nullptr;
}
