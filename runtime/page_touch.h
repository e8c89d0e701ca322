// Whether the processor lets the program read pages, found by reading them.
#pragma once

#include "os2/types.h"

// The pages from the one holding `first` to the one holding `last`. A guard page among them stays
// one, and neither the program's handlers nor an open record's guard see the attempt.
bool CanTouchPages(ULONG first, ULONG last);
