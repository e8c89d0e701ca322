// Asks the user for a font, starting from 12 points, and prints what the dialog handed back.
#include "os2/lib/text_file.h"
#include "os2/pm_font_dialog.h"
#include "os2/pm_windows.h"

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    char family[8] = {};
    FONTDLG request{};
    request.cbSize = sizeof request;
    request.pszTitle = "Fonts";
    request.pszFamilyname = family;
    request.usFamilyBufLen = sizeof family;
    request.fxPointSize = 12 * FixedOne;
    const HWND shown = WinFontDlg(HWND_DESKTOP, HWND_DESKTOP, &request);
    Print("%lu: %ld, %ld points, %s, face %s of %ld pels\n", shown, request.lReturn,
          request.fxPointSize / FixedOne, family, request.fAttrs.szFacename,
          request.fAttrs.lMaxBaselineExt);
    return 0;
}
