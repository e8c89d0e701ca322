// Presentation spaces and their defaults, and device contexts.
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(351, 14, GpiAssociate, CTRL, In(HPS, HDC), Returns(BOOL));
TWINS(369, 7, GpiCreatePS, CTRL, In(HAB, HDC, PSIZEL(SIZEL), ULONG), Returns(HPS));
TWINS(379, 10, GpiDestroyPS, CTRL, In(HPS), Returns(BOOL));
TWINS(389, 16, GpiErase, CTRL, In(HPS), Returns(BOOL));
TWINS(390, 15, GpiErrorSegmentData, CTRL, In(HPS, PLONG, PLONG), Returns(LONG, Not<-1>),
      Out(p2 = PULong, p3 = PULong));
TWINS(444, 240, GpiQueryDevice, CTRL, In(HPS), Returns(HDC, Not<-1>));
TWINS(446, 18, GpiQueryDrawControl, CTRL, In(HPS, LONG), Returns(LONG, Not<-1>));
TWINS(447, 27, GpiQueryDrawingMode, CTRL, In(HPS), Returns(LONG));
TWINS(471, 9, GpiQueryPS, CTRL, In(HPS, PSIZEL), Returns(ULONG),
      Out(p2 = SIZEL.If(Pass).Else(Pointer)));
TWINS(487, 23, GpiQueryStopDraw, CTRL, In(HPS), Returns(LONG, Not<-1>));
TWINS(498, 11, GpiResetPS, CTRL, In(HPS, ULONG), Returns(BOOL));
TWINS(499, 13, GpiRestorePS, CTRL, In(HPS, LONG), Returns(BOOL));
TWINS(501, 12, GpiSavePS, CTRL, In(HPS), Returns(LONG));
TWINS(521, 17, GpiSetDrawControl, CTRL, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(522, 26, GpiSetDrawingMode, CTRL, In(HPS, LONG), Returns(BOOL));
TWINS(539, 248, GpiSetPS, CTRL, In(HPS, PSIZEL(SIZEL), ULONG), Returns(BOOL));
TWINS(550, 22, GpiSetStopDraw, CTRL, In(HPS, LONG), Returns(BOOL));

TWINS(567, 282, GpiQueryDefArcParams, DEF, In(HPS, PARCPARAMS), Returns(BOOL),
      Out(p2 = ARCPARAMS.If(Pass).Else(Pointer)));
TWINS(590, 278, GpiQueryDefAttrs, DEF, In(HPS, LONG, ULONG, PBUNDLE), Returns(BOOL),
      Out(p4 = BUNDLE(p2).If(Pass).Else(Pointer)));
TWINS(568, 276, GpiQueryDefTag, DEF, In(HPS, PLONG), Returns(BOOL), Out(p2 = PULong));
TWINS(569, 280, GpiQueryDefViewingLimits, DEF, In(HPS, PRECTL), Returns(BOOL),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(570, 281, GpiSetDefArcParams, DEF, In(HPS, PARCPARAMS(ARCPARAMS)), Returns(BOOL));
TWINS(591, 277, GpiSetDefAttrs, DEF, In(HPS, LONG, ULONG, PBUNDLE(BUNDLE(p2))), Returns(BOOL));
TWINS(571, 275, GpiSetDefTag, DEF, In(HPS, LONG), Returns(BOOL));
TWINS(572, 279, GpiSetDefViewingLimits, DEF, In(HPS, PRECTL(RECTL)), Returns(BOOL));

TWINS(604, 2, DevCloseDC, DEV, In(HDC), Returns(HMF));
TWINS(605, 4, DevEscape, DEV, In(HDC, LONG, LONG, PBYTE + HexDump(p3), PLONG(PULong), PBYTE),
      Returns(LONG, Positive), Out(p5 = PULong, p6 = Pointer + HexDump(*p5).If(Pass)));
TWINS(610, 1, DevOpenDC, DEV, In(HAB, LONG, PSZ, LONG, PDEVOPENDATA(DEVOPENDATA(p4)), HDC),
      Returns(HDC));
TWINS(609, 3, DevPostDeviceModes, DEV, In(HAB, PDRIVDATA(DRIVDATA), PSZ, PSZ, PSZ, ULONG),
      Returns(LONG, Not<-1>), Out(p2 = DRIVDATA.If(Pass).Else(Pointer)));
API32(729, Dev32PostEscape, DEV,
      In(PSZ, PSZ, PSZ, PSZ, ULONG, ULONG, PBYTE + HexDump(p6), ULONG, PBYTE + HexDump(p8)),
      Returns(LONG, NotNegative),
      Out(p7 = Pointer + HexDump(p6).If(Pass), p9 = Pointer + HexDump(p8).If(Pass)), Since(2, 40),
      Named);
TWINS(606, 6, DevQueryCaps, DEV, In(HDC, LONG, LONG, PLONG), Returns(BOOL),
      Out(p4 = Pointer + ULongArray(p3).If(Pass)));
TWINS(607, 165, DevQueryDeviceNames, DEV,
      In(HAB, PSZ, PLONG(PULong), PSTR32, PSTR64, PLONG(PULong), PSTR16), Returns(BOOL),
      Out(p3 = PULong, p4 = Pointer + HexDump(32 * *p3).If(Pass),
          p5 = Pointer + HexDump(64 * *p3).If(Pass), p6 = PULong,
          p7 = Pointer + HexDump(16 * *p6).If(Pass)));
TWINS(608, 5, DevQueryHardcopyCaps, DEV, In(HDC, LONG, LONG, PHCINFO), Returns(LONG, Not<-1>),
      Out(p4 = HCINFOArray(rc).If(p3 != 0 && Pass).Else(Pointer)));
TWINS(625, 244, DevStdOpen, DEV, In(HDC), Returns(BOOL), Since(2, 10));

} // namespace rows
