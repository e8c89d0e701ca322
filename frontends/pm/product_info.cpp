#include "frontends/pm/product_info.h"

#include "common/version.h"
#include "frontends/pm/dialogs.h"
#include "os2/lib/format_string.h"

namespace {

// The default procedure dismisses the dialog at any button.
MRESULT ProductInfoDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second) {
    if (message != WM_INITDLG)
        return WinDefDlgProc(dialog, message, first, second);

    const std::string version =
        Formatted("Version %1d.%02d.%02d", MajorVersionOf(ProductVersion),
                  MinorVersionOf(ProductVersion), RevisionOf(ProductVersion));
    SetControlText(dialog, VersionText, version.c_str());
    SetControlText(dialog, NoticeText, ProductNotice);
    CenterDialog(dialog);
    return FocusControl(dialog, ProductInfoOk);
}

} // namespace

void ShowProductInfo() {
    RunModalDialog(ProductInfoDialog, ProductInfoDlgProc);
}
