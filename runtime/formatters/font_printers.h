// The font structures that other structures contain.
#pragma once

#include "os2/gpi_text.h"
#include "runtime/caller_memory.h"

void PrintFATTRS(View<FATTRS> font);
