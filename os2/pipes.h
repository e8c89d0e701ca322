// Named pipes.
#pragma once

#include "os2/types.h"

// The information levels of DosQueryNPipeInfo.
inline constexpr ULONG PipeInfoLevel = 1;
inline constexpr ULONG PipeClientLevel = 2;

struct OS2_PACKED PIPEINFO {
    USHORT cbOut;
    USHORT cbIn;
    UCHAR cbMaxInst;
    UCHAR cbCurInst;
    UCHAR cbName;
    CHAR szName[1];
};
static_assert(sizeof(PIPEINFO) == 8);

struct OS2_PACKED PIPESEMSTATE {
    UCHAR fStatus;
    UCHAR fFlag;
    USHORT usKey;
    USHORT usAvail;
};
static_assert(sizeof(PIPESEMSTATE) == 6);

struct OS2_PACKED AVAILDATA {
    USHORT cbpipe;
    USHORT cbmessage;
};
static_assert(sizeof(AVAILDATA) == 4);
