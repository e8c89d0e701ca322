// The standard dialogs, and the circular slider.
#include "tracelibs/common/notation.h"

namespace rows {

API32(2, Win32FontDlg, In(HWND, HWND, PFONTDLG(FONTDLG)), Returns(HWND),
      Out(p3 = FONTDLG.If(rc != 0).Else(Pointer)), Named);
API32(3, Win32DefFontDlgProc, In(HWND, ULONG(MessageIdULong), MPARAM, MPARAM),
      ReturnsWithoutStatus(MRESULT), Named);
API32(4, Win32FileDlg, In(HWND, HWND, PFILEDLG(FILEDLG)), Returns(HWND),
      Out(p3 = FILEDLG.If(rc != 0).Else(Pointer)), Named);
API32(5, Win32DefFileDlgProc, In(HWND, ULONG(MessageIdULong), MPARAM, MPARAM),
      ReturnsWithoutStatus(MRESULT), Named);
API32(6, Win32FreeFileDlgList, In(PAPSZ(PszVector)), Returns(BOOL), Named);
API32(24, Win32RegisterCircularSlider, In(), Returns(BOOL), Since(2, 30), Named);

} // namespace rows
