// Transforms and viewing limits.
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(357, 82, GpiCallSegmentMatrix, TRAN, In(HPS, LONG, LONG, PMATRIXLF(MATRIXLF), LONG),
      Returns(LONG));
TWINS(364, 93, GpiConvert, TRAN, In(HPS, LONG, LONG, LONG, PPOINTL(POINTLArray(p4))), Returns(BOOL),
      Out(p5 = POINTLArray(p4).If(Pass).Else(Pointer)));
TWINS(618, 307, GpiConvertWithMatrix, TRAN,
      In(HPS, LONG, PPOINTL(POINTLArray(p2)), LONG, PMATRIXLF(MATRIXLF)), Returns(BOOL),
      Out(p3 = POINTLArray(p2).If(Pass).Else(Pointer)));
TWINS(443, 84, GpiQueryDefaultViewMatrix, TRAN, In(HPS, LONG, PMATRIXLF), Returns(BOOL),
      Out(p3 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(454, 90, GpiQueryGraphicsField, TRAN, In(HPS, PRECTL), Returns(BOOL),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(468, 81, GpiQueryModelTransformMatrix, TRAN, In(HPS, LONG, PMATRIXLF), Returns(BOOL),
      Out(p3 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(472, 86, GpiQueryPageViewport, TRAN, In(HPS, PRECTL), Returns(BOOL),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(485, 79, GpiQuerySegmentTransformMatrix, TRAN, In(HPS, LONG, LONG, PMATRIXLF), Returns(BOOL),
      Out(p4 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(490, 92, GpiQueryViewingLimits, TRAN, In(HPS, PRECTL), Returns(BOOL),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(491, 88, GpiQueryViewingTransformMatrix, TRAN, In(HPS, LONG, PMATRIXLF), Returns(BOOL),
      Out(p3 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(566, 285, GpiRotate, TRAN, In(HPS, PMATRIXLF(MATRIXLF), LONG, FIXED, PPOINTL(POINTL)),
      Returns(BOOL), Out(p2 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(565, 284, GpiScale, TRAN,
      In(HPS, PMATRIXLF(MATRIXLF), LONG, PFIXED + FixedArray(2), PPOINTL(POINTL)), Returns(BOOL),
      Out(p2 = MATRIXLF.If(Pass).Else(Pointer)));
TWINS(520, 83, GpiSetDefaultViewMatrix, TRAN, In(HPS, LONG, PMATRIXLF(MATRIXLF), LONG),
      Returns(BOOL));
TWINS(526, 89, GpiSetGraphicsField, TRAN, In(HPS, PRECTL(RECTL)), Returns(BOOL));
TWINS(538, 80, GpiSetModelTransformMatrix, TRAN, In(HPS, LONG, PMATRIXLF(MATRIXLF), LONG),
      Returns(BOOL));
TWINS(540, 85, GpiSetPageViewport, TRAN, In(HPS, PRECTL(RECTL)), Returns(BOOL));
TWINS(549, 78, GpiSetSegmentTransformMatrix, TRAN, In(HPS, LONG, LONG, PMATRIXLF(MATRIXLF), LONG),
      Returns(BOOL));
TWINS(552, 91, GpiSetViewingLimits, TRAN, In(HPS, PRECTL(RECTL)), Returns(BOOL));
TWINS(553, 87, GpiSetViewingTransformMatrix, TRAN, In(HPS, LONG, PMATRIXLF(MATRIXLF), LONG),
      Returns(BOOL));
TWINS(564, 283, GpiTranslate, TRAN, In(HPS, PMATRIXLF(MATRIXLF), LONG, PPOINTL(POINTL)),
      Returns(BOOL), Out(p2 = MATRIXLF.If(Pass).Else(Pointer)));

} // namespace rows
