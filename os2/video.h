// Character-mode video.
#pragma once

#include "os2/types.h"

// Lays down the structures, constants and 16-bit entry points of the VIOCALLS module. The
// structures are packed, and a static_assert after each fixes its size, because guest code and the
// layer read the same bytes. Requests about the screen's state share the header VioStateRequest,
// whose type tells which longer layout follows. Each ENTRY16 declaration ties a function to its
// ordinal, and its pointers arrive as Far16 values.
struct OS2_PACKED VIOMODEINFO {
    USHORT cb;
    UCHAR fbType;
    UCHAR color;
    USHORT col;
    USHORT row;
    USHORT hres;
    USHORT vres;
    UCHAR fmt_ID;
    UCHAR attrib;
    ULONG buf_addr;
    ULONG buf_length;
    ULONG full_length;
    ULONG partial_length;
    Pointer16 ext_data_addr;
};
// Packing matters here: 14 bytes come before buf_addr, and ordinary alignment would move it to 16.
static_assert(sizeof(VIOMODEINFO) == 34);

// The two offsets, where they are not 0, each lead to a count and that many words.
struct OS2_PACKED VIOCONFIGINFO {
    USHORT cb;
    USHORT adapter;
    USHORT display;
    // At byte 6, straight after three words, which again only packing allows.
    ULONG cbMemory;
    USHORT Configuration;
    USHORT VDHVersion;
    USHORT Flags;
    ULONG HWBufferSize;
    ULONG FullSaveSize;
    ULONG PartSaveSize;
    USHORT EMAdaptersOFF;
    USHORT EMDisplaysOFF;
};
// Covers the fixed part alone; the lists that the two offsets lead to are not part of the
// structure.
static_assert(sizeof(VIOCONFIGINFO) == 32);

struct OS2_PACKED VIOCURSORINFO {
    USHORT yStart;
    USHORT cEnd;
    USHORT cx;
    // Unsigned, so a hidden cursor reads as 0xFFFF and a comparison with -1 would fail.
    USHORT attr;
};
static_assert(sizeof(VIOCURSORINFO) == 8);

struct OS2_PACKED VIOFONTINFO {
    USHORT cb;
    USHORT type;
    USHORT cxCell;
    USHORT cyCell;
    Pointer16 pbData;
    // The length in bytes of what pbData points to. For 256 characters of 8 by 16 dots it is 256 *
    // 16 = 4096.
    USHORT cbData;
};
static_assert(sizeof(VIOFONTINFO) == 14);

struct OS2_PACKED VIOPHYSBUF {
    Pointer16 pBuf; // with a cb of 0, a VioSelectorBlock
    ULONG cb;
    // The declared length of 1 stands for a list that goes on past the structure. A buffer of
    // 0x10000 bytes takes one selector, one of 0x10001 bytes takes two, and sizeof counts just the
    // first.
    SEL asel[1]; // one for each 64 KB that is begun
};
static_assert(sizeof(VIOPHYSBUF) == 10);

struct OS2_PACKED VioSelectorBlock {
    // Two selectors give 2 + 2 * 2 = 6, so the count of selectors is (Length - 2) / 2.
    USHORT Length; // in bytes, this word included
    SEL selectors[1];
};
static_assert(sizeof(VioSelectorBlock) == 4);

// The requests of VioGetState and VioSetState.

enum VioStateType : USHORT {
    VioPaletteState = 0,
    VioOverscanState = 1,
    VioIntensityState = 2,
    VioColorRegisterState = 3,
    // The value 4 has no name here, so the enumerators cannot index a table without a gap.
    VioUnderlineState = 5,
    VioTargetState = 6,
};

// The common start of every request. Code reads these two words first, and the rest once it knows
// from them which layout it has.
struct OS2_PACKED VioStateRequest {
    USHORT cb;
    // A plain word, since a program may put any number here, also one that VioStateType does not
    // name.
    USHORT type;
};
static_assert(sizeof(VioStateRequest) == 4);

struct OS2_PACKED VIOPALSTATE : VioStateRequest {
    USHORT iFirst;
    // The first of as many words as the request has room for. Sixteen of them make it 4 + 2 + 16 *
    // 2 = 38 bytes long, so the count follows from cb and not from sizeof.
    USHORT acolor[1];
};
static_assert(sizeof(VIOPALSTATE) == 8);

