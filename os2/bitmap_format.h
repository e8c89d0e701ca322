// Bitmaps and icons, as files and resources store them.
#pragma once

#include "os2/types.h"

struct OS2_PACKED BITMAPINFOHEADER {
    ULONG cbFix;
    USHORT cx;
    USHORT cy;
    USHORT cPlanes;
    USHORT cBitCount;
};
static_assert(sizeof(BITMAPINFOHEADER) == 12);

struct OS2_PACKED RGB {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
};
static_assert(sizeof(RGB) == 3);

inline constexpr USHORT BFT_COLORICON = 0x4943;

// The color table follows it.
struct OS2_PACKED BITMAPFILEHEADER {
    USHORT usType;
    ULONG cbSize;
    SHORT xHotspot;
    SHORT yHotspot;
    ULONG offBits;
    BITMAPINFOHEADER bmp;
};
static_assert(sizeof(BITMAPFILEHEADER) == 26);
