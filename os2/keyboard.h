// The keyboard of a character-mode session.
#pragma once

#include "os2/types.h"

struct OS2_PACKED KBDHWID {
    USHORT cb;
    USHORT idKbd;
    USHORT usReserved1;
    USHORT usReserved2;
};
static_assert(sizeof(KBDHWID) == 8);

struct OS2_PACKED KBDINFO {
    USHORT cb;
    USHORT fsMask;
    USHORT chTurnAround;
    USHORT fsInterim;
    USHORT fsState;
};
static_assert(sizeof(KBDINFO) == 10);

struct OS2_PACKED KBDKEYINFO {
    UCHAR chChar;
    UCHAR chScan;
    UCHAR fbStatus;
    UCHAR bNlsShift;
    USHORT fsState;
    ULONG time;
};
static_assert(sizeof(KBDKEYINFO) == 10);

struct OS2_PACKED KBDTRANS : KBDKEYINFO {
    USHORT fsDD;
    USHORT fsXlate;
    USHORT fsShift;
    USHORT sZero;
};
static_assert(sizeof(KBDTRANS) == 18);

struct OS2_PACKED STRINGINBUF {
    USHORT cb; // the length of the character buffer, not of this structure
    USHORT cchIn;
};
static_assert(sizeof(STRINGINBUF) == 4);

ENTRY16(KBDCALLS, 10) APIRET16 Kbd16GetStatus(Far16<KBDINFO> status, USHORT keyboard);
