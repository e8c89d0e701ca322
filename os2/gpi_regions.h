// Regions, and the clipping of a space.
#pragma once

#include "os2/gpi.h"

// Declares the calls that build regions from rectangles, combine, paint and query them, and use
// them to clip. Regions are in device coordinates and are reached through handles, which the
// caller destroys with GpiDestroyRegion. Results are mostly small codes in which 0 is failure, so
// a nonzero result need not mean yes.
inline constexpr HRGN HRGN_ERROR = HRGN(-1);

inline constexpr LONG CRGN_OR = 1;
// Copies the first region and ignores the second. CRGN_DIFF keeps what is in the first but not in
// the second.
inline constexpr LONG CRGN_COPY = 2;
inline constexpr LONG CRGN_XOR = 4;
inline constexpr LONG CRGN_AND = 6;
inline constexpr LONG CRGN_DIFF = 7;

inline constexpr LONG RGN_ERROR = 0;
inline constexpr LONG RGN_NULL = 1;
inline constexpr LONG RGN_RECT = 2;
inline constexpr LONG RGN_COMPLEX = 3;

inline constexpr LONG PRGN_ERROR = 0;
inline constexpr LONG PRGN_OUTSIDE = 1;
inline constexpr LONG PRGN_INSIDE = 3;

inline constexpr LONG PVIS_ERROR = 0;
inline constexpr LONG PVIS_INVISIBLE = 1;
inline constexpr LONG PVIS_VISIBLE = 2;
inline constexpr LONG RVIS_ERROR = 0;
inline constexpr LONG RVIS_INVISIBLE = 1;
inline constexpr LONG RVIS_PARTIAL = 2;
inline constexpr LONG RVIS_VISIBLE = 3;

inline constexpr ULONG RECTDIR_LFRT_TOPBOT = 1;
inline constexpr ULONG RECTDIR_RTLF_TOPBOT = 2;
inline constexpr ULONG RECTDIR_LFRT_BOTTOP = 3;
inline constexpr ULONG RECTDIR_RTLF_BOTTOP = 4;

ENTRY(PMGPI, 370) HRGN GpiCreateRegion(HPS space, LONG count, const RECTL* rectangles);
ENTRY(PMGPI, 611) BOOL GpiDestroyRegion(HPS space, HRGN region);
ENTRY(PMGPI, 546) BOOL GpiSetRegion(HPS space, HRGN region, LONG count, const RECTL* rectangles);
ENTRY(PMGPI, 362)
LONG GpiCombineRegion(HPS space, HRGN target, HRGN first, HRGN second, LONG mode);
ENTRY(PMGPI, 409) LONG GpiPaintRegion(HPS space, HRGN region);
ENTRY(PMGPI, 617) LONG GpiFrameRegion(HPS space, HRGN region, const SIZEL* thickness);
ENTRY(PMGPI, 481) LONG GpiQueryRegionBox(HPS space, HRGN region, RECTL* box);
// The control record pages through the rectangles, counting from 1. With 25 rectangles and crc at
// 10, calls with ircStart at 1, 11 and 21 set crcReturned to 10, 10 and 5.
ENTRY(PMGPI, 587)
BOOL GpiQueryRegionRects(HPS space, HRGN region, const RECTL* bound, RGNRECT* control,
                         RECTL* rectangles);
ENTRY(PMGPI, 419) LONG GpiPtInRegion(HPS space, HRGN region, const POINTL* point);
ENTRY(PMGPI, 407) BOOL GpiOffsetRegion(HPS space, HRGN region, const POINTL* offset);
// Unequal regions give 1 and equal ones 2, so do not test the result as a boolean.
ENTRY(PMGPI, 388) LONG GpiEqualRegion(HPS space, HRGN first, HRGN second);

// Hands back the region that clipped before. A region must be deselected here before it can be
// destroyed or changed.
ENTRY(PMGPI, 516) LONG GpiSetClipRegion(HPS space, HRGN region, HRGN* previous);
ENTRY(PMGPI, 436) HRGN GpiQueryClipRegion(HPS space);
ENTRY(PMGPI, 435) LONG GpiQueryClipBox(HPS space, RECTL* box);
ENTRY(PMGPI, 396) LONG GpiIntersectClipRectangle(HPS space, const RECTL* rectangle);
ENTRY(PMGPI, 391) LONG GpiExcludeClipRectangle(HPS space, const RECTL* rectangle);
ENTRY(PMGPI, 405) LONG GpiOffsetClipRegion(HPS space, const POINTL* offset);

// Whether a point or a rectangle of world coordinates lies where the space may draw.
ENTRY(PMGPI, 420) LONG GpiPtVisible(HPS space, const POINTL* point);
ENTRY(PMGPI, 495) LONG GpiRectVisible(HPS space, const RECTL* rectangle);
