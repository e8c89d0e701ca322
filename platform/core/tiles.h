// The selectors of 16-bit code: one local descriptor for each 64 KB tile.
#pragma once

#include <asm/ldt.h>

#include "os2/types.h"

enum class SegmentKind { Data, ReadOnlyData, Code16, Code32 };

constexpr SEL SelectorOf(ULONG address) {
    return SEL(address / TileSize << 3 | 7);
}

// The flat selectors are global ones.
constexpr bool IsTileSelector(SEL selector) {
    return selector & 4;
}

constexpr ULONG TileOf(SEL selector) {
    return ULONG(selector >> 3) * TileSize;
}

// Says what the selector of the tile at `address` is, and how many bytes (1 to 64 K) it reaches.
void DescribeTile(ULONG address, SegmentKind kind, ULONG size = TileSize);

// Keeps the selector of the tile at `address`, of the kind and size that it had, from being loaded:
// each load faults.
void MakeTileAbsent(ULONG address);

// Lends the selector of the tile at `address` to running the bytes of another segment. Converting
// such a pointer to the flat form still gives the tile's own address.
void DescribeCodeAlias(ULONG address, SEL data);

// Whether code that the selector runs has 32-bit operands and addresses by default.
bool Is32BitCode(SEL selector);

// The size last given to a tile's selector; 0 for a selector that was never described.
ULONG SegmentSize(SEL selector);

SEL FlatCodeSelector();
SEL FlatDataSelector();

// The flat address of the top of a 16-bit stack, where offset 0 stands for 64 K.
constexpr ULONG TopOfStack16(Pointer16 top) {
    return TileOf(top.selector) + (top.offset ? top.offset : TileSize);
}

// A descriptor that reaches all of memory from `base` on, and giving a tile's selector one.
user_desc FlatDescriptor(ULONG index, ULONG base);
void RebaseTile(ULONG address, ULONG base);
