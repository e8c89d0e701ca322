// The memory calls of 16-bit programs.
#pragma once

#include "os2/types.h"

inline constexpr USHORT SEG_GIVEABLE = 1;
inline constexpr USHORT SEG_GETTABLE = 2;

// A size of 0 means 64 KB.
ENTRY16(DOSCALLS, 34) APIRET16 Dos16AllocSeg(USHORT size, Far16<SEL> selector, USHORT flags);
ENTRY16(DOSCALLS, 38) APIRET16 Dos16ReallocSeg(USHORT size, SEL selector);
ENTRY16(DOSCALLS, 39) APIRET16 Dos16FreeSeg(SEL selector);
ENTRY16(DOSCALLS, 126) APIRET16 Dos16SizeSeg(SEL selector, Far16<ULONG> size);
ENTRY16(DOSCALLS, 43) APIRET16 Dos16CreateCSAlias(SEL data, Far16<SEL> code);

// A huge segment is `segments` whole segments and `rest` bytes, in consecutive tiles.
ENTRY16(DOSCALLS, 40)
APIRET16 Dos16AllocHuge(USHORT segments, USHORT rest, Far16<SEL> selector, USHORT mostSegments,
                        USHORT flags);
ENTRY16(DOSCALLS, 42) APIRET16 Dos16ReallocHuge(USHORT segments, USHORT rest, SEL selector);

ENTRY16(DOSCALLS, 35)
APIRET16 Dos16AllocShrSeg(USHORT size, Far16<const char> name, Far16<SEL> selector);
ENTRY16(DOSCALLS, 36) APIRET16 Dos16GetShrSeg(Far16<const char> name, Far16<SEL> selector);
ENTRY16(DOSCALLS, 37) APIRET16 Dos16GiveSeg(SEL selector, USHORT receiver, Far16<SEL> given);
ENTRY16(DOSCALLS, 121) APIRET16 Dos16GetSeg(SEL selector);

// Sub-allocation in a segment, at 16-bit offsets. `flags` is 1 to set a pool up, 0 to grow it; a
// size of 0 means 64 KB.
ENTRY16(DOSCALLS, 146) APIRET16 Dos16SubSet(SEL selector, USHORT flags, USHORT size);
ENTRY16(DOSCALLS, 147) APIRET16 Dos16SubAlloc(SEL selector, Far16<USHORT> offset, USHORT size);
ENTRY16(DOSCALLS, 148) APIRET16 Dos16SubFree(SEL selector, USHORT offset, USHORT size);
