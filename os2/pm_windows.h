// Windows and frames: creating, placing, querying and painting them.
#pragma once

#include "os2/pm_messages.h"
#include "os2/pm_styles.h"

// Declares the window calls with their constants and records. A class is registered first, then
// windows are created from it, placed through SWP flags, and painted between a call that obtains a
// presentation space and one that gives it back. Records that 16-bit code exchanges have a
// narrower twin, and the size assertions hold both layouts in place. Small numbers such as this
// one stand in for real window handles in parent, desktop and ordering parameters.
inline constexpr HWND HWND_DESKTOP = 1;
inline constexpr HWND HWND_TOP = 3;

inline constexpr ULONG CS_SIZEREDRAW = 0x00000004;

inline constexpr ULONG FID_MENU = 0x8005;
// Frame controls are children with fixed ids, so WinWindowFromID(frame, FID_CLIENT) finds the
// client window.
inline constexpr ULONG FID_CLIENT = 0x8008;

// The flags say which parameters of WinSetWindowPos count. With SWP_MOVE alone, x and y are used
// while cx and cy are ignored; SWP_MOVE | SWP_SIZE (3) uses all four.
inline constexpr ULONG SWP_SIZE = 0x0001;
inline constexpr ULONG SWP_MOVE = 0x0002;
inline constexpr ULONG SWP_SHOW = 0x0008;
inline constexpr ULONG SWP_HIDE = 0x0010;
inline constexpr ULONG SWP_ACTIVATE = 0x0080;

inline constexpr LONG QW_PARENT = 5;
// Indexes from zero up are byte offsets into the window's own data, whose size was set at
// registration. Negative ones name words that the system keeps.
inline constexpr LONG QWL_USER = 0;

inline constexpr LONG SV_CXBORDER = 26;
inline constexpr LONG SV_CYMENU = 35;

inline constexpr ULONG PP_FOREGROUNDCOLORINDEX = 2;

// The fields up to hwnd are the parameters of WinSetWindowPos in reverse order. Height comes
// before width and y before x, so positional initialisers are easily swapped.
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

// Has no reserved fields, and its flags and coordinates are 16 bits wide, while the two window
// handles remain 32 bits.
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

// The procedure is a 16-bit pointer here, so it cannot be called or copied as a PFNWP without
// conversion.
struct OS2_PACKED CLASSINFO16 {
    ULONG flClassStyle;
    Pointer16 pfnWindowProc;
    USHORT cbWindowData;
};
static_assert(sizeof(CLASSINFO16) == 10);

// Packing puts flCreateFlags at offset 2, right after the two-byte cb. With natural alignment it
// would move to 4 and the frame flags would be misread.
struct OS2_PACKED FRAMECDATA {
    USHORT cb;
    ULONG flCreateFlags;
    USHORT hmodResources;
    USHORT idResources;
};
static_assert(sizeof(FRAMECDATA) == 10);

// The fixed fields take 24 bytes, and the file name fills the remaining 260.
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

// dataSize reserves bytes in every window of the class. Storing a pointer at index 0 with
// WinSetWindowPtr needs at least four.
ENTRY(PMWIN, 926)
BOOL WinRegisterClass(HAB anchor, PCSZ name, PFNWP procedure, ULONG style, ULONG dataSize);
// Returns the frame and stores the client through the last parameter. frameFlags is passed by
// address, and id names the resources that flags such as FCF_MENU ask for.
ENTRY(PMWIN, 908)
HWND WinCreateStdWindow(HWND parent, ULONG style, ULONG* frameFlags, PCSZ clientClass, PCSZ title,
                        ULONG clientStyle, HMODULE module, ULONG id, HWND* client);
ENTRY(PMWIN, 728) BOOL WinDestroyWindow(HWND window);

ENTRY(PMWIN, 834) HWND WinQueryWindow(HWND window, LONG relation);
ENTRY(PMWIN, 899) HWND WinWindowFromID(HWND parent, ULONG id);
ENTRY(PMWIN, 839) PVOID WinQueryWindowPtr(HWND window, LONG index);
ENTRY(PMWIN, 876) BOOL WinSetWindowPtr(HWND window, LONG index, PVOID pointer);
// size counts the closing zero, but WinQueryWindowTextLength does not, so a full copy needs that
// length plus one.
ENTRY(PMWIN, 841) LONG WinQueryWindowText(HWND window, LONG size, PSZ buffer);
ENTRY(PMWIN, 877) BOOL WinSetWindowText(HWND window, PCSZ text);
// The value is passed by address with its size in bytes, since the type depends on the parameter
// id.
ENTRY(PMWIN, 938) BOOL WinSetPresParam(HWND window, ULONG id, ULONG size, PCVOID value);
ENTRY(PMWIN, 735) BOOL WinEnableWindow(HWND window, BOOL enable);
ENTRY(PMWIN, 860) BOOL WinSetFocus(HWND desktop, HWND window);

