// Arguments as a broken program might pass them. The same seed gives the same ones.
#pragma once

#include "os2/types.h"

void StartNoise(ULONG seed);

// From 0 to limit - 1.
ULONG Below(ULONG limit);

// A count, size, level or set of flags: mostly one that could be meant, sometimes an extreme.
ULONG HostileNumber();

// The bits of a pointer in either form. Mostly it leads to freshly made noise that ends at a page
// which cannot be read, and whose own pointers, sizes and offsets lead on, or round in a circle.
ULONG HostilePointer(bool is16);

// Reading a guard page raises no fault, but uses the guard up.
bool AreGuardPagesUntouched();
