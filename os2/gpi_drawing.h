// Lines, curves, boxes, markers, areas and paths, and the attributes that they are drawn with.
#pragma once

#include "os2/gpi.h"

// Declares the calls that draw figures and set how they look. Drawing starts from a current
// position kept in the space, which GpiMove sets and lines and curves advance. Figures can be
// drawn at once or gathered between GpiBeginArea and GpiEndArea, or between GpiBeginPath and
// GpiEndPath; a finished path is then filled, stroked, clipped to or turned into a region.
// Attributes are set one by one or together through GpiSetAttrs.
inline constexpr LONG DRO_FILL = 1;
inline constexpr LONG DRO_OUTLINE = 2;
inline constexpr LONG DRO_OUTLINEFILL = 3;

inline constexpr LONG LINETYPE_DEFAULT = 0;
inline constexpr LONG LINETYPE_DOT = 1;
inline constexpr LONG LINETYPE_SHORTDASH = 2;
inline constexpr LONG LINETYPE_DASHDOT = 3;
inline constexpr LONG LINETYPE_DOUBLEDOT = 4;
inline constexpr LONG LINETYPE_LONGDASH = 5;
inline constexpr LONG LINETYPE_DASHDOUBLEDOT = 6;
inline constexpr LONG LINETYPE_SOLID = 7;
inline constexpr LONG LINETYPE_INVISIBLE = 8;
inline constexpr LONG LINETYPE_ALTERNATE = 9;

inline constexpr LONG PATSYM_DEFAULT = 0;
inline constexpr LONG PATSYM_DENSE1 = 1;
inline constexpr LONG PATSYM_NOSHADE = 15;
inline constexpr LONG PATSYM_SOLID = 16;
inline constexpr LONG PATSYM_HALFTONE = 17;
inline constexpr LONG PATSYM_DIAGHATCH = 19;
inline constexpr LONG PATSYM_BLANK = 64;

inline constexpr LONG MARKSYM_DEFAULT = 0;
inline constexpr LONG MARKSYM_CROSS = 1;
inline constexpr LONG MARKSYM_PLUS = 2;
inline constexpr LONG MARKSYM_DIAMOND = 3;
inline constexpr LONG MARKSYM_SQUARE = 4;
inline constexpr LONG MARKSYM_SIXPOINTSTAR = 5;
inline constexpr LONG MARKSYM_EIGHTPOINTSTAR = 6;
inline constexpr LONG MARKSYM_SOLIDDIAMOND = 7;
inline constexpr LONG MARKSYM_SOLIDSQUARE = 8;
inline constexpr LONG MARKSYM_DOT = 9;
inline constexpr LONG MARKSYM_SMALLCIRCLE = 10;
inline constexpr LONG MARKSYM_BLANK = 64;

inline constexpr ULONG BA_NOBOUNDARY = 0;
// BA_WINDING combines with it, so a bordered area filled by the winding rule is 3. Without
// BA_WINDING, areas are filled by the alternate rule.
inline constexpr ULONG BA_BOUNDARY = 1;
inline constexpr ULONG BA_WINDING = 2;
inline constexpr ULONG BA_EXCL = 8;
// For two nested squares drawn in the same direction, the alternate rule leaves the inner one
// empty and the winding rule fills both.
inline constexpr LONG FPATH_ALTERNATE = 0;
inline constexpr LONG FPATH_WINDING = 2;
inline constexpr LONG FPATH_EXCL = 8;
inline constexpr LONG SCP_ALTERNATE = 0;
inline constexpr LONG SCP_WINDING = 2;
inline constexpr LONG SCP_AND = 4;
inline constexpr LONG SCP_EXCL = 8;

// In this mode, setting an attribute first pushes its old value onto a stack, from which GpiPop
// takes back the given number of values.
inline constexpr LONG AM_PRESERVE = 0;
inline constexpr LONG AM_NOPRESERVE = 1;

// What GpiSetAttrs sets, for each bundle.
inline constexpr ULONG ABB_COLOR = 0x0001;
inline constexpr ULONG ABB_BACK_COLOR = 0x0002;
inline constexpr ULONG ABB_MIX_MODE = 0x0004;
inline constexpr ULONG ABB_BACK_MIX_MODE = 0x0008;
inline constexpr ULONG LBB_WIDTH = 0x0010;
inline constexpr ULONG LBB_TYPE = 0x0040;
// The same bit as ABB_SYMBOL below. The primitive passed along decides which bundle the bits refer
// to.
inline constexpr ULONG MBB_SYMBOL = 0x0020;
inline constexpr ULONG ABB_SYMBOL = 0x0020;

ENTRY(PMGPI, 404) BOOL GpiMove(HPS space, const POINTL* point);
ENTRY(PMGPI, 519) BOOL GpiSetCurrentPosition(HPS space, const POINTL* point);
ENTRY(PMGPI, 441) BOOL GpiQueryCurrentPosition(HPS space, POINTL* point);
ENTRY(PMGPI, 398) LONG GpiLine(HPS space, const POINTL* point);
ENTRY(PMGPI, 415) LONG GpiPolyLine(HPS space, LONG count, const POINTL* points);
// Takes the points in pairs, so 4 points make two separate lines, where GpiPolyLine would join
// them all to the current position and draw four.
ENTRY(PMGPI, 558) LONG GpiPolyLineDisjoint(HPS space, LONG count, const POINTL* points);
// The current position is one corner and the argument the opposite one. The two roundings are the
// full axes of the ellipse at the corners, and 0 gives square corners.
ENTRY(PMGPI, 356)
LONG GpiBox(HPS space, LONG control, const POINTL* corner, LONG horizontalRound,
            LONG verticalRound);
