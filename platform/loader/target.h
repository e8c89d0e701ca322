// What an entry of a module, or a fixup, stands for.
#pragma once

#include "os2/types.h"

struct Target {
    enum Kind : BYTE {
        Segmented, // reached through the selector of its tile
        FlatCode,
        FlatData,
        Constant,
    };

    Kind kind;
    ULONG value; // a flat address, unless a constant
};
