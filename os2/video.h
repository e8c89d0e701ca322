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

ENTRY16(VIOCALLS, 21) APIRET16 Vio16GetMode(Far16<VIOMODEINFO> mode, USHORT video);
