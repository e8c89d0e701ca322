// Fonts and code pages.
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(368, 154, GpiCreateLogFont, LCID, In(HPS, PSTR8 + HexDump(8), LONG, PFATTRS(FATTRS)),
      Returns(LONG));
TWINS(378, 155, GpiDeleteSetId, LCID, In(HPS, LONG), Returns(BOOL));
TWINS(400, 152, GpiLoadFonts, LCID, In(HAB, PSZ), Returns(BOOL));
TWINS(622, 263, GpiLoadPublicFonts, LCID, In(HAB, PSZ), Returns(BOOL));
API32(440, Gpi32QueryCp, LCID, In(HPS), Returns(ULONG));
API16(163, Gpi16QueryCp, LCID, In(HPS), Returns(USHORT), Named);
TWINS(575, 293, GpiQueryFaceString, LCID,
      In(HPS, PSZ, PFACENAMEDESC(FACENAMEDESC), LONG, PSZ(Pointer)), Returns(ULONG),
      Out(p5 = Pointer + HexDump(rc).If(Pass && p4 != 0)));
TWINS(576, 294, GpiQueryFontAction, LCID, In(HAB, ULONG), Returns(ULONG, Not<-1>));
TWINS(452, 167, GpiQueryFontFileDescriptions, LCID, In(HAB, PSZ, PLONG(PULong), PFFDESCS),
      Returns(LONG, Not<-1>), Out(p3 = PULong, p4 = FFDESCSArray(*p3).If(Pass).Else(Pointer)));
API32(669, Gpi32QueryFontMappingFlags, LCID, In(HPS), Returns(ULONG, Not<-1>), Since(2, 40));
TWINS(453, 159, GpiQueryFontMetrics, LCID, In(HPS, LONG, PFONTMETRICS), Returns(BOOL),
      Out(p3 = FONTMETRICS(p2).If(Pass).Else(Pointer)));
TWINS(586, 158, GpiQueryFonts, LCID, In(HPS, ULONG, PSZ, PLONG(PULong), LONG, PFONTMETRICS),
      Returns(LONG, Not<-1>),
      Out(p4 = PULong, p6 = FONTMETRICSArray(p5, *p4).If(Pass).Else(Pointer)));
API32(657, Gpi32QueryFullFontFileDescs, LCID, In(HPS, PSZ, PLONG(PULong), PVOID, PLONG(PULong)),
      Returns(LONG, Not<-1>),
      Out(p3 = PULong, p4 = FFDESCS2Array(*p3).If(Pass).Else(Pointer), p5 = PULong));
TWINS(456, 160, GpiQueryKerningPairs, LCID, In(HPS, LONG, PKERNINGPAIRS), Returns(LONG, Not<-1>),
      Out(p3 = KERNINGPAIRSArray(rc).If(Pass).Else(Pointer)));
TWINS(574, 292, GpiQueryLogicalFont, LCID, In(HPS, LONG, PSTR8, PFATTRS, LONG), Returns(BOOL),
      Out(p3 = Pointer + HexDump(8).If(Pass), p4 = FATTRS.If(Pass).Else(Pointer)));
TWINS(470, 156, GpiQueryNumberSetIds, LCID, In(HPS), Returns(LONG, Not<-1>));
API32(660, Gpi32QueryRasterizerCaps, LCID, In(PRASTERIZERCAPS), Returns(BOOL),
      Out(p1 = RASTERIZERCAPS.If(Pass).Else(Pointer)), Since(2, 40));
TWINS(486, 157, GpiQuerySetIds, LCID, In(HPS, LONG, PLONG, PSTR8, PLONG), Returns(BOOL),
      Out(p3 = Pointer + ULongArray(p2).If(Pass), p4 = Pointer + HexDump(8 * p2).If(Pass),
          p5 = Pointer + ULongArray(p2).If(Pass)));
TWINS(492, 161, GpiQueryWidthTable, LCID, In(HPS, LONG, LONG, PLONG), Returns(BOOL),
      Out(p4 = Pointer + ULongArray(p3).If(Pass)));
API32(518, Gpi32SetCp, LCID, In(HPS, ULONG), Returns(BOOL));
API16(162, Gpi16SetCp, LCID, In(HPS, USHORT), Returns(BOOL), Named);
API32(668, Gpi32SetFontMappingFlags, LCID, In(HPS, ULONG), Returns(ULONG, Not<-1>), Since(2, 40));
TWINS(555, 153, GpiUnloadFonts, LCID, In(HAB, PSZ), Returns(BOOL));
TWINS(623, 264, GpiUnloadPublicFonts, LCID, In(HAB, PSZ), Returns(BOOL));

} // namespace rows
