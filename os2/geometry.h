// Points, sizes and rectangles. The origin is at the bottom left, and y grows upwards.
#pragma once

#include "os2/types.h"

// A number with 16 bits on either side of the binary point.
using FIXED = LONG;
inline constexpr FIXED FixedOne = 0x10000;

struct OS2_PACKED POINTL {
    LONG x;
    LONG y;
};
static_assert(sizeof(POINTL) == 8);

// The right and top edges lie outside the rectangle.
struct OS2_PACKED RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
};
static_assert(sizeof(RECTL) == 16);

struct OS2_PACKED SIZEL {
    LONG cx;
    LONG cy;
};
static_assert(sizeof(SIZEL) == 8);

struct OS2_PACKED SIZEF {
    FIXED cx;
    FIXED cy;
};
static_assert(sizeof(SIZEF) == 8);

struct OS2_PACKED GRADIENTL {
    LONG x;
    LONG y;
};
static_assert(sizeof(GRADIENTL) == 8);

struct OS2_PACKED ARCPARAMS {
    LONG lP;
    LONG lQ;
    LONG lR;
    LONG lS;
};
static_assert(sizeof(ARCPARAMS) == 16);

struct OS2_PACKED MATRIXLF {
    FIXED fxM11;
    FIXED fxM12;
    LONG lM13;
    FIXED fxM21;
    FIXED fxM22;
    LONG lM23;
    LONG lM31;
    LONG lM32;
    LONG lM33;
};
static_assert(sizeof(MATRIXLF) == 36);

struct OS2_PACKED POLYGON {
    ULONG ulPoints;
    POINTL* aPointl;
};
static_assert(sizeof(POLYGON) == 8);

struct OS2_PACKED RGNRECT {
    ULONG ircStart;
    ULONG crc;
    ULONG crcReturned;
    ULONG ulDirection;
};
static_assert(sizeof(RGNRECT) == 16);

struct OS2_PACKED RGNRECT16 {
    USHORT ircStart;
    USHORT crc;
    USHORT crcReturned;
    USHORT usDirection;
};
static_assert(sizeof(RGNRECT16) == 8);

struct OS2_PACKED WPOINT {
    SHORT x;
    SHORT dummy1;
    SHORT y;
    SHORT dummy2;
};
static_assert(sizeof(WPOINT) == 8);
