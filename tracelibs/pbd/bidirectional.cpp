// Languages that are written from right to left.
#include "tracelibs/common/notation.h"

namespace rows {

API16(10, Win16SetLangInfo, In(HWND, ULONG, ULONG, ULONG, ULONG, ULONG), Returns(ULONG),
      Since(2, 30), NamedWithForm);
API16(11, Win16QueryLangInfo, In(HWND, ULONG, ULONG, ULONG), Returns(ULONG), Since(2, 30),
      NamedWithForm);
API16(12, Win16SetKbdLayer, In(HWND, ULONG, ULONG), Returns(ULONG), Since(2, 30), NamedWithForm);
API16(13, Win16QueryKbdLayer, In(HWND), Returns(ULONG), Since(2, 30), NamedWithForm);
API16(14, Win16SetLangViewer, In(HAB, HWND, ULONG), Returns(HWND), Since(2, 30), NamedWithForm);
API16(15, Win16QueryLangViewer, In(HAB, ULONG), Returns(HWND), Since(2, 30), NamedWithForm);
API32(20, Win32SetLangInfo, In(HWND, ULONG, ULONG, ULONG, ULONG, ULONG), Returns(ULONG),
      Since(2, 30), NamedAs("Win32SetLangInfo"));
API32(21, Win32QueryLangInfo, In(HWND, ULONG, ULONG, ULONG), Returns(ULONG), Since(2, 30),
      NamedAs("Win32QueryLangInfo"));
API32(22, Win32SetKbdLayer, In(HWND, ULONG, ULONG), Returns(ULONG), Since(2, 30),
      NamedAs("Win32SetKbdLayer"));
API32(23, Win32QueryKbdLayer, In(HWND), Returns(ULONG), Since(2, 30),
      NamedAs("Win32QueryKbdLayer"));
API32(24, Win32SetLangViewer, In(HAB, HWND, ULONG), Returns(HWND), Since(2, 30),
      NamedAs("Win32SetLangViewer"));
API32(25, Win32QueryLangViewer, In(HAB, ULONG), Returns(HWND), Since(2, 30),
      NamedAs("Win32QueryLangViewer"));
API16(40, Gpi16SetBidiAttr, In(HPS, ULONG), Returns(ULONG), Since(2, 30), NamedWithForm);
API16(41, Gpi16QueryBidiAttr, In(HPS), Returns(ULONG), Since(2, 30), NamedWithForm);
API32(50, Gpi32SetBidiAttr, In(HPS, ULONG), Returns(ULONG), Since(2, 30),
      NamedAs("Gpi32SetBidiAttr"));
API32(51, Gpi32QueryBidiAttr, In(HPS), Returns(ULONG), Since(2, 30), NamedAs("Gpi32QueryBidiAttr"));

} // namespace rows
