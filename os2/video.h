// Character-mode video.
#pragma once

#include "os2/types.h"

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
static_assert(sizeof(VIOMODEINFO) == 34);

// The two offsets, where they are not 0, each lead to a count and that many words.
struct OS2_PACKED VIOCONFIGINFO {
    USHORT cb;
    USHORT adapter;
    USHORT display;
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
static_assert(sizeof(VIOCONFIGINFO) == 32);

struct OS2_PACKED VIOCURSORINFO {
    USHORT yStart;
    USHORT cEnd;
    USHORT cx;
    USHORT attr;
};
static_assert(sizeof(VIOCURSORINFO) == 8);

struct OS2_PACKED VIOFONTINFO {
    USHORT cb;
    USHORT type;
    USHORT cxCell;
    USHORT cyCell;
    Pointer16 pbData;
    USHORT cbData;
};
static_assert(sizeof(VIOFONTINFO) == 14);

struct OS2_PACKED VIOPHYSBUF {
    Pointer16 pBuf; // with a cb of 0, a VioSelectorBlock
    ULONG cb;
    SEL asel[1]; // one for each 64 KB that is begun
};
static_assert(sizeof(VIOPHYSBUF) == 10);

struct OS2_PACKED VioSelectorBlock {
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
    VioUnderlineState = 5,
    VioTargetState = 6,
};

struct OS2_PACKED VioStateRequest {
    USHORT cb;
    USHORT type;
};
static_assert(sizeof(VioStateRequest) == 4);

struct OS2_PACKED VIOPALSTATE : VioStateRequest {
    USHORT iFirst;
    USHORT acolor[1];
};
static_assert(sizeof(VIOPALSTATE) == 8);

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
    Pointer16 colorregaddr;
};
static_assert(sizeof(VIOCOLORREG) == 12);

inline constexpr ULONG ColorRegisterSize = 3; // red, green and blue

struct OS2_PACKED VIOSETULINELOC : VioStateRequest {
    USHORT scanline;
};
static_assert(sizeof(VIOSETULINELOC) == 6);

struct OS2_PACKED VIOSETTARGET : VioStateRequest {
    USHORT defaultalgorithm;
};
static_assert(sizeof(VIOSETTARGET) == 6);

ENTRY16(VIOCALLS, 21) APIRET16 Vio16GetMode(Far16<VIOMODEINFO> mode, USHORT video);
