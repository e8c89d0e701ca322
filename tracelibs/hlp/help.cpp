// Help instances, and help text that a program formats while it runs.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Win16CreateHelpInstance, In(HAB, PHELPINIT(HELPINIT)), Returns(HWND),
      Out(p2 = HELPINIT.If(Rc(0)).Else(Pointer)), Named);
API16(2, Win16DestroyHelpInstance, In(HWND), Returns(BOOL), Named);
API16(3, Win16QueryHelpInstance, In(HWND), Returns(HWND, Always), Named);
API16(4, Win16AssociateHelpInstance, In(HWND, HWND), Returns(BOOL), Named);
API16(5, Win16LoadHelpTable, In(HWND, USHORT, HMODULE), Returns(BOOL), Named);
API16(6, Win16CreateHelpTable, In(HWND, PHELPTABLE(HELPTABLE)), Returns(BOOL), Named);
API32(51, Win32CreateHelpInstance, In(HAB, PHELPINIT(HELPINIT)), Returns(HWND),
      Out(p2 = HELPINIT.If(Rc(0)).Else(Pointer)), NamedWithForm);
API32(52, Win32DestroyHelpInstance, In(HWND), Returns(BOOL), NamedWithForm);
API32(53, Win32QueryHelpInstance, In(HWND), Returns(HWND, Always), NamedWithForm);
API32(54, Win32AssociateHelpInstance, In(HWND, HWND), Returns(BOOL), NamedWithForm);
API32(55, Win32LoadHelpTable, In(HWND, ULONG, HMODULE), Returns(BOOL), NamedWithForm);
API32(56, Win32CreateHelpTable, In(HWND, PHELPTABLE(HELPTABLE)), Returns(BOOL), NamedWithForm);
API32(74, Ddf32Initialize, In(HWND, ULONG, ULONG), Returns(HDDF), Named);
API32(75, Ddf32Para, In(HDDF(Pointer)), Returns(BOOL), Named);
API32(76, Ddf32SetFormat, In(HDDF(Pointer), ULONG), Returns(BOOL), Named);
API32(77, Ddf32SetTextAlign, In(HDDF(Pointer), ULONG), Returns(BOOL), Named);
API32(78, Ddf32SetColor, In(HDDF(Pointer), COLOR, COLOR), Returns(BOOL), Named);
API32(79, Ddf32Inform, In(HDDF(Pointer), PSZ, ULONG), Returns(BOOL), Named);
API32(80, Ddf32SetFontStyle, In(HDDF(Pointer), ULONG), Returns(BOOL), Named);
API32(81, Ddf32HyperText, In(HDDF(Pointer), PSZ, PSZ, ULONG), Returns(BOOL), Named);
API32(82, Ddf32BeginList, In(HDDF(Pointer), ULONG, ULONG, ULONG), Returns(BOOL), Named);
API32(83, Ddf32ListItem, In(HDDF(Pointer), PSZ, PSZ), Returns(BOOL), Named);
API32(84, Ddf32EndList, In(HDDF(Pointer)), Returns(BOOL), Named);
API32(85, Ddf32Text, In(HDDF(Pointer), PSZ), Returns(BOOL), Named);
API32(86, Ddf32Metafile, In(HDDF(Pointer), HMF, PRECTL(RECTL)), Returns(BOOL), Named);
API32(87, Ddf32SetFont, In(HDDF(Pointer), PSZ, ULONG, ULONG), Returns(BOOL), Named);
API32(88, Ddf32Bitmap, In(HDDF(Pointer), HBITMAP, ULONG), Returns(BOOL), Named);

} // namespace rows