// Four of the requests are 6 bytes long, so cb cannot tell them apart and type has to.
struct OS2_PACKED VIOOVERSCAN : VioStateRequest {
    USHORT color;
};
static_assert(sizeof(VIOOVERSCAN) == 6);

struct OS2_PACKED VIOINTENSITY : VioStateRequest {
    USHORT fs;
};
static_assert(sizeof(VIOINTENSITY) == 6);

struct OS2_PACKED VIOCOLORREG : VioStateRequest {
    USHORT firstcolorreg;
    USHORT numcolorregs;
    // The colours lie outside the request, numcolorregs * ColorRegisterSize bytes of them, so cb
    // does not grow with their number: 256 registers take 768 bytes at this address.
    Pointer16 colorregaddr;
};
static_assert(sizeof(VIOCOLORREG) == 12);

// A ULONG, so that a product with a 16-bit count does not wrap: 65535 * 3 = 196605.
inline constexpr ULONG ColorRegisterSize = 3; // red, green and blue

struct OS2_PACKED VIOSETULINELOC : VioStateRequest {
    USHORT scanline;
};
static_assert(sizeof(VIOSETULINELOC) == 6);

struct OS2_PACKED VIOSETTARGET : VioStateRequest {
    USHORT defaultalgorithm;
};
static_assert(sizeof(VIOSETTARGET) == 6);

// This and VGMT_GRAPHICS are single bits of fbType and may be set together, as 0x03.
inline constexpr UCHAR VGMT_OTHER = 0x01; // not a monochrome adapter's mode
inline constexpr UCHAR VGMT_GRAPHICS = 0x02;
// An exponent and not a flag: 1 << 4 gives the 16 colours.
inline constexpr UCHAR COLORS_16 = 4; // bits of colour

inline constexpr USHORT DISPLAY_VGA = 2;
inline constexpr USHORT MONITOR_8513 = 4; // a colour display

inline constexpr USHORT ANSI_OFF = 0;
inline constexpr USHORT ANSI_ON = 1;

inline constexpr USHORT LOCKIO_NOWAIT = 0;
inline constexpr USHORT LOCKIO_WAIT = 1;
// Success is 0, so the status byte has to be compared and not taken as a truth value.
inline constexpr UCHAR LOCK_SUCCESS = 0;
inline constexpr UCHAR LOCK_FAIL = 1;

inline constexpr USHORT CursorHidden = 0xFFFF; // in VIOCURSORINFO's attr

// Every entry ends with the video handle, which is 0 for the session's own screen.
ENTRY16(VIOCALLS, 21) APIRET16 Vio16GetMode(Far16<VIOMODEINFO> mode, USHORT video);
ENTRY16(VIOCALLS, 22) APIRET16 Vio16SetMode(Far16<VIOMODEINFO> mode, USHORT video);
ENTRY16(VIOCALLS, 46)
APIRET16 Vio16GetConfig(USHORT which, Far16<VIOCONFIGINFO> config, USHORT video);
// The buffer's address is returned as a 32-bit number that holds a selector and an offset.
ENTRY16(VIOCALLS, 31)
APIRET16 Vio16GetBuf(Far16<ULONG> buffer, Far16<USHORT> size, USHORT video);
ENTRY16(VIOCALLS, 43) APIRET16 Vio16ShowBuf(USHORT offset, USHORT size, USHORT video);
ENTRY16(VIOCALLS, 2) APIRET16 Vio16GetPhysBuf(Far16<VIOPHYSBUF> buffer, USHORT reserved);
ENTRY16(VIOCALLS, 9) APIRET16 Vio16GetCurPos(Far16<USHORT> row, Far16<USHORT> column, USHORT video);
ENTRY16(VIOCALLS, 15) APIRET16 Vio16SetCurPos(USHORT row, USHORT column, USHORT video);
ENTRY16(VIOCALLS, 27) APIRET16 Vio16GetCurType(Far16<VIOCURSORINFO> cursor, USHORT video);
ENTRY16(VIOCALLS, 32) APIRET16 Vio16SetCurType(Far16<VIOCURSORINFO> cursor, USHORT video);
ENTRY16(VIOCALLS, 3) APIRET16 Vio16GetAnsi(Far16<USHORT> ansi, USHORT video);
ENTRY16(VIOCALLS, 5) APIRET16 Vio16SetAnsi(USHORT ansi, USHORT video);
ENTRY16(VIOCALLS, 40) APIRET16 Vio16GetCp(USHORT reserved, Far16<USHORT> codePage, USHORT video);
ENTRY16(VIOCALLS, 42) APIRET16 Vio16SetCp(USHORT reserved, USHORT codePage, USHORT video);
// Typed as the header, because the full layout is known only after type has been read.
ENTRY16(VIOCALLS, 49) APIRET16 Vio16GetState(Far16<VioStateRequest> state, USHORT video);
ENTRY16(VIOCALLS, 51) APIRET16 Vio16SetState(Far16<VioStateRequest> state, USHORT video);
ENTRY16(VIOCALLS, 23) APIRET16 Vio16ScrLock(USHORT wait, Far16<UCHAR> status, USHORT video);
ENTRY16(VIOCALLS, 18) APIRET16 Vio16ScrUnLock(USHORT video);

