// A library that tells how the process ends.
#pragma once

#include "os2/types.h"

// Counted up by threads that should have stopped by then.
ENTRY(WITNESS, 1) extern volatile ULONG Progress;
