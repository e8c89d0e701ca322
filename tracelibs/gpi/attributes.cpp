// The attributes that primitives are drawn with.
#include "os2/gpi.h"
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(422, 135, GpiQueryArcParams, PRIM, In(HPS, PARCPARAMS), Returns(BOOL),
      Out(p2 = ARCPARAMS.If(Pass).Else(Pointer)));
TWINS(423, 95, GpiQueryAttrMode, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(583, 98, GpiQueryAttrs, PRIM, In(HPS, LONG, ULONG, PBUNDLE), Returns(LONG, Not<-1>),
      Out(p4 = BUNDLE(p2).If(Pass).Else(Pointer)));
TWINS(424, 111, GpiQueryBackColor, PRIM, In(HPS), Returns(LONG, Not<CLR_ERROR>));
TWINS(425, 115, GpiQueryBackMix, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(429, 173, GpiQueryCharAngle, PRIM, In(HPS, PGRADIENTL), Returns(BOOL),
      Out(p2 = GRADIENTL.If(Pass).Else(Pointer)));
API32(430, Gpi32QueryCharBox, PRIM, In(HPS, PSIZEF), Returns(BOOL),
      Out(p2 = SIZEF.If(Pass).Else(Pointer)));
API16(171, Gpi16QueryCharBox, PRIM, In(HPS, PSIZEF), Returns(BOOL).Widened(),
      Out(p2 = SIZEF.If(Pass).Else(Pointer)), Named);
TWINS(615, 304, GpiQueryCharBreakExtra, PRIM, In(HPS, PFIXED), Returns(BOOL),
      Out(p2 = PFixed.If(Pass).Else(Pointer)));
TWINS(431, 177, GpiQueryCharDirection, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(613, 302, GpiQueryCharExtra, PRIM, In(HPS, PFIXED), Returns(BOOL),
      Out(p2 = PFixed.If(Pass).Else(Pointer)));
TWINS(432, 179, GpiQueryCharMode, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(433, 169, GpiQueryCharSet, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(434, 175, GpiQueryCharShear, PRIM, In(HPS, PPOINTL), Returns(BOOL),
      Out(p2 = POINTL.If(Pass).Else(Pointer)));
TWINS(437, 109, GpiQueryColor, PRIM, In(HPS), Returns(LONG, Not<CLR_ERROR>));
TWINS(441, 127, GpiQueryCurrentPosition, PRIM, In(HPS, PPOINTL), Returns(BOOL),
      Out(p2 = POINTL.If(Pass).Else(Pointer)));
TWINS(442, 166, GpiQueryDefCharBox, PRIM, In(HPS, PSIZEL), Returns(BOOL),
      Out(p2 = SIZEL.If(Pass).Else(Pointer)));
TWINS(457, 123, GpiQueryLineEnd, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(458, 125, GpiQueryLineJoin, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(459, 117, GpiQueryLineType, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(460, 119, GpiQueryLineWidth, PRIM, In(HPS), Returns(FIXED, Not<-1>));
TWINS(461, 121, GpiQueryLineWidthGeom, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(462, 187, GpiQueryMarker, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(463, 189, GpiQueryMarkerBox, PRIM, In(HPS, PSIZEF), Returns(BOOL),
      Out(p2 = SIZEF.If(Pass).Else(Pointer)));
TWINS(464, 185, GpiQueryMarkerSet, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(467, 113, GpiQueryMix, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(473, 147, GpiQueryPattern, PRIM, In(HPS), Returns(LONG, Not<-1>));
TWINS(474, 149, GpiQueryPatternRefPoint, PRIM, In(HPS, PPOINTL), Returns(BOOL),
      Out(p2 = POINTL.If(Pass).Else(Pointer)));
TWINS(475, 145, GpiQueryPatternSet, PRIM, In(HPS), Returns(LONG, Not<-1>));
API32(648, Gpi32QueryTextAlignment, PRIM, In(HPS, PLONG, PLONG), Returns(BOOL),
      Out(p2 = PULong, p3 = PULong));
TWINS(502, 134, GpiSetArcParams, PRIM, In(HPS, PARCPARAMS(ARCPARAMS)), Returns(BOOL));
TWINS(503, 94, GpiSetAttrMode, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(588, 97, GpiSetAttrs, PRIM, In(HPS, LONG, ULONG, ULONG, PBUNDLE(BUNDLE(p2))), Returns(BOOL));
TWINS(504, 110, GpiSetBackColor, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(505, 114, GpiSetBackMix, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(509, 172, GpiSetCharAngle, PRIM, In(HPS, PGRADIENTL(GRADIENTL)), Returns(BOOL));
TWINS(510, 170, GpiSetCharBox, PRIM, In(HPS, PSIZEF(SIZEF)), Returns(BOOL));
TWINS(616, 305, GpiSetCharBreakExtra, PRIM, In(HPS, FIXED), Returns(BOOL));
TWINS(511, 176, GpiSetCharDirection, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(614, 303, GpiSetCharExtra, PRIM, In(HPS, FIXED), Returns(BOOL));
TWINS(512, 178, GpiSetCharMode, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(513, 168, GpiSetCharSet, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(514, 174, GpiSetCharShear, PRIM, In(HPS, PPOINTL(POINTL)), Returns(BOOL));
TWINS(517, 108, GpiSetColor, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(519, 126, GpiSetCurrentPosition, PRIM, In(HPS, PPOINTL(POINTL)), Returns(BOOL));
TWINS(528, 122, GpiSetLineEnd, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(529, 124, GpiSetLineJoin, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(530, 116, GpiSetLineType, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(531, 118, GpiSetLineWidth, PRIM, In(HPS, FIXED), Returns(BOOL));
TWINS(532, 120, GpiSetLineWidthGeom, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(533, 186, GpiSetMarker, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(534, 188, GpiSetMarkerBox, PRIM, In(HPS, PSIZEF(SIZEF)), Returns(BOOL));
TWINS(535, 184, GpiSetMarkerSet, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(537, 112, GpiSetMix, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(541, 146, GpiSetPattern, PRIM, In(HPS, LONG), Returns(BOOL));
TWINS(542, 148, GpiSetPatternRefPoint, PRIM, In(HPS, PPOINTL(POINTL)), Returns(BOOL));
TWINS(543, 144, GpiSetPatternSet, PRIM, In(HPS, LONG), Returns(BOOL));
API32(649, Gpi32SetTextAlignment, PRIM, In(HPS, LONG, LONG), Returns(BOOL));

} // namespace rows
