// Strings and messages from resources, and the window system's code page services.
#pragma once

#include "os2/pm.h"

// Fetches text from a module's resources, and uppercases, compares or translates strings by code
// page. The size of an output buffer comes before the buffer itself in the parameters.
ENTRY(PMWIN, 781) LONG WinLoadString(HAB anchor, HMODULE module, ULONG id, LONG size, PSZ buffer);
ENTRY(PMWIN, 779) LONG WinLoadMessage(HAB anchor, HMODULE module, ULONG id, LONG size, PSZ buffer);

ENTRY(PMWIN, 893) ULONG WinUpper(HAB anchor, ULONG codePage, ULONG country, PSZ text);
ENTRY(PMWIN, 894) ULONG WinUpperChar(HAB anchor, ULONG codePage, ULONG country, ULONG character);
ENTRY(PMWIN, 810) ULONG WinQueryCp(HMQ queue);

// Unlike strcmp, equality is 1 and zero means failure, so a test for zero finds errors, not
// matches.
inline constexpr ULONG WCS_ERROR = 0;
inline constexpr ULONG WCS_EQ = 1;
inline constexpr ULONG WCS_LT = 2;
inline constexpr ULONG WCS_GT = 3;

ENTRY(PMWIN, 708)
ULONG WinCompareStrings(HAB anchor, ULONG codePage, ULONG country, PCSZ first, PCSZ second,
                        ULONG reserved);
ENTRY(PMWIN, 712)
BOOL WinCpTranslateString(HAB anchor, ULONG from, PCSZ source, ULONG to, ULONG size, PSZ target);
