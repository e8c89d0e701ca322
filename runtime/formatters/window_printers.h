// The printers of those structures of the window manager that are parts of others.
#pragma once

#include "os2/pm_windows.h"
#include "runtime/caller_memory.h"

void PrintSWP(View<SWP> position);
void PrintSWP(View<SWP16> position);