// The parameters map the unit circle to an ellipse. P = Q = 1 with R = S = 0 gives a circle whose
// radius is the multiplier of the arc call.
ENTRY(PMGPI, 502) BOOL GpiSetArcParams(HPS space, const ARCPARAMS* parameters);
ENTRY(PMGPI, 422) BOOL GpiQueryArcParams(HPS space, ARCPARAMS* parameters);
ENTRY(PMGPI, 393) LONG GpiFullArc(HPS space, LONG control, FIXED multiplier);
// Also draws a line from the current position to the start of the arc. The angles are degrees in
// fixed point, so 90 degrees is 0x5A0000.
ENTRY(PMGPI, 612)
LONG GpiPartialArc(HPS space, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep);
ENTRY(PMGPI, 412) LONG GpiPointArc(HPS space, const POINTL* points);
// Each curve takes three points, two controls and an end, so the count must be a multiple of 3.
ENTRY(PMGPI, 417) LONG GpiPolySpline(HPS space, LONG count, const POINTL* points);
ENTRY(PMGPI, 413) LONG GpiPolyFillet(HPS space, LONG count, const POINTL* points);
ENTRY(PMGPI, 402) LONG GpiMarker(HPS space, const POINTL* point);
ENTRY(PMGPI, 416) LONG GpiPolyMarker(HPS space, LONG count, const POINTL* points);
ENTRY(PMGPI, 544) LONG GpiSetPel(HPS space, const POINTL* point);
ENTRY(PMGPI, 476) LONG GpiQueryPel(HPS space, const POINTL* point);
ENTRY(PMGPI, 395)
LONG GpiImage(HPS space, LONG format, const SIZEL* size, LONG length, const BYTE* data);

ENTRY(PMGPI, 352) BOOL GpiBeginArea(HPS space, ULONG options);
ENTRY(PMGPI, 385) LONG GpiEndArea(HPS space);
// The path number must be 1.
ENTRY(PMGPI, 354) BOOL GpiBeginPath(HPS space, LONG path);
ENTRY(PMGPI, 387) BOOL GpiEndPath(HPS space);
ENTRY(PMGPI, 360) BOOL GpiCloseFigure(HPS space);
// Uses up the path, so a second operation on it needs the path to be built again.
ENTRY(PMGPI, 392) LONG GpiFillPath(HPS space, LONG path, LONG options);
ENTRY(PMGPI, 554) LONG GpiStrokePath(HPS space, LONG path, ULONG options);
ENTRY(PMGPI, 563) LONG GpiOutlinePath(HPS space, LONG path, LONG options);
// Path 0 removes the clip path.
ENTRY(PMGPI, 515) BOOL GpiSetClipPath(HPS space, LONG path, LONG options);
ENTRY(PMGPI, 559) HRGN GpiPathToRegion(HPS space, LONG path, LONG options);

ENTRY(PMGPI, 530) BOOL GpiSetLineType(HPS space, LONG type);
ENTRY(PMGPI, 459) LONG GpiQueryLineType(HPS space);
ENTRY(PMGPI, 531) BOOL GpiSetLineWidth(HPS space, FIXED width);
ENTRY(PMGPI, 460) FIXED GpiQueryLineWidth(HPS space);
ENTRY(PMGPI, 541) BOOL GpiSetPattern(HPS space, LONG pattern);
ENTRY(PMGPI, 473) LONG GpiQueryPattern(HPS space);
ENTRY(PMGPI, 533) BOOL GpiSetMarker(HPS space, LONG symbol);
ENTRY(PMGPI, 462) LONG GpiQueryMarker(HPS space);
ENTRY(PMGPI, 503) BOOL GpiSetAttrMode(HPS space, LONG mode);
ENTRY(PMGPI, 423) LONG GpiQueryAttrMode(HPS space);
ENTRY(PMGPI, 418) BOOL GpiPop(HPS space, LONG count);
// The attributes mask selects the fields to set. Those also in the defaults mask get their default
// value, and the others are read from the bundle.
ENTRY(PMGPI, 588)
BOOL GpiSetAttrs(HPS space, LONG primitive, ULONG attributes, ULONG defaults, PCVOID bundle);
ENTRY(PMGPI, 583)
LONG GpiQueryAttrs(HPS space, LONG primitive, ULONG attributes, PVOID bundle);

// Boundary data is the box, in model space, of what was drawn while it was collected.
ENTRY(PMGPI, 428) BOOL GpiQueryBoundaryData(HPS space, RECTL* boundary);
// Call it before the drawing to be measured, since the box otherwise still covers what was
// collected earlier.
ENTRY(PMGPI, 497) BOOL GpiResetBoundaryData(HPS space);

// Retained segments. A micro space keeps none.
ENTRY(PMGPI, 408) BOOL GpiOpenSegment(HPS space, LONG segment);
ENTRY(PMGPI, 361) BOOL GpiCloseSegment(HPS space);
ENTRY(PMGPI, 376) BOOL GpiDeleteSegment(HPS space, LONG segment);
ENTRY(PMGPI, 380) BOOL GpiDrawChain(HPS space);
