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

// It may end after any field from cBitCount on; cbFix says where.
struct OS2_PACKED BITMAPINFOHEADER2 {
    ULONG cbFix;
    ULONG cx;
    ULONG cy;
    USHORT cPlanes;
    USHORT cBitCount;
    ULONG ulCompression;
    ULONG cbImage;
    ULONG cxResolution;
    ULONG cyResolution;
    ULONG cclrUsed;
    ULONG cclrImportant;
    USHORT usUnits;
    USHORT usReserved;
    USHORT usRecording;
    USHORT usRendering;
    ULONG cSize1;
    ULONG cSize2;
    ULONG ulColorEncoding;
    ULONG ulIdentifier;
};
static_assert(sizeof(BITMAPINFOHEADER2) == 64);

struct OS2_PACKED RGB {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
};
static_assert(sizeof(RGB) == 3);

struct OS2_PACKED RGB2 {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
    BYTE fcOptions;
};
static_assert(sizeof(RGB2) == 4);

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
