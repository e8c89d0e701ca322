// Regions and clipping.
#include "os2/geometry.h"
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

constexpr Expression RectanglesReturned{[](const Call& call) {
    const auto countIn = [](auto control) {
        return control ? Value(+control->crcReturned) : Value();
    };
    return call.row.Is16() ? countIn(call.Read<RGNRECT16>(4)) : countIn(call.Read<::RGNRECT>(4));
}};

TWINS(362, 211, GpiCombineRegion, RGN, In(HPS, HRGN, HRGN, HRGN, LONG), Returns(LONG));
API32(662, Gpi32CreateEllipticRegion, RGN, In(HPS, PRECTL(RECTL)), Returns(HRGN), Since(2, 40));
TWINS(370, 208, GpiCreateRegion, RGN, In(HPS, LONG, PRECTL(RECTLArray(p2))), Returns(HRGN));
API32(661, Gpi32CreateRoundRectRegion, RGN, In(HPS, PPOINTL(POINTL), LONG, LONG), Returns(HRGN),
      Since(2, 40));
TWINS(611, 210, GpiDestroyRegion, RGN, In(HPS, HRGN), Returns(BOOL));
TWINS(388, 212, GpiEqualRegion, RGN, In(HPS, HRGN, HRGN), Returns(LONG));
TWINS(391, 222, GpiExcludeClipRectangle, RGN, In(HPS, PRECTL(RECTL)), Returns(LONG));
TWINS(617, 306, GpiFrameRegion, RGN, In(HPS, HRGN, PSIZEL(SIZEL)), Returns(LONG));
TWINS(396, 221, GpiIntersectClipRectangle, RGN, In(HPS, PRECTL(RECTL)), Returns(LONG));
TWINS(405, 223, GpiOffsetClipRegion, RGN, In(HPS, PPOINTL(POINTL)), Returns(LONG));
TWINS(407, 213, GpiOffsetRegion, RGN, In(HPS, HRGN, PPOINTL(POINTL)), Returns(BOOL));
TWINS(409, 224, GpiPaintRegion, RGN, In(HPS, HRGN), Returns(LONG));
TWINS(419, 214, GpiPtInRegion, RGN, In(HPS, HRGN, PPOINTL(POINTL)), Returns(LONG));
TWINS(435, 220, GpiQueryClipBox, RGN, In(HPS, PRECTL), Returns(LONG),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(436, 219, GpiQueryClipRegion, RGN, In(HPS), Returns(HRGN, Not<-1>));
TWINS(481, 216, GpiQueryRegionBox, RGN, In(HPS, HRGN, PRECTL), Returns(LONG),
      Out(p3 = RECTL.If(Pass).Else(Pointer)));
TWINS(587, 217, GpiQueryRegionRects, RGN, In(HPS, HRGN, PRECTL(RECTL), PRGNRECT(RGNRECT), PRECTL),
      Returns(BOOL),
      Out(p4 = RGNRECT.If(Pass).Else(Pointer),
          p5 = RECTLArray(RectanglesReturned).If(Pass).Else(Pointer)));
TWINS(494, 215, GpiRectInRegion, RGN, In(HPS, HRGN, PRECTL(RECTL)), Returns(LONG));
TWINS(516, 218, GpiSetClipRegion, RGN, In(HPS, HRGN, PHRGN), Returns(LONG), Out(p3 = PULong));
TWINS(546, 209, GpiSetRegion, RGN, In(HPS, HRGN, LONG, PRECTL(RECTLArray(p3))), Returns(BOOL));

} // namespace rows
