// Data at addresses that are the same in every run, so that expected trace lines can spell them.
//
//     0x05000000 = 0x2807:0000   the first thing placed, then one at each multiple of 0x100
//     0x05010000 = 0x280F:0000   the second tile
//     0x05020000 = 0x2817:0000   the end: the page from here on cannot be read
#pragma once

#include <type_traits>

#include "os2/types.h"

inline constexpr ULONG TestMemoryStart = 0x05000000;
inline constexpr ULONG TestMemoryEnd = TestMemoryStart + 2 * TileSize;
inline const PVOID Unreadable = reinterpret_cast<PVOID>(TestMemoryEnd);

// Clears the memory; the next thing placed is the first again.
void ResetTestMemory();

PVOID PlaceBytes(PCVOID bytes, ULONG size);
PVOID PlaceBytesAt(ULONG address, PCVOID bytes, ULONG size);

// These give a pointer to the copy; for an array or a string literal, to its first element.

template <class T>
auto Place(const T& value) {
    return static_cast<std::remove_extent_t<T>*>(PlaceBytes(&value, sizeof value));
}

// Only the first `size` bytes, with the unreadable page right behind them.
template <class T>
auto PlaceAtEnd(const T& value, ULONG size = sizeof(T)) {
    return static_cast<std::remove_extent_t<T>*>(PlaceBytesAt(TestMemoryEnd - size, &value, size));
}

template <class T>
auto Place16(const T& value) {
    return ToFar16(Place(value));
}

template <class T>
auto PlaceAtEnd16(const T& value, ULONG size = sizeof(T)) {
    return ToFar16(PlaceAtEnd(value, size));
}
