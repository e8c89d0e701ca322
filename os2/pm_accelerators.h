// Accelerator tables, which turn keys into commands for a frame.
#pragma once

#include "os2/pm.h"
#include "os2/pm_templates.h"

using HACCEL = LHANDLE;

ENTRY(PMWIN, 776) HACCEL WinLoadAccelTable(HAB anchor, HMODULE module, ULONG id);
ENTRY(PMWIN, 713) HACCEL WinCreateAccelTable(HAB anchor, const ACCELTABLE* table);
ENTRY(PMWIN, 723) BOOL WinDestroyAccelTable(HACCEL table);
ENTRY(PMWIN, 850) BOOL WinSetAccelTable(HAB anchor, HACCEL table, HWND frame);
ENTRY(PMWIN, 798) HACCEL WinQueryAccelTable(HAB anchor, HWND frame);