// VioWrtTTY is in os2/system.h.
ENTRY16(VIOCALLS, 13)
APIRET16 Vio16WrtCharStr(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                         USHORT video);
ENTRY16(VIOCALLS, 48)
APIRET16 Vio16WrtCharStrAtt(Far16<const char> text, USHORT size, USHORT row, USHORT column,
                            Far16<const BYTE> attribute, USHORT video);
// The size is in bytes, and a cell is a character with its attribute: with one attribute byte, a
// row of 80 takes 160.
ENTRY16(VIOCALLS, 10)
APIRET16 Vio16WrtCellStr(Far16<const char> cells, USHORT size, USHORT row, USHORT column,
                         USHORT video);
ENTRY16(VIOCALLS, 53)
APIRET16 Vio16WrtNChar(Far16<const char> character, USHORT times, USHORT row, USHORT column,
                       USHORT video);
ENTRY16(VIOCALLS, 26)
APIRET16 Vio16WrtNAttr(Far16<const BYTE> attribute, USHORT times, USHORT row, USHORT column,
                       USHORT video);
// Here the count is of cells, not of bytes as in Vio16WrtCellStr.
ENTRY16(VIOCALLS, 52)
APIRET16 Vio16WrtNCell(Far16<const BYTE> cell, USHORT times, USHORT row, USHORT column,
                       USHORT video);
// The size is passed by address, as it carries the room in the buffer in and the length read out.
ENTRY16(VIOCALLS, 24)
APIRET16 Vio16ReadCellStr(Far16<char> cells, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video);
ENTRY16(VIOCALLS, 30)
APIRET16 Vio16ReadCharStr(Far16<char> text, Far16<USHORT> size, USHORT row, USHORT column,
                          USHORT video);
// The four scrolling entries take the same arguments in the same order; for the two sideways ones,
// lines counts columns.
ENTRY16(VIOCALLS, 7)
APIRET16 Vio16ScrollUp(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video);
ENTRY16(VIOCALLS, 47)
APIRET16 Vio16ScrollDn(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video);
ENTRY16(VIOCALLS, 44)
APIRET16 Vio16ScrollLf(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video);
ENTRY16(VIOCALLS, 12)
APIRET16 Vio16ScrollRt(USHORT top, USHORT left, USHORT bottom, USHORT right, USHORT lines,
                       Far16<const BYTE> cell, USHORT video);

// A screen that is never switched away from never asks for a redraw or a mode.
ENTRY16(VIOCALLS, 25)
APIRET16 Vio16SavRedrawWait(USHORT which, Far16<USHORT> notification, USHORT reserved);
ENTRY16(VIOCALLS, 28) APIRET16 Vio16SavRedrawUndo(USHORT owner, USHORT kill, USHORT reserved);
ENTRY16(VIOCALLS, 37)
APIRET16 Vio16ModeWait(USHORT which, Far16<USHORT> notification, USHORT reserved);
ENTRY16(VIOCALLS, 35) APIRET16 Vio16ModeUndo(USHORT owner, USHORT kill, USHORT reserved);
