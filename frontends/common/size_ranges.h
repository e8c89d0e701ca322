// The values that the front ends allow for the options that are sizes.
#pragma once

#include "os2/types.h"

// A value is a multiple of the minimum.
struct SizeRange {
    ULONG minimum;
    ULONGLONG maximum;
};
inline constexpr SizeRange BufferLengths{16, 0x10000};
inline constexpr SizeRange WrappingLengths{0x1000, ULONGLONG(1) << 40}; // 1024G
