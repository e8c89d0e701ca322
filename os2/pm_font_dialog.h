// The standard dialog for choosing a font.
#pragma once

#include "os2/pm_dialogs.h"

ENTRY(PMCTLS, 2) HWND WinFontDlg(HWND parent, HWND owner, FONTDLG* request);
ENTRY(PMCTLS, 3)
MRESULT WinDefFontDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second);
