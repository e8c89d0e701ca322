// The printers of those geometric structures that are parts of others.
#pragma once

#include "os2/geometry.h"
#include "runtime/caller_memory.h"

void PrintPOINTL(View<POINTL> point);
void PrintRECTL(View<RECTL> rectangle);
void PrintSIZEL(View<SIZEL> size);
void PrintSIZEF(View<SIZEF> size);
