// Colour tables and palettes.
#include "os2/gpi.h"
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(595, 298, GpiAnimatePalette, LCT, In(HPAL, ULONG, ULONG, ULONG, PULONG + ULongArray(p4)),
      Returns(LONG, Not<-1>));
TWINS(592, 99, GpiCreateLogColorTable, LCT,
      In(HPS, ULONG, LONG, LONG, LONG, PLONG + ULongArray(p5)), Returns(BOOL));
TWINS(594, 295, GpiCreatePalette, LCT, In(HAB, ULONG, ULONG, ULONG, PULONG + ULongArray(p4)),
      Returns(HPAL));
TWINS(577, 296, GpiDeletePalette, LCT, In(HPAL), Returns(BOOL));
TWINS(438, 102, GpiQueryColorData, LCT, In(HPS, LONG, PLONG), Returns(BOOL),
      Out(p3 = Pointer + ULongArray(p2).If(Pass)));
TWINS(439, 106, GpiQueryColorIndex, LCT, In(HPS, ULONG, LONG), Returns(LONG, Not<-1>));
TWINS(593, 103, GpiQueryLogColorTable, LCT, In(HAB, ULONG, LONG, LONG, PLONG),
      Returns(LONG, Not<-1>), Out(p5 = Pointer + ULongArray(rc).If(Pass && rc != QLCT_RGB)));
TWINS(469, 105, GpiQueryNearestColor, LCT, In(HPS, ULONG, LONG), Returns(LONG, Not<-1>));
API32(667, Gpi32QueryNearestPaletteIndex, LCT, In(HPAL, ULONG), Returns(LONG, Not<-1>),
      Since(2, 40));
TWINS(579, 300, GpiQueryPalette, LCT, In(HPS), Returns(HPAL, Not<-1>));
TWINS(597, 301, GpiQueryPaletteInfo, LCT, In(HPAL, HPS, ULONG, ULONG, ULONG, PULONG),
      Returns(LONG, Not<-1>), Out(p6 = Pointer + ULongArray(rc).If(Pass)));
TWINS(480, 104, GpiQueryRealColors, LCT, In(HPS, ULONG, LONG, LONG, PLONG), Returns(LONG, Not<-1>),
      Out(p5 = Pointer + ULongArray(rc).If(Pass)));
TWINS(479, 107, GpiQueryRGBColor, LCT, In(HPS, ULONG, LONG), Returns(LONG, Not<-1>));
API16(100, Gpi16RealizeColorTable, LCT, In(HPS), Returns(BOOL), Named);
API32(666, Gpi32ResizePalette, LCT, In(HPAL, ULONG), Returns(ULONG), Since(2, 40));
TWINS(578, 297, GpiSelectPalette, LCT, In(HPS, HPAL), Returns(HPAL, Not<-1>));
TWINS(596, 299, GpiSetPaletteEntries, LCT, In(HPAL, ULONG, ULONG, ULONG, PULONG + ULongArray(p4)),
      Returns(BOOL));
API16(101, Gpi16UnrealizeColorTable, LCT, In(HPS), Returns(BOOL), Named);

} // namespace rows
