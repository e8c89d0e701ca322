// Attribute bundles: all the attributes of one kind of primitive.
#pragma once

#include "os2/geometry.h"

// Lays out the attribute records that GpiSetAttrs and GpiQueryAttrs exchange through an untyped
// pointer, with a PRIM_ number to tell which record it is. The derived records add their own
// fields after the 12 bytes of IMAGEBUNDLE, so colors and mixes sit at the same offsets in all of
// them.
inline constexpr ULONG PRIM_LINE = 1;
inline constexpr ULONG PRIM_CHAR = 2;
inline constexpr ULONG PRIM_MARKER = 3;
inline constexpr ULONG PRIM_AREA = 4;
inline constexpr ULONG PRIM_IMAGE = 5;

// Every bundle begins like this one.
struct OS2_PACKED IMAGEBUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
};
static_assert(sizeof(IMAGEBUNDLE) == 12);

struct OS2_PACKED LINEBUNDLE : IMAGEBUNDLE {
    FIXED fxWidth;
    LONG lGeomWidth;
    USHORT usType;
    USHORT usEnd;
    USHORT usJoin;
    USHORT usReserved;
};
static_assert(sizeof(LINEBUNDLE) == 28);

struct OS2_PACKED CHARBUNDLE : IMAGEBUNDLE {
    USHORT usSet;
    USHORT usPrecision;
    // In 16.16 fixed point, unlike the angle and shear below, which are plain integers.
    SIZEF sizfxCell;
    POINTL ptlAngle;
    POINTL ptlShear;
    USHORT usDirection;
    USHORT usTextAlign;
    FIXED fxExtra;
    FIXED fxBreakExtra;
};
static_assert(sizeof(CHARBUNDLE) == 52);

struct OS2_PACKED MARKERBUNDLE : IMAGEBUNDLE {
    USHORT usSet;
    USHORT usSymbol;
    SIZEF sizfxCell;
};
static_assert(sizeof(MARKERBUNDLE) == 24);

struct OS2_PACKED AREABUNDLE : IMAGEBUNDLE {
    USHORT usSet;
    USHORT usSymbol;
    POINTL ptlRefPoint;
};
static_assert(sizeof(AREABUNDLE) == 24);
