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

// The events of MOUEVENTINFO's fs, which an event mask chooses. OS/2's second button is the right
// one.
inline constexpr USHORT MOUSE_MOTION = 0x0001;
inline constexpr USHORT MOUSE_MOTION_WITH_BN1_DOWN = 0x0002;
inline constexpr USHORT MOUSE_BN1_DOWN = 0x0004;
inline constexpr USHORT MOUSE_MOTION_WITH_BN2_DOWN = 0x0008;
inline constexpr USHORT MOUSE_BN2_DOWN = 0x0010;
inline constexpr USHORT MOUSE_MOTION_WITH_BN3_DOWN = 0x0020;
inline constexpr USHORT MOUSE_BN3_DOWN = 0x0040;

// The settings of the device status: the system draws no pointer; events come in mickeys.
inline constexpr USHORT MOUSE_DISABLED = 0x0100;
inline constexpr USHORT MOUSE_MICKEYS = 0x0200;

inline constexpr USHORT MOU_NOWAIT = 0;
inline constexpr USHORT MOU_WAIT = 1;

// Every entry but MouOpen ends with the handle that MouOpen gave.
ENTRY16(MOUCALLS, 17) APIRET16 Mou16Open(Far16<const char> driver, Far16<USHORT> mouse);
ENTRY16(MOUCALLS, 9) APIRET16 Mou16Close(USHORT mouse);
ENTRY16(MOUCALLS, 20)
APIRET16 Mou16ReadEventQue(Far16<MOUEVENTINFO> event, Far16<USHORT> wait, USHORT mouse);
ENTRY16(MOUCALLS, 13) APIRET16 Mou16GetNumQueEl(Far16<MOUQUEINFO> queue, USHORT mouse);
ENTRY16(MOUCALLS, 7) APIRET16 Mou16FlushQue(USHORT mouse);
ENTRY16(MOUCALLS, 8) APIRET16 Mou16GetNumButtons(Far16<USHORT> buttons, USHORT mouse);
ENTRY16(MOUCALLS, 3) APIRET16 Mou16GetNumMickeys(Far16<USHORT> mickeys, USHORT mouse);
ENTRY16(MOUCALLS, 22) APIRET16 Mou16GetDevStatus(Far16<USHORT> status, USHORT mouse);
ENTRY16(MOUCALLS, 25) APIRET16 Mou16SetDevStatus(Far16<const USHORT> status, USHORT mouse);
ENTRY16(MOUCALLS, 15) APIRET16 Mou16GetEventMask(Far16<USHORT> mask, USHORT mouse);
ENTRY16(MOUCALLS, 16) APIRET16 Mou16SetEventMask(Far16<const USHORT> mask, USHORT mouse);
ENTRY16(MOUCALLS, 26) APIRET16 Mou16DrawPtr(USHORT mouse);
ENTRY16(MOUCALLS, 18) APIRET16 Mou16RemovePtr(Far16<const NOPTRRECT> area, USHORT mouse);
ENTRY16(MOUCALLS, 19) APIRET16 Mou16GetPtrPos(Far16<PTRLOC> position, USHORT mouse);
ENTRY16(MOUCALLS, 21) APIRET16 Mou16SetPtrPos(Far16<const PTRLOC> position, USHORT mouse);

// In text mode the image is two words, an AND mask and an XOR mask for the cell under the pointer,
// its character in the low byte and its attribute in the high one.
ENTRY16(MOUCALLS, 1)
APIRET16 Mou16GetPtrShape(Far16<BYTE> image, Far16<PTRSHAPE> shape, USHORT mouse);
ENTRY16(MOUCALLS, 2)
APIRET16 Mou16SetPtrShape(Far16<const BYTE> image, Far16<const PTRSHAPE> shape, USHORT mouse);
