// Drawing lines, curves, text, paths and polygons.
#include "os2/gpi_text.h"
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

constexpr auto UsesRectangle(ParameterName options) {
    return (options & (CHS_OPAQUE | CHS_CLIP)) != 0;
}

TWINS(352, 150, GpiBeginArea, PRIM, In(HPS, ULONG), Returns(BOOL));
TWINS(356, 131, GpiBox, PRIM, In(HPS, LONG, PPOINTL(POINTL), LONG, LONG), Returns(LONG));
TWINS(358, 180, GpiCharString, PRIM, In(HPS, LONG, PCH + HexDump(p2)), Returns(LONG));
TWINS(359, 181, GpiCharStringAt, PRIM, In(HPS, PPOINTL(POINTL), LONG, PCH + HexDump(p3)),
      Returns(LONG));
TWINS(580, 182, GpiCharStringPos, PRIM,
      In(HPS, PRECTL(RECTL.If(UsesRectangle(p3)).Else(Pointer)), ULONG, LONG, PCH + HexDump(p4),
         PLONG + ULongArray(p4).If(p3 & CHS_VECTOR)),
      Returns(LONG));
TWINS(581, 183, GpiCharStringPosAt, PRIM,
      In(HPS, PPOINTL(POINTL), PRECTL(RECTL.If(UsesRectangle(p4)).Else(Pointer)), ULONG, LONG,
         PCH + HexDump(p5), PLONG + ULongArray(p5).If(p4 & CHS_VECTOR)),
      Returns(LONG));
TWINS(363, 268, GpiComment, PRIM, In(HPS, LONG, PBYTE + HexDump(p2)), Returns(BOOL));
TWINS(385, 151, GpiEndArea, PRIM, In(HPS), Returns(LONG));
TWINS(393, 137, GpiFullArc, PRIM, In(HPS, LONG, FIXED), Returns(LONG));
TWINS(395, 192, GpiImage, PRIM, In(HPS, LONG, PSIZEL(SIZEL), LONG, PBYTE + HexDump(p4)),
      Returns(LONG));
TWINS(398, 129, GpiLine, PRIM, In(HPS, PPOINTL(POINTL)), Returns(LONG));
TWINS(402, 190, GpiMarker, PRIM, In(HPS, PPOINTL(POINTL)), Returns(LONG));
TWINS(404, 128, GpiMove, PRIM, In(HPS, PPOINTL(POINTL)), Returns(BOOL));
API32(730, Gpi32Oval, PRIM, In(HPS, PPOINTL(POINTLArray(2)), FIXED, FIXED, ULONG), Returns(LONG),
      Since(2, 45));
TWINS(612, 138, GpiPartialArc, PRIM, In(HPS, PPOINTL(POINTL), FIXED, FIXED, FIXED), Returns(LONG));
TWINS(412, 136, GpiPointArc, PRIM, In(HPS, PPOINTL(POINTLArray(2))), Returns(LONG));
TWINS(413, 139, GpiPolyFillet, PRIM, In(HPS, LONG, PPOINTL(POINTLArray(p2))), Returns(LONG));
TWINS(414, 140, GpiPolyFilletSharp, PRIM,
      In(HPS, LONG, PPOINTL(POINTLArray(p2)), PFIXED + FixedArray(p2 / 2)), Returns(LONG));
TWINS(415, 130, GpiPolyLine, PRIM, In(HPS, LONG, PPOINTL(POINTLArray(p2))), Returns(LONG));
TWINS(558, 286, GpiPolyLineDisjoint, PRIM, In(HPS, LONG, PPOINTL(POINTLArray(p2))), Returns(LONG));
TWINS(416, 191, GpiPolyMarker, PRIM, In(HPS, LONG, PPOINTL(POINTLArray(p2))), Returns(LONG));
TWINS(417, 141, GpiPolySpline, PRIM, In(HPS, LONG, PPOINTL(POINTLArray(p2))), Returns(LONG));
TWINS(418, 96, GpiPop, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(420, 132, GpiPtVisible, PRIM, In(HPS, PPOINTL(POINTL)), Returns(LONG));
TWINS(584, 245, GpiQueryCharStringPos, PRIM,
      In(HPS, ULONG, LONG, PCH + HexDump(p3), PLONG + ULongArray(p3).If(p2 & CHS_VECTOR), PPOINTL),
      Returns(BOOL), Out(p6 = POINTLArray(p3).If(Pass).Else(Pointer)));
TWINS(585, 246, GpiQueryCharStringPosAt, PRIM,
      In(HPS, PPOINTL(POINTL), ULONG, LONG, PCH + HexDump(p4),
         PLONG + ULongArray(p4).If(p3 & CHS_VECTOR), PPOINTL),
      Returns(BOOL), Out(p7 = POINTLArray(p4).If(Pass).Else(Pointer)));
API32(658, Gpi32QueryTabbedTextExtent, PRIM,
      In(HPS, LONG, PCH + HexDump(p2), LONG, PULONG + ULongArray(p4)), Returns(LONG), Since(2, 40));
TWINS(489, 164, GpiQueryTextBox, PRIM, In(HPS, LONG, PCH + HexDump(p2), LONG, PPOINTL),
      Returns(BOOL), Out(p5 = POINTLArray(p4).If(Pass).Else(Pointer)));
TWINS(495, 133, GpiRectVisible, PRIM, In(HPS, PRECTL(RECTL)), Returns(LONG));
API32(659, Gpi32TabbedCharStringAt, PRIM,
      In(HPS, PPOINTL(POINTL), PRECTL(RECTL.If(UsesRectangle(p4)).Else(Pointer)), ULONG, LONG,
         PCH + HexDump(p5), LONG, PULONG + ULongArray(p7), LONG),
      Returns(LONG), Since(2, 40));

TWINS(354, 234, GpiBeginPath, PATH, In(HPS, LONG), Returns(BOOL));
TWINS(360, 236, GpiCloseFigure, PATH, In(HPS), Returns(BOOL));
TWINS(387, 235, GpiEndPath, PATH, In(HPS), Returns(BOOL));
TWINS(392, 238, GpiFillPath, PATH, In(HPS, LONG, LONG), Returns(LONG));
TWINS(403, 237, GpiModifyPath, PATH, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(563, 274, GpiOutlinePath, PATH, In(HPS, LONG, LONG), Returns(LONG));
TWINS(559, 287, GpiPathToRegion, PATH, In(HPS, LONG, LONG), Returns(HRGN));
TWINS(515, 233, GpiSetClipPath, PATH, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(554, 270, GpiStrokePath, PATH, In(HPS, LONG, ULONG), Returns(LONG));

API32(663, Gpi32CreatePolygonRegion, POLY, In(HPS, ULONG, PPOLYGON(POLYGONArray(p2)), ULONG),
      Returns(HRGN), Since(2, 40));
API32(650, Gpi32Polygons, POLY, In(HPS, ULONG, PPOLYGON(POLYGONArray(p2)), ULONG, ULONG),
      Returns(LONG));

API32(670, Gpi32BeginInkPath, INK, In(HPS, LONG, ULONG), Returns(BOOL), Since(2, 40), Named);
API32(671, Gpi32EndInkPath, INK, In(HPS, ULONG), Returns(BOOL), Since(2, 40), Named);
API32(672, Gpi32StrokeInkPath, INK, In(HPS, LONG, LONG, PPOINTL(POINTLArray(p3)), ULONG),
      Returns(LONG), Since(2, 40), Named);

} // namespace rows
