// The keyboard of a character-mode session.
#pragma once

#include "os2/types.h"

// Describes the 16-bit keyboard calls of KBDCALLS and the packed records they exchange with a
// caller. Single keys arrive in KBDKEYINFO and whole strings through STRINGINBUF, while the mode
// is changed by reading KBDINFO, altering its bits and writing it back. The records go by 16:16
// pointer, so their layout must match the 16-bit side byte for byte, which the size checks guard.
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
    // Packing puts this at offset 6; with natural alignment it would move to 8 and the record
    // would grow from 10 bytes to 12.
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

inline constexpr USHORT IO_WAIT = 0;
inline constexpr USHORT IO_NOWAIT = 1;

// KBDKEYINFO's fbStatus.
inline constexpr UCHAR KBDTRF_FINAL_CHAR_IN = 0x40;
inline constexpr UCHAR KBDTRF_EXTENDED_CODE = 0x02;

// KBDINFO's fsMask.
inline constexpr USHORT KEYBOARD_ECHO_ON = 0x0001;
inline constexpr USHORT KEYBOARD_ECHO_OFF = 0x0002;
// Echo and binary mode each have an on bit and a separate opposite, so a switch clears one and
// sets the other: 0x0009, echo with ASCII, becomes 0x0005 for echo with binary.
inline constexpr USHORT KEYBOARD_BINARY_MODE = 0x0004;
inline constexpr USHORT KEYBOARD_ASCII_MODE = 0x0008;
inline constexpr USHORT KEYBOARD_MODIFY_STATE = 0x0010;
inline constexpr USHORT KEYBOARD_MODIFY_INTERIM = 0x0020;
inline constexpr USHORT KEYBOARD_MODIFY_TURNAROUND = 0x0040;

// The shift state, in fsState.
inline constexpr USHORT RIGHTSHIFT = 0x0001;
inline constexpr USHORT LEFTSHIFT = 0x0002;
inline constexpr USHORT CONTROL = 0x0004;
inline constexpr USHORT ALT = 0x0008;
// CONTROL and ALT report either key of their pair; these bits in the high byte single out the left
// one.
inline constexpr USHORT LEFTCONTROL = 0x0100;
inline constexpr USHORT LEFTALT = 0x0200;

// Every entry ends with the keyboard handle, which is 0 for the session's own keyboard.
ENTRY16(KBDCALLS, 4) APIRET16 Kbd16CharIn(Far16<KBDKEYINFO> key, USHORT wait, USHORT keyboard);
// Unlike Kbd16CharIn, this leaves the key in the queue.
ENTRY16(KBDCALLS, 22) APIRET16 Kbd16Peek(Far16<KBDKEYINFO> key, USHORT keyboard);
ENTRY16(KBDCALLS, 9)
APIRET16 Kbd16StringIn(Far16<char> text, Far16<STRINGINBUF> length, USHORT wait, USHORT keyboard);
ENTRY16(KBDCALLS, 13) APIRET16 Kbd16FlushBuffer(USHORT keyboard);
// The caller sets `cb` to the size of KBDINFO before the call.
ENTRY16(KBDCALLS, 10) APIRET16 Kbd16GetStatus(Far16<KBDINFO> status, USHORT keyboard);
ENTRY16(KBDCALLS, 11) APIRET16 Kbd16SetStatus(Far16<KBDINFO> status, USHORT keyboard);
ENTRY16(KBDCALLS, 3) APIRET16 Kbd16GetCp(ULONG reserved, Far16<USHORT> codePage, USHORT keyboard);
ENTRY16(KBDCALLS, 23) APIRET16 Kbd16Open(Far16<USHORT> keyboard);
ENTRY16(KBDCALLS, 17) APIRET16 Kbd16Close(USHORT keyboard);
ENTRY16(KBDCALLS, 12) APIRET16 Kbd16GetFocus(USHORT wait, USHORT keyboard);
ENTRY16(KBDCALLS, 18) APIRET16 Kbd16FreeFocus(USHORT keyboard);
ENTRY16(KBDCALLS, 24) APIRET16 Kbd16GetHWId(Far16<KBDHWID> id, USHORT keyboard);
