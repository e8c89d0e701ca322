// Bitmaps in memory.
#pragma once

#include "os2/bitmap_format.h"
#include "os2/gpi.h"

inline constexpr HBITMAP HBM_ERROR = HBITMAP(-1);
inline constexpr ULONG CBM_INIT = 0x04;

inline constexpr LONG ROP_ZERO = 0x00;
inline constexpr LONG ROP_SRCCOPY = 0xCC;
inline constexpr ULONG BBO_IGNORE = 2;

ENTRY(PMGPI, 598)
HBITMAP GpiCreateBitmap(HPS space, const BITMAPINFOHEADER* header, ULONG options, const BYTE* bits,
                        PCVOID info);
ENTRY(PMGPI, 371) BOOL GpiDeleteBitmap(HBITMAP bitmap);
ENTRY(PMGPI, 506) HBITMAP GpiSetBitmap(HPS space, HBITMAP bitmap);

// The points are two corners of the target, then the bottom left corner of the source.
ENTRY(PMGPI, 355)
LONG GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG mix, ULONG options);
