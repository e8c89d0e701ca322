// The mouse of a character-mode session.
#pragma once

#include "os2/types.h"

struct OS2_PACKED MOUEVENTINFO {
    USHORT fs;
    ULONG time;
    SHORT row;
    SHORT col;
};
static_assert(sizeof(MOUEVENTINFO) == 10);

struct OS2_PACKED MOUQUEINFO {
    USHORT cEvents;
    USHORT cmaxEvents;
};
static_assert(sizeof(MOUQUEINFO) == 4);

struct OS2_PACKED NOPTRRECT {
    USHORT row;
    USHORT col;
    USHORT cRow;
    USHORT cCol;
};
static_assert(sizeof(NOPTRRECT) == 8);

struct OS2_PACKED PTRLOC {
    USHORT row;
    USHORT col;
};
static_assert(sizeof(PTRLOC) == 4);

struct OS2_PACKED PTRSHAPE {
    USHORT cb; // the length of the image, not of this structure
    USHORT col;
    USHORT row;
    USHORT colHot;
    USHORT rowHot;
};
static_assert(sizeof(PTRSHAPE) == 10);

struct OS2_PACKED SCALEFACT {
    USHORT rowScale;
    USHORT colScale;
};
static_assert(sizeof(SCALEFACT) == 4);

struct OS2_PACKED THRESHOLD {
    USHORT Length;
    USHORT Level1;
    USHORT Lev1Mult;
    USHORT Level2;
    USHORT lev2Mult;
};
static_assert(sizeof(THRESHOLD) == 10);

ENTRY16(MOUCALLS, 17) APIRET16 Mou16Open(Far16<const char> driver, Far16<USHORT> mouse);
