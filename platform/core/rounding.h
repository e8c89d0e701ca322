// Rounding sizes to pages, tiles and words.
#pragma once

#include "os2/types.h"

constexpr ULONG RoundUp(ULONG value, ULONG unit) {
    return (value + unit - 1) / unit * unit;
}