ENTRY(PMWIN, 883) BOOL WinShowWindow(HWND window, BOOL show);
ENTRY(PMWIN, 837) BOOL WinQueryWindowPos(HWND window, SWP* position);
ENTRY(PMWIN, 840) BOOL WinQueryWindowRect(HWND window, RECTL* rectangle);
// Coordinates are relative to the parent's lower left corner, with y growing upward. behind takes
// effect only with SWP_ZORDER.
ENTRY(PMWIN, 875)
BOOL WinSetWindowPos(HWND window, HWND behind, LONG x, LONG y, LONG cx, LONG cy, ULONG flags);
ENTRY(PMWIN, 829) LONG WinQuerySysValue(HWND desktop, LONG index);

ENTRY(PMWIN, 794) HDC WinOpenWindowDC(HWND window);
// A null rectangle stands for the whole window.
ENTRY(PMWIN, 765) BOOL WinInvalidateRect(HWND window, const RECTL* rectangle, BOOL children);
// Marks the update region as valid, so a WM_PAINT handler must call it even when it draws nothing;
// otherwise the message keeps coming. Pair it with WinEndPaint.
ENTRY(PMWIN, 703) HPS WinBeginPaint(HWND window, HPS space, RECTL* update);
ENTRY(PMWIN, 738) BOOL WinEndPaint(HPS space);
ENTRY(PMWIN, 743) BOOL WinFillRect(HPS space, const RECTL* rectangle, LONG color);

// As a parent, this makes an object window, which takes messages but is not displayed.
inline constexpr HWND HWND_OBJECT = 2;
inline constexpr HWND HWND_BOTTOM = 4;

inline constexpr ULONG FID_SYSMENU = 0x8002;
inline constexpr ULONG FID_TITLEBAR = 0x8003;
inline constexpr ULONG FID_MINMAX = 0x8004;
inline constexpr ULONG FID_VERTSCROLL = 0x8006;
inline constexpr ULONG FID_HORZSCROLL = 0x8007;

// A class named by its number, as a pointer with 0xFFFF in its high word.
inline constexpr ULONG PredefinedClassMark = 0xFFFF0000;

inline constexpr LONG QW_NEXT = 0;
inline constexpr LONG QW_PREV = 1;
inline constexpr LONG QW_TOP = 2;
inline constexpr LONG QW_BOTTOM = 3;
inline constexpr LONG QW_OWNER = 4;
inline constexpr LONG QW_NEXTTOP = 6;
inline constexpr LONG QW_PREVTOP = 7;
inline constexpr LONG QW_FRAMEOWNER = 8;

inline constexpr LONG QWS_USER = 0;
inline constexpr LONG QWS_ID = -1;
inline constexpr LONG QWL_STYLE = -2;
inline constexpr LONG QWP_PFNWP = -3;
inline constexpr LONG QWL_HMQ = -4;

// The fields are the parameters of WinCreateWindow from last to first, presentationParameters down
// to parent. A change in one order must be matched in the other.
struct OS2_PACKED CREATESTRUCT {
    PVOID pPresParams;
    PVOID pCtlData;
    ULONG id;
    HWND hwndInsertBehind;
    HWND hwndOwner;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    ULONG flStyle;
    PSZ pszText;
    PSZ pszClass;
    HWND hwndParent;
};
static_assert(sizeof(CREATESTRUCT) == 52);

// className may be a marked number instead of text, such as 0xFFFF0003 for a button, so it must be
// tested before it is read as a string.
ENTRY(PMWIN, 909)
HWND WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                     LONG cy, HWND owner, HWND behind, ULONG id, PVOID controlData,
                     PVOID presentationParameters);
ENTRY(PMWIN, 925) BOOL WinQueryClassInfo(HAB anchor, PCSZ className, CLASSINFO* info);
ENTRY(PMWIN, 805) LONG WinQueryClassName(HWND window, LONG size, PSZ buffer);
// Returns the earlier procedure. The new one must pass on the messages it does not handle, or the
// window loses its former behaviour.
ENTRY(PMWIN, 929) PFNWP WinSubclassWindow(HWND window, PFNWP procedure);

