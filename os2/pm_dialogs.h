// Dialogs, message boxes and the standard file and font dialogs.
#pragma once

#include "os2/gpi_text.h"
#include "os2/pm_messages.h"

// Puts questions to the user, from a plain message box to dialogs with a procedure of their own.
// WinDlgBox loads a dialog, runs it and returns the result given to WinDismissDlg; WinLoadDlg and
// WinProcessDlg do the same in two steps, so that the program can fill the controls in between.
// The file and font dialogs take one block that carries the request in and the answer out.
inline constexpr ULONG DID_OK = 1;
inline constexpr ULONG DID_CANCEL = 2;
inline constexpr ULONG DID_ERROR = 0xFFFF;

ENTRY(PMWIN, 924)
HWND WinLoadDlg(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID data);
ENTRY(PMWIN, 923)
ULONG WinDlgBox(HWND parent, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID data);
// Ends the dialog's processing but doesn't destroy a window that came from WinLoadDlg; its creator
// still has to do that.
ENTRY(PMWIN, 729) BOOL WinDismissDlg(HWND dialog, ULONG result);
ENTRY(PMWIN, 910) MRESULT WinDefDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 903)
MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG message, MPARAM first, MPARAM second);

// The button sets up to MB_ENTERCANCEL are numbers and not bits, so a style holds one of them: 1 |
// 2 would give 3, which is MB_ABORTRETRYIGNORE. The icon and default button are then added, as in
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 = 0x0114.
inline constexpr ULONG MB_OK = 0x0000;
inline constexpr ULONG MB_OKCANCEL = 0x0001;
inline constexpr ULONG MB_RETRYCANCEL = 0x0002;
inline constexpr ULONG MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr ULONG MB_YESNO = 0x0004;
inline constexpr ULONG MB_YESNOCANCEL = 0x0005;
inline constexpr ULONG MB_CANCEL = 0x0006;
inline constexpr ULONG MB_ENTER = 0x0007;
inline constexpr ULONG MB_ENTERCANCEL = 0x0008;
inline constexpr ULONG MB_ICONQUESTION = 0x0010;
inline constexpr ULONG MB_WARNING = 0x0020;
inline constexpr ULONG MB_ERROR = 0x0040;
inline constexpr ULONG MB_DEFBUTTON2 = 0x0100;
inline constexpr ULONG MB_DEFBUTTON3 = 0x0200;
inline constexpr ULONG MB_MOVEABLE = 0x4000;

inline constexpr ULONG MBID_OK = 1;
inline constexpr ULONG MBID_CANCEL = 2;
inline constexpr ULONG MBID_ABORT = 3;
inline constexpr ULONG MBID_RETRY = 4;
inline constexpr ULONG MBID_IGNORE = 5;
inline constexpr ULONG MBID_YES = 6;
inline constexpr ULONG MBID_NO = 7;
inline constexpr ULONG MBID_ENTER = 9;
// As a ULONG this is 65535, so a test for -1 or for zero misses it.
inline constexpr ULONG MBID_ERROR = 0xFFFF;

ENTRY(PMWIN, 789)
ULONG WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, ULONG id, ULONG style);

inline constexpr ULONG MAX_MBDTEXT = 70;

struct OS2_PACKED MB2D {
    CHAR achText[MAX_MBDTEXT + 1];
    // Brings the 71 bytes of text to 72, so that idButton starts on a multiple of four although
    // the structure is packed.
    BYTE padding;
    ULONG idButton;
    ULONG flStyle;
};
static_assert(sizeof(MB2D) == 80);

struct OS2_PACKED MB2INFO {
    ULONG cb;
    HPOINTER hIcon;
    ULONG cButtons;
    ULONG flStyle;
    HWND hwndNotify;
    // The first of cButtons entries; the others follow it in memory. Three buttons need 20 + 3 *
    // 80 = 260 bytes, not sizeof(MB2INFO).
    MB2D mb2d[1];
};
static_assert(sizeof(MB2INFO) == 100);

inline constexpr ULONG FDS_CENTER = 0x0001;
inline constexpr ULONG FDS_OPEN_DIALOG = 0x0100;
inline constexpr ULONG FDS_SAVEAS_DIALOG = 0x0200;

