// The clipboard: data of several formats, which one thread at a time opens.
#pragma once

#include "os2/pm.h"

// Passes data between programs under numbered formats. A writer opens the clipboard, empties it,
// sets its data and closes it, while a reader queries a format between the same open and close.
inline constexpr ULONG CF_TEXT = 1;
inline constexpr ULONG CF_BITMAP = 2;
inline constexpr ULONG CF_DSPTEXT = 3;
inline constexpr ULONG CF_DSPBITMAP = 4;
inline constexpr ULONG CF_METAFILE = 5;
inline constexpr ULONG CF_DSPMETAFILE = 6;
inline constexpr ULONG CF_PALETTE = 9;

// Single bits, to be combined. CFI_HANDLE and CFI_POINTER tell how to read the ULONG given as
// data.
inline constexpr ULONG CFI_OWNERFREE = 0x0001;
inline constexpr ULONG CFI_OWNERDISPLAY = 0x0002;
inline constexpr ULONG CFI_HANDLE = 0x0200;
inline constexpr ULONG CFI_POINTER = 0x0400;

ENTRY(PMWIN, 793) BOOL WinOpenClipbrd(HAB anchor);
ENTRY(PMWIN, 707) BOOL WinCloseClipbrd(HAB anchor);
ENTRY(PMWIN, 733) BOOL WinEmptyClipbrd(HAB anchor);
ENTRY(PMWIN, 854) BOOL WinSetClipbrdData(HAB anchor, ULONG data, ULONG format, ULONG information);
ENTRY(PMWIN, 806) ULONG WinQueryClipbrdData(HAB anchor, ULONG format);
ENTRY(PMWIN, 807) BOOL WinQueryClipbrdFmtInfo(HAB anchor, ULONG format, ULONG* information);
// Start with format 0 and pass the result back in until 0 returns.
ENTRY(PMWIN, 739) ULONG WinEnumClipbrdFmts(HAB anchor, ULONG format);
ENTRY(PMWIN, 855) BOOL WinSetClipbrdOwner(HAB anchor, HWND owner);
ENTRY(PMWIN, 808) HWND WinQueryClipbrdOwner(HAB anchor);