ENTRY(PMWIN, 772) BOOL WinIsWindow(HAB anchor, HWND window);
ENTRY(PMWIN, 773) BOOL WinIsWindowEnabled(HWND window);
ENTRY(PMWIN, 775) BOOL WinIsWindowVisible(HWND window);
// Differs from WinIsWindowVisible: a window can be visible by style and yet be completely covered
// by others.
ENTRY(PMWIN, 774) BOOL WinIsWindowShowing(HWND window);
ENTRY(PMWIN, 768) BOOL WinIsChild(HWND window, HWND parent);
ENTRY(PMWIN, 800) HAB WinQueryAnchorBlock(HWND window);
ENTRY(PMWIN, 838) BOOL WinQueryWindowProcess(HWND window, PID* process, TID* thread);
ENTRY(PMWIN, 813) HWND WinQueryDesktopWindow(HAB anchor, HDC device);
ENTRY(PMWIN, 820) HWND WinQueryObjectWindow(HWND desktop);
ENTRY(PMWIN, 865) BOOL WinSetParent(HWND window, HWND parent, BOOL redraw);
ENTRY(PMWIN, 864) BOOL WinSetOwner(HWND window, HWND owner);

ENTRY(PMWIN, 843) ULONG WinQueryWindowULong(HWND window, LONG index);
ENTRY(PMWIN, 844) USHORT WinQueryWindowUShort(HWND window, LONG index);
ENTRY(PMWIN, 878) BOOL WinSetWindowULong(HWND window, LONG index, ULONG value);
ENTRY(PMWIN, 879) BOOL WinSetWindowUShort(HWND window, LONG index, USHORT value);
ENTRY(PMWIN, 842) LONG WinQueryWindowTextLength(HWND window);

ENTRY(PMWIN, 799) HWND WinQueryActiveWindow(HWND desktop);
ENTRY(PMWIN, 851) BOOL WinSetActiveWindow(HWND desktop, HWND window);
ENTRY(PMWIN, 817) HWND WinQueryFocus(HWND desktop);

using HENUM = LHANDLE;
// The enumeration holds the immediate children. Call WinGetNextWindow until it returns zero, then
// release the handle with WinEndEnumWindows.
ENTRY(PMWIN, 702) HENUM WinBeginEnumWindows(HWND parent);
ENTRY(PMWIN, 756) HWND WinGetNextWindow(HENUM enumeration);
ENTRY(PMWIN, 737) BOOL WinEndEnumWindows(HENUM enumeration);

// Converts the points in place. A RECTL has the layout of two points, so it can be mapped with a
// count of 2.
ENTRY(PMWIN, 788)
LONG WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count);
ENTRY(PMWIN, 900) HWND WinWindowFromPoint(HWND parent, const POINTL* point, BOOL children);

// Goes with WinReleasePS, not WinEndPaint, and does not validate the update region.
ENTRY(PMWIN, 757) HPS WinGetPS(HWND window);
ENTRY(PMWIN, 848) BOOL WinReleasePS(HPS space);
ENTRY(PMWIN, 766) BOOL WinInvalidateRegion(HWND window, LHANDLE region, BOOL children);
ENTRY(PMWIN, 831) BOOL WinQueryUpdateRect(HWND window, RECTL* rectangle);
ENTRY(PMWIN, 895) BOOL WinValidateRect(HWND window, const RECTL* rectangle, BOOL children);
ENTRY(PMWIN, 892) BOOL WinUpdateWindow(HWND window);
ENTRY(PMWIN, 736) BOOL WinEnableWindowUpdate(HWND window, BOOL enable);
ENTRY(PMWIN, 767) BOOL WinInvertRect(HPS space, const RECTL* rectangle);
ENTRY(PMWIN, 731)
BOOL WinDrawBorder(HPS space, const RECTL* rectangle, LONG cx, LONG cy, LONG foreground,
                   LONG background, ULONG flags);
// The rectangle is not const: DT_QUERYEXTENT draws nothing and writes the text's bounds into it. A
// length of -1 means zero-ended text.
ENTRY(PMWIN, 913)
LONG WinDrawText(HPS space, LONG length, PCSZ text, RECTL* rectangle, LONG foreground,
                 LONG background, ULONG flags);

inline constexpr ULONG DB_INTERIOR = 0x0008;

// Zero, like DT_TOP, so it cannot be tested with AND. Text is left-aligned when neither DT_CENTER
// nor DT_RIGHT is set.
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_QUERYEXTENT = 0x0002;
inline constexpr ULONG DT_UNDERSCORE = 0x0010;
inline constexpr ULONG DT_STRIKEOUT = 0x0020;
// This bit, 0x0040, lies inside SS_PRIMARYSTYLES, so it serves WinDrawText but cannot be part of a
// static control's style.
inline constexpr ULONG DT_TEXTATTRS = 0x0040;
inline constexpr ULONG DT_EXTERNALLEADING = 0x0080;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_BOTTOM = 0x0800;
inline constexpr ULONG DT_HALFTONE = 0x1000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

