// Whether the processor lets the program read pages, found by reading them.
#pragma once

#include "os2/types.h"

// Of the pages from the one holding `first` to the one holding `last`, the address of the first
// that cannot be read, or 0 when all of them can. A guard page among them stays one, and neither
// the program's handlers nor an open record's guard see the attempt.
ULONG FirstUntouchablePage(ULONG first, ULONG last);
