// Retained graphics: segments, their elements, correlation and metafiles.
#include "tracelibs/common/notation.h"

namespace rows {
using enum GpiGroup;

TWINS(361, 46, GpiCloseSegment, SEG, In(HPS), Returns(BOOL));
TWINS(376, 47, GpiDeleteSegment, SEG, In(HPS, LONG), Returns(BOOL));
TWINS(377, 48, GpiDeleteSegments, SEG, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(380, 19, GpiDrawChain, SEG, In(HPS), Returns(BOOL));
TWINS(381, 25, GpiDrawDynamics, SEG, In(HPS), Returns(BOOL));
TWINS(382, 20, GpiDrawFrom, SEG, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(383, 21, GpiDrawSegment, SEG, In(HPS, LONG), Returns(BOOL));
TWINS(394, 28, GpiGetData, SEG, In(HPS, LONG, PLONG(PULong), LONG, LONG, PBYTE),
      Returns(LONG, Not<-1>), Out(p3 = PULong, p6 = Pointer + HexDump(rc).If(Pass)));
TWINS(408, 44, GpiOpenSegment, SEG, In(HPS, LONG), Returns(BOOL));
TWINS(421, 29, GpiPutData, SEG, In(HPS, LONG, PLONG(PULong), PBYTE + HexDump(*p3)), Returns(LONG),
      Out(p3 = PULong));
TWINS(455, 52, GpiQueryInitialSegmentAttrs, SEG, In(HPS, LONG), Returns(LONG, Not<-1>));
TWINS(482, 54, GpiQuerySegmentAttrs, SEG, In(HPS, LONG, LONG), Returns(LONG, Not<-1>));
TWINS(483, 49, GpiQuerySegmentNames, SEG, In(HPS, LONG, LONG, LONG, PLONG), Returns(LONG, Not<-1>),
      Out(p5 = Pointer + ULongArray(rc).If(Pass)));
TWINS(484, 56, GpiQuerySegmentPriority, SEG, In(HPS, LONG, LONG), Returns(LONG, Not<-1>));
TWINS(496, 24, GpiRemoveDynamics, SEG, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(527, 51, GpiSetInitialSegmentAttrs, SEG, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(547, 53, GpiSetSegmentAttrs, SEG, In(HPS, LONG, LONG, LONG), Returns(BOOL));
TWINS(548, 55, GpiSetSegmentPriority, SEG, In(HPS, LONG, LONG, LONG), Returns(BOOL));

TWINS(353, 70, GpiBeginElement, EDIT, In(HPS, LONG, PSZ), Returns(BOOL));
TWINS(372, 62, GpiDeleteElement, EDIT, In(HPS), Returns(BOOL));
TWINS(373, 63, GpiDeleteElementRange, EDIT, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(374, 66, GpiDeleteElementsBetweenLabels, EDIT, In(HPS, LONG, LONG), Returns(BOOL));
TWINS(384, 69, GpiElement, EDIT, In(HPS, LONG, PSZ, LONG, PBYTE + HexDump(p4)), Returns(LONG));
TWINS(386, 71, GpiEndElement, EDIT, In(HPS), Returns(BOOL));
TWINS(397, 64, GpiLabel, EDIT, In(HPS, LONG), Returns(BOOL));
TWINS(406, 61, GpiOffsetElementPointer, EDIT, In(HPS, LONG), Returns(BOOL));
TWINS(448, 58, GpiQueryEditMode, EDIT, In(HPS), Returns(LONG));
TWINS(449, 68, GpiQueryElement, EDIT, In(HPS, LONG, LONG, PBYTE), Returns(LONG, Not<-1>),
      Out(p4 = Pointer + HexDump(rc).If(Pass)));
TWINS(450, 60, GpiQueryElementPointer, EDIT, In(HPS), Returns(LONG, Not<-1>));
TWINS(451, 67, GpiQueryElementType, EDIT, In(HPS, PLONG, LONG, PSZ(Pointer)),
      Returns(LONG, Not<-1>), Out(p2 = PULong, p4 = Psz.If(Pass).Else(Pointer)));
TWINS(523, 57, GpiSetEditMode, EDIT, In(HPS, LONG), Returns(BOOL));
TWINS(524, 59, GpiSetElementPointer, EDIT, In(HPS, LONG), Returns(BOOL));
TWINS(525, 65, GpiSetElementPointerAtLabel, EDIT, In(HPS, LONG), Returns(BOOL));

TWINS(366, 36, GpiCorrelateChain, CORR, In(HPS, LONG, PPOINTL(POINTL), LONG, LONG, PLONG),
      Returns(LONG, Not<-1>), Out(p6 = Pointer + ULongArray(2 * p5 * rc).If(Pass)));
TWINS(367, 37, GpiCorrelateFrom, CORR,
      In(HPS, LONG, LONG, LONG, PPOINTL(POINTL), LONG, LONG, PLONG), Returns(LONG, Not<-1>),
      Out(p8 = Pointer + ULongArray(2 * p7 * rc).If(Pass)));
TWINS(582, 38, GpiCorrelateSegment, CORR, In(HPS, LONG, LONG, PPOINTL(POINTL), LONG, LONG, PLONG),
      Returns(LONG, Not<-1>), Out(p7 = Pointer + ULongArray(2 * p6 * rc).If(Pass)));
TWINS(428, 43, GpiQueryBoundaryData, CORR, In(HPS, PRECTL), Returns(BOOL),
      Out(p2 = RECTL.If(Pass).Else(Pointer)));
TWINS(477, 33, GpiQueryPickAperturePosition, CORR, In(HPS, PPOINTL), Returns(BOOL),
      Out(p2 = POINTL.If(Pass).Else(Pointer)));
TWINS(478, 31, GpiQueryPickApertureSize, CORR, In(HPS, PSIZEL), Returns(BOOL),
      Out(p2 = SIZEL.If(Pass).Else(Pointer)));
TWINS(488, 35, GpiQueryTag, CORR, In(HPS, PLONG), Returns(BOOL), Out(p2 = PULong));
TWINS(497, 42, GpiResetBoundaryData, CORR, In(HPS), Returns(BOOL));
TWINS(545, 32, GpiSetPickAperturePosition, CORR, In(HPS, PPOINTL(POINTL)), Returns(BOOL));
TWINS(589, 30, GpiSetPickApertureSize, CORR, In(HPS, LONG, PSIZEL(SIZEL)), Returns(BOOL));
TWINS(551, 34, GpiSetTag, CORR, In(HPS, LONG), Returns(BOOL));

TWINS(365, 226, GpiCopyMetaFile, META, In(HMF), Returns(HMF));
TWINS(375, 229, GpiDeleteMetaFile, META, In(HMF), Returns(BOOL));
TWINS(401, 225, GpiLoadMetaFile, META, In(HAB, PSZ), Returns(HMF));
TWINS(411, 227, GpiPlayMetaFile, META,
      In(HPS, HMF, LONG, PLONG + ULongArray(p3), PLONG, LONG, PSZ(Pointer)), Returns(LONG),
      Out(p5 = PULong, p7 = Psz.If(Pass).Else(Pointer)));
TWINS(465, 230, GpiQueryMetaFileBits, META, In(HMF, LONG, LONG, PBYTE), Returns(BOOL),
      Out(p4 = Pointer + HexDump(p3).If(Pass)));
TWINS(466, 232, GpiQueryMetaFileLength, META, In(HMF), Returns(LONG, Not<-1>));
TWINS(562, 273, GpiResumePlay, META, In(HPS), Returns(BOOL));
TWINS(500, 228, GpiSaveMetaFile, META, In(HMF, PSZ), Returns(BOOL));
TWINS(536, 231, GpiSetMetaFileBits, META, In(HMF, LONG, LONG, PBYTE + HexDump(p3)), Returns(BOOL));
TWINS(561, 272, GpiSuspendPlay, META, In(HPS), Returns(BOOL));

} // namespace rows