inline constexpr ULONG QPF_NOINHERIT = 0x0001;
inline constexpr ULONG QPF_ID1COLORINDEX = 0x0002;
inline constexpr ULONG QPF_ID2COLORINDEX = 0x0004;

// Looks for either of two ids and reports through found which one it met.
ENTRY(PMWIN, 939)
ULONG WinQueryPresParam(HWND window, ULONG id, ULONG otherId, ULONG* found, ULONG size, PVOID value,
                        ULONG options);
ENTRY(PMWIN, 940) BOOL WinRemovePresParam(HWND window, ULONG id);

// isFrame tells what the rectangle holds on entry. True turns a frame rectangle into its client
// area, and false does the reverse.
ENTRY(PMWIN, 704) BOOL WinCalcFrameRect(HWND frame, RECTL* rectangle, BOOL isFrame);
ENTRY(PMWIN, 754) BOOL WinGetMaxPosition(HWND window, SWP* position);
ENTRY(PMWIN, 755) BOOL WinGetMinPosition(HWND window, SWP* position, const POINTL* point);
// The windows in the array must share one parent.
ENTRY(PMWIN, 863) BOOL WinSetMultWindowPos(HAB anchor, const SWP* positions, ULONG count);

ENTRY(PMWIN, 826) LONG WinQuerySysColor(HWND desktop, LONG color, LONG reserved);
ENTRY(PMWIN, 941) LONG WinRealizePalette(HWND window, HPS space, ULONG* changed);

inline constexpr ULONG SW_SCROLLCHILDREN = 0x0001;
inline constexpr ULONG SW_INVALIDATERGN = 0x0002;

ENTRY(PMWIN, 849)
LONG WinScrollWindow(HWND window, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip,
                     LHANDLE update, RECTL* updateRectangle, ULONG flags);

ENTRY(PMWIN, 872) BOOL WinSetSysModalWindow(HWND desktop, HWND window);
ENTRY(PMWIN, 827) HWND WinQuerySysModalWindow(HWND desktop);

// A zero window releases the mouse.
ENTRY(PMWIN, 852) BOOL WinSetCapture(HWND desktop, HWND window);
ENTRY(PMWIN, 804) HWND WinQueryCapture(HWND desktop);
// Bit 0x8000 of the result is set while the key is down, and bit 0x0001 holds its toggle state.
ENTRY(PMWIN, 752) LONG WinGetKeyState(HWND desktop, LONG virtualKey);

inline constexpr ULONG SWP_ZORDER = 0x0004;
inline constexpr ULONG SWP_DEACTIVATE = 0x0100;
inline constexpr ULONG SWP_MINIMIZE = 0x0400;
inline constexpr ULONG SWP_MAXIMIZE = 0x0800;
inline constexpr ULONG SWP_RESTORE = 0x1000;

ENTRY(PMWIN, 896) BOOL WinValidateRegion(HWND window, LHANDLE region, BOOL children);
ENTRY(PMWIN, 832) LONG WinQueryUpdateRegion(HWND window, LHANDLE region);

// Zero, so it describes the absence of the other flags and cannot be tested with AND.
inline constexpr ULONG DBM_NORMAL = 0x0000;
inline constexpr ULONG DBM_INVERT = 0x0001;
inline constexpr ULONG DBM_HALFTONE = 0x0002;
inline constexpr ULONG DBM_STRETCH = 0x0004;
inline constexpr ULONG DBM_IMAGEATTRS = 0x0008;

// The point is a RECTL to stretch into with DBM_STRETCH.
ENTRY(PMWIN, 730)
BOOL WinDrawBitmap(HPS space, HBITMAP bitmap, const RECTL* source, const POINTL* point,
                   LONG foreground, LONG background, ULONG flags);

ENTRY(PMWIN, 745) BOOL WinFlashWindow(HWND frame, BOOL flash);

// Neither can be had here: the screen is shared with the host's other windows, and system colors
// and bitmaps are the graphics library's own.
ENTRY(PMWIN, 759) HPS WinGetScreenPS(HWND desktop);
ENTRY(PMWIN, 871)
BOOL WinSetSysColors(HWND desktop, ULONG options, ULONG format, LONG first, ULONG count,
                     const LONG* table);
ENTRY(PMWIN, 760) HBITMAP WinGetSysBitmap(HWND desktop, ULONG id);
