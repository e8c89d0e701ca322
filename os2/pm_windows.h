// Windows and frames: creating, placing, querying and painting them.
#pragma once

#include "os2/pm_messages.h"
#include "os2/pm_styles.h"

inline constexpr HWND HWND_DESKTOP = 1;
inline constexpr HWND HWND_TOP = 3;

inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;

inline constexpr ULONG FID_MENU = 0x8005;
inline constexpr ULONG FID_CLIENT = 0x8008;

inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;

inline constexpr LONG QW_PARENT = 5;
inline constexpr LONG QWL_USER = 0;

inline constexpr LONG SV_CXBORDER = 26;
inline constexpr LONG SV_CYMENU = 35;

inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;

struct OS2_PACKED SWP {
    ULONG fl;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
    ULONG ulReserved1;
    ULONG ulReserved2;
};
static_assert(sizeof(SWP) == 36);

struct OS2_PACKED SWP16 {
    USHORT fs;
    SHORT cy;
    SHORT cx;
    SHORT y;
    SHORT x;
    HWND hwndInsertBehind;
    HWND hwnd;
};
static_assert(sizeof(SWP16) == 18);

struct OS2_PACKED CLASSINFO {
    ULONG flClassStyle;
    PFNWP pfnWindowProc;
    ULONG cbWindowData;
};
static_assert(sizeof(CLASSINFO) == 12);

struct OS2_PACKED CLASSINFO16 {
    ULONG flClassStyle;
    Pointer16 pfnWindowProc;
    USHORT cbWindowData;
};
static_assert(sizeof(CLASSINFO16) == 10);

struct OS2_PACKED FRAMECDATA {
    USHORT cb;
    ULONG flCreateFlags;
    USHORT hmodResources;
    USHORT idResources;
};
static_assert(sizeof(FRAMECDATA) == 10);

struct OS2_PACKED DESKTOP {
    ULONG cbSize;
    HBITMAP hbm;
    LONG x;
    LONG y;
    ULONG fl;
    LONG lTileCount;
    CHAR szFile[CCHMAXPATH];
};
static_assert(sizeof(DESKTOP) == 284);

ENTRY(PMWIN, 926)
BOOL WinRegisterClass(HAB anchor, PCSZ name, PFNWP procedure, ULONG style, ULONG dataSize);
ENTRY(PMWIN, 908)
HWND WinCreateStdWindow(HWND parent, ULONG style, ULONG* frameFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG id, HWND* client);
ENTRY(PMWIN, 728) BOOL WinDestroyWindow(HWND window);

ENTRY(PMWIN, 834) HWND WinQueryWindow(HWND window, LONG relation);
ENTRY(PMWIN, 899) HWND WinWindowFromID(HWND parent, ULONG id);
ENTRY(PMWIN, 839) PVOID WinQueryWindowPtr(HWND window, LONG index);
ENTRY(PMWIN, 876) BOOL WinSetWindowPtr(HWND window, LONG index, PVOID pointer);
ENTRY(PMWIN, 841) LONG WinQueryWindowText(HWND window, LONG size, PSZ buffer);
ENTRY(PMWIN, 877) BOOL WinSetWindowText(HWND window, PCSZ text);
ENTRY(PMWIN, 938) BOOL WinSetPresParam(HWND window, ULONG id, ULONG size, PCVOID value);
ENTRY(PMWIN, 735) BOOL WinEnableWindow(HWND window, BOOL enable);
ENTRY(PMWIN, 860) BOOL WinSetFocus(HWND desktop, HWND window);

ENTRY(PMWIN, 883) BOOL WinShowWindow(HWND window, BOOL show);
ENTRY(PMWIN, 837) BOOL WinQueryWindowPos(HWND window, SWP* position);
ENTRY(PMWIN, 840) BOOL WinQueryWindowRect(HWND window, RECTL* rectangle);
ENTRY(PMWIN, 875)
BOOL WinSetWindowPos(HWND window, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags);
ENTRY(PMWIN, 829) LONG WinQuerySysValue(HWND desktop, LONG index);

ENTRY(PMWIN, 794) HDC WinOpenWindowDC(HWND window);
ENTRY(PMWIN, 765) BOOL WinInvalidateRect(HWND window, const RECTL* rectangle, BOOL children);
ENTRY(PMWIN, 703) HPS WinBeginPaint(HWND window, HPS space, RECTL* update);
ENTRY(PMWIN, 738) BOOL WinEndPaint(HPS space);
ENTRY(PMWIN, 743) BOOL WinFillRect(HPS space, const RECTL* rectangle, LONG color);
