// The information level of each open search, which says how to read the buffers of its find-next
// calls. Used inside records only, so the trace file's lock guards it.
#pragma once

#include "os2/types.h"

// 0 for a handle that is not in the table.
ULONG FindLevelLookup(ULONG findHandle);

// Ends the process when the table is full.
void FindLevelStore(ULONG findHandle, ULONG infoLevel);

void FindLevelRemove(ULONG findHandle);
