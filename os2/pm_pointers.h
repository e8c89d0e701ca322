// Mouse pointers, icons, the text cursor and tracking rectangles.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

// Packed records for pointers, icons, the text cursor and tracking, with the calls that take them.
// Some records have a 32-bit and a 16-bit form, and the size assertions stop the build if a layout
// drifts. A handle from WinLoadPointer can be shown with WinSetPointer and is given up with
// WinDestroyPointer.
struct OS2_PACKED POINTERINFO {
    ULONG fPointer;
    LONG xHotspot;
    LONG yHotspot;
    HBITMAP hbmPointer;
    HBITMAP hbmColor;
    HBITMAP hbmMiniPointer;
    HBITMAP hbmMiniColor;
};
static_assert(sizeof(POINTERINFO) == 28);

struct OS2_PACKED POINTERINFO16 {
    BOOL16 fPointer;
    SHORT xHotspot;
    SHORT yHotspot;
    HBITMAP hbmPointer;
    HBITMAP hbmColor;
};
static_assert(sizeof(POINTERINFO16) == 14);

inline constexpr ULONG ICON_FILE = 1;
inline constexpr ULONG ICON_RESOURCE = 2;
inline constexpr ULONG ICON_DATA = 3;

// fFormat takes an ICON_ value and decides which fields count: pszFileName for a file, hmod with
// resid for a resource, cbIconData with pIconData for data in memory.
struct OS2_PACKED ICONINFO {
    ULONG cb;
    ULONG fFormat;
    PCSZ pszFileName;
    HMODULE hmod;
    ULONG resid;
    ULONG cbIconData;
    PCVOID pIconData;
};
static_assert(sizeof(ICONINFO) == 28);

template <class Form>
struct OS2_PACKED CursorInfo {
    HWND hwnd;
    typename Form::Int x;
    typename Form::Int y;
    typename Form::Int cx;
    typename Form::Int cy;
    typename Form::UInt fs;
    // RECTL keeps its 32-bit members in both forms, so the 16-bit record takes 4 + 4 * 2 + 2 + 16
    // = 30 bytes.
    RECTL rclClip;
};
using CURSORINFO = CursorInfo<Form32>;
using CURSORINFO16 = CursorInfo<Form16>;
static_assert(sizeof(CURSORINFO) == 40 && sizeof(CURSORINFO16) == 30);

template <class Form>
struct OS2_PACKED TrackInfo {
    typename Form::Int cxBorder;
    typename Form::Int cyBorder;
    typename Form::Int cxGrid;
    typename Form::Int cyGrid;
    typename Form::Int cxKeyboard;
    typename Form::Int cyKeyboard;
    RECTL rclTrack;
    RECTL rclBoundary;
    POINTL ptlMinTrackSize;
    POINTL ptlMaxTrackSize;
    typename Form::UInt fs;
};
using TRACKINFO = TrackInfo<Form32>;
using TRACKINFO16 = TrackInfo<Form16>;
static_assert(sizeof(TRACKINFO) == 76 && sizeof(TRACKINFO16) == 62);

inline constexpr LONG SPTR_ARROW = 1;
inline constexpr LONG SPTR_TEXT = 2;
inline constexpr LONG SPTR_WAIT = 3;
inline constexpr LONG SPTR_CPTR = 22; // how many there are

ENTRY(PMWIN, 828) HPOINTER WinQuerySysPointer(HWND desktop, LONG id, BOOL copy);
ENTRY(PMWIN, 866) BOOL WinSetPointer(HWND desktop, HPOINTER pointer);
ENTRY(PMWIN, 822) HPOINTER WinQueryPointer(HWND desktop);
ENTRY(PMWIN, 780) HPOINTER WinLoadPointer(HWND desktop, HMODULE module, ULONG id);
ENTRY(PMWIN, 727) BOOL WinDestroyPointer(HPOINTER pointer);
ENTRY(PMWIN, 881) BOOL WinShowPointer(HWND desktop, BOOL show);
ENTRY(PMWIN, 823) BOOL WinQueryPointerPos(HWND desktop, POINTL* point);

// The record is not const because rclTrack carries the starting rectangle in and the final one
// out.
ENTRY(PMWIN, 890) BOOL WinTrackRect(HWND window, HPS space, TRACKINFO* track);
