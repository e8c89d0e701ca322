// Atom tables: names that the window system keeps, each known by a number.
#pragma once

#include "os2/pm.h"

using HATOMTBL = LHANDLE;
using ATOM = ULONG;

// An atom below this one stands for its own number; a name "#123" is the atom 123.
inline constexpr ATOM MINATOM = 0xC000;

ENTRY(PMWIN, 830) HATOMTBL WinQuerySystemAtomTable();
ENTRY(PMWIN, 714) HATOMTBL WinCreateAtomTable(ULONG initialSize, ULONG buckets);
// Null when it was destroyed.
ENTRY(PMWIN, 724) HATOMTBL WinDestroyAtomTable(HATOMTBL table);
ENTRY(PMWIN, 700) ATOM WinAddAtom(HATOMTBL table, PCSZ name);
ENTRY(PMWIN, 744) ATOM WinFindAtom(HATOMTBL table, PCSZ name);
// Null when the atom was deleted, the atom when it was not.
ENTRY(PMWIN, 721) ATOM WinDeleteAtom(HATOMTBL table, ATOM atom);
ENTRY(PMWIN, 801) ULONG WinQueryAtomLength(HATOMTBL table, ATOM atom);
ENTRY(PMWIN, 802) ULONG WinQueryAtomName(HATOMTBL table, ATOM atom, PSZ buffer, ULONG size);
ENTRY(PMWIN, 803) ULONG WinQueryAtomUsage(HATOMTBL table, ATOM atom);
