// Dynamic data exchange.
#pragma once

#include "os2/types.h"

struct OS2_PACKED CONVCONTEXT {
    ULONG cb;
    ULONG fsContext;
    ULONG idCountry;
    ULONG usCodepage;
    ULONG usLangID;
    ULONG usSubLangID;
};
static_assert(sizeof(CONVCONTEXT) == 24);

// The head of a block. Both offsets count from its start.
struct OS2_PACKED DDESTRUCT {
    ULONG cbData;
    USHORT fsStatus;
    USHORT usFormat;
    USHORT offszItemName;
    USHORT offabData;
};
static_assert(sizeof(DDESTRUCT) == 12);
