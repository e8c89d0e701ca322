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