struct OS2_PACKED FILEDLG {
    ULONG cbSize;
    ULONG fl;
    ULONG ulUser;
    LONG lReturn;
    LONG lSRC;
    PCSZ pszTitle;
    PCSZ pszOKButton;
    PFNWP pfnDlgProc;
    PCSZ pszIType;
    PCSZ* papszITypeList;
    PCSZ pszIDrive;
    PCSZ* papszIDriveList;
    HMODULE hMod;
    // Holds the name or pattern to start with, and the full path of the chosen file on return.
    CHAR szFullFile[CCHMAXPATH];
    PCSZ* papszFQFilename;
    ULONG ulFQFCount;
    USHORT usDlgId;
    SHORT x;
    SHORT y;
    SHORT sEAType;
};
static_assert(sizeof(FILEDLG) == 328);

// The return value doesn't tell whether a file was chosen: lReturn in the block holds the button's
// id, DID_OK or DID_CANCEL.
ENTRY(PMCTLS, 4) HWND WinFileDlg(HWND parent, HWND owner, FILEDLG* request);

// What a program's procedure for the file dialog hands on.
ENTRY(PMCTLS, 5)
MRESULT WinDefFileDlgProc(HWND dialog, ULONG message, MPARAM first, MPARAM second);

struct OS2_PACKED FONTDLG {
    ULONG cbSize;
    HPS hpsScreen;
    HPS hpsPrinter;
    PCSZ pszTitle;
    PCSZ pszPreview;
    PCSZ pszPtSizeList;
    PFNWP pfnDlgProc;
    // The caller's buffer, whose size goes in usFamilyBufLen.
    PSZ pszFamilyname;
    // A 16.16 fixed point number: 12 points are 0x000C0000.
    FIXED fxPointSize;
    ULONG fl;
    ULONG flFlags;
    ULONG flType;
    ULONG flTypeMask;
    ULONG flStyle;
    ULONG flStyleMask;
    LONG clrFore;
    LONG clrBack;
    ULONG ulUser;
    LONG lReturn;
    LONG lSRC;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lExternalLeading;
    HMODULE hMod;
    FATTRS fAttrs;
    SHORT sNominalPointSize;
    USHORT usWeight;
    USHORT usWidth;
    SHORT x;
    SHORT y;
    USHORT usDlgId;
    USHORT usFamilyBufLen;
    USHORT usReserved;
};
static_assert(sizeof(FONTDLG) == 168);

ENTRY(PMWIN, 859) BOOL WinSetDlgItemText(HWND dialog, ULONG id, PCSZ text);
// The size has to leave room for the closing zero, so take WinQueryDlgItemTextLength plus one.
ENTRY(PMWIN, 815) ULONG WinQueryDlgItemText(HWND dialog, ULONG id, LONG size, PSZ buffer);
ENTRY(PMWIN, 816) LONG WinQueryDlgItemTextLength(HWND dialog, ULONG id);
// isSigned decides how the same 16 bits are written: 0xFFFF becomes -1 or 65535.
ENTRY(PMWIN, 858) BOOL WinSetDlgItemShort(HWND dialog, ULONG id, USHORT value, BOOL isSigned);
ENTRY(PMWIN, 814)
BOOL WinQueryDlgItemShort(HWND dialog, ULONG id, SHORT* result, BOOL isSigned);
// Converts the points in place, from dialog units to window coordinates when toWindow is true and
// back otherwise.
ENTRY(PMWIN, 787) BOOL WinMapDlgPoints(HWND dialog, POINTL* points, ULONG count, BOOL toWindow);

inline constexpr ULONG WA_WARNING = 0;
inline constexpr ULONG WA_NOTE = 1;
inline constexpr ULONG WA_ERROR = 2;

ENTRY(PMWIN, 701) BOOL WinAlarm(HWND desktop, ULONG style);

inline constexpr ULONG EDI_FIRSTTABITEM = 0;
inline constexpr ULONG EDI_LASTTABITEM = 1;
inline constexpr ULONG EDI_NEXTTABITEM = 2;
inline constexpr ULONG EDI_PREVTABITEM = 3;
inline constexpr ULONG EDI_FIRSTGROUPITEM = 4;
inline constexpr ULONG EDI_LASTGROUPITEM = 5;
inline constexpr ULONG EDI_NEXTGROUPITEM = 6;
inline constexpr ULONG EDI_PREVGROUPITEM = 7;

ENTRY(PMWIN, 796) ULONG WinProcessDlg(HWND dialog);
ENTRY(PMWIN, 740) HWND WinEnumDlgItem(HWND dialog, HWND item, ULONG code);
