// Bitmaps in memory.
#pragma once

#include "os2/bitmap_format.h"
#include "os2/gpi.h"

inline constexpr HBITMAP HBM_ERROR = HBITMAP(-1);
inline constexpr ULONG CBM_INIT = 0x04;

inline constexpr LONG ROP_SRCCOPY = 0xCC;
inline constexpr LONG ROP_SRCPAINT = 0xEE;
inline constexpr LONG ROP_SRCAND = 0x88;
inline constexpr LONG ROP_SRCINVERT = 0x66;
inline constexpr LONG ROP_SRCERASE = 0x44;
inline constexpr LONG ROP_NOTSRCCOPY = 0x33;
inline constexpr LONG ROP_NOTSRCERASE = 0x11;
inline constexpr LONG ROP_MERGECOPY = 0xC0;
inline constexpr LONG ROP_MERGEPAINT = 0xBB;
inline constexpr LONG ROP_PATCOPY = 0xF0;
inline constexpr LONG ROP_PATPAINT = 0xFB;
inline constexpr LONG ROP_PATINVERT = 0x5A;
inline constexpr LONG ROP_DSTINVERT = 0x55;
inline constexpr LONG ROP_ZERO = 0x00;
inline constexpr LONG ROP_ONE = 0xFF;

inline constexpr ULONG BBO_OR = 0;
inline constexpr ULONG BBO_AND = 1;
inline constexpr ULONG BBO_IGNORE = 2;

// The bits of a bitmap follow its header and color table, bottom row first.
struct OS2_PACKED BITMAPINFO2 {
    BITMAPINFOHEADER2 header;
    RGB2 argbColor[1];
};

ENTRY(PMGPI, 598)
HBITMAP GpiCreateBitmap(HPS space, const BITMAPINFOHEADER* header, ULONG options, const BYTE* bits,
                        PCVOID info);
ENTRY(PMGPI, 371) BOOL GpiDeleteBitmap(HBITMAP bitmap);
ENTRY(PMGPI, 506) HBITMAP GpiSetBitmap(HPS space, HBITMAP bitmap);

// The points are two corners of the target, then the bottom left corner of the source.
ENTRY(PMGPI, 355)
LONG GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG mix, ULONG options);

// The points are two corners of the target in world coordinates, then two of the source in pels.
ENTRY(PMGPI, 557)
LONG GpiWCBitBlt(HPS target, HBITMAP source, LONG count, const POINTL* points, LONG mix,
                 ULONG options);
ENTRY(PMGPI, 399)
HBITMAP GpiLoadBitmap(HPS space, HMODULE module, ULONG id, LONG width, LONG height);
ENTRY(PMGPI, 573) BOOL GpiQueryBitmapParameters(HBITMAP bitmap, BITMAPINFOHEADER* header);
ENTRY(PMGPI, 601) BOOL GpiQueryBitmapInfoHeader(HBITMAP bitmap, BITMAPINFOHEADER2* header);
ENTRY(PMGPI, 426) BOOL GpiQueryBitmapDimension(HBITMAP bitmap, SIZEL* size);
ENTRY(PMGPI, 507) BOOL GpiSetBitmapDimension(HBITMAP bitmap, const SIZEL* size);
ENTRY(PMGPI, 602)
LONG GpiSetBitmapBits(HPS space, LONG firstScan, LONG scans, const BYTE* bits, PCVOID info);
ENTRY(PMGPI, 599)
LONG GpiQueryBitmapBits(HPS space, LONG firstScan, LONG scans, BYTE* bits, PVOID info);
ENTRY(PMGPI, 445) BOOL GpiQueryDeviceBitmapFormats(HPS space, LONG count, LONG* formats);
