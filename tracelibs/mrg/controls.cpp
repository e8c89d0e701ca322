// What only the merged library offers; its other entries are traced elsewhere.
#include "os2/pm_controls.h"
#include "tracelibs/common/notation.h"

namespace rows {

constexpr auto Lacks(ParameterName flags, int bits) {
    return (flags & bits) == 0;
}

API32(5470, Win32QueryControlColors,
      In(HWND, LONG, ULONG, ULONG,
         PCTLCOLOR + CTLCOLORArray(p4).If(Lacks(p3, CCF_COUNTCOLORS | CCF_ALLCOLORS))),
      Returns(LONG), Out(p5 = Pointer + CTLCOLORArray(rc).If(Lacks(p3, CCF_COUNTCOLORS))),
      Since(2, 40));
API32(5471, Win32SetControlColors, In(HWND, LONG, ULONG, ULONG, PCTLCOLOR + CTLCOLORArray(p4)),
      Returns(BOOL), Since(2, 40));
API32(5480, Win32QueryCpType, In(HMQ), Returns(ULONG), Since(2, 45), Named);

} // namespace rows
