// A .res file: one resource after the other, each behind a heading.
#pragma once

#include "os2/types.h"

// Says that a type or an id is a number and not a name.
inline constexpr BYTE Numbered = 0xFF;
inline constexpr USHORT MoveableAndDiscardable = 0x1030;

struct OS2_PACKED ResourceHeading {
    BYTE typeMarker = Numbered;
    USHORT type;
    BYTE idMarker = Numbered;
    USHORT id;
    USHORT flags = MoveableAndDiscardable;
    ULONG size;
};
static_assert(sizeof(ResourceHeading) == 12);
