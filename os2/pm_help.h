// The help manager.
#pragma once

#include "os2/pm_messages.h"

// Connects a program's windows with its help library. The program fills a HELPINIT, creates an
// instance from it and associates that with a frame; the HM_ messages sent to the instance then
// show panels. The instance is destroyed when the program ends its use of help.
inline constexpr ULONG HM_DISPLAY_HELP = 0x0222;
inline constexpr ULONG HM_EXT_HELP = 0x0223;
inline constexpr ULONG HM_HELP_INDEX = 0x022A;
inline constexpr ULONG HM_KEYS_HELP = 0x022C;
inline constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;

inline constexpr ULONG HM_RESOURCEID = 0;
inline constexpr ULONG CMIC_HIDE_PANEL_ID = 0;

inline constexpr ULONG HMERR_HELPTABLE_UNDEFINE = 0x1009;
inline constexpr ULONG HMERR_CONTENT_NOT_FOUND = 0x2002;
inline constexpr ULONG HMERR_OPEN_LIB_FILE = 0x2003;

// Combined with a resource id, this takes the place of HELPINIT's pointer to a help table.
inline constexpr ULONG HelpTableIsResource = 0xFFFF0000;

// One window's row in a table that a row of zeros ends. Packing puts the pointer at offset 2,
// which makes the row 2 + 4 + 2 = 8 bytes.
template <class Form>
struct OS2_PACKED HelpTableEntry {
    USHORT idAppWindow;
    PointerIn<Form, USHORT> phstHelpSubTable;
    USHORT idExtPanel;
};
using HELPTABLE = HelpTableEntry<Form32>;
using HELPTABLE16 = HelpTableEntry<Form16>;
static_assert(sizeof(HELPTABLE) == 8 && sizeof(HELPTABLE16) == 8);

struct OS2_PACKED HELPINIT {
    ULONG cb;
    ULONG ulReturnCode;
    PCSZ pszTutorialName;
    // A pointer, or a resource id in the low word: table 100 is 0xFFFF0064.
    HELPTABLE* phtHelpTable;
    HMODULE hmodHelpTableModule;
    HMODULE hmodAccelActionBarModule;
    ULONG idAccelTable;
    ULONG idActionBar;
    PCSZ pszHelpWindowTitle;
    ULONG fShowPanelId;
    PCSZ pszHelpLibraryName;
};
static_assert(sizeof(HELPINIT) == 44);

// Handles and ids are 16 bits wide here, so the fields lie at other offsets than in HELPINIT and
// need converting one by one.
struct OS2_PACKED HELPINIT16 {
    USHORT cb;
    ULONG ulReturnCode;
    Far16<char> pszTutorialName;
    Far16<HELPTABLE16> phtHelpTable;
    USHORT hmodHelpTableModule;
    USHORT hmodAccelActionBarModule;
    USHORT idAccelTable;
    USHORT idActionBar;
    Far16<char> pszHelpWindowTitle;
    USHORT usShowPanelId;
    Far16<char> pszHelpLibraryName;
};
static_assert(sizeof(HELPINIT16) == 32);

// Errors are reported in ulReturnCode, so check it as well as the handle.
ENTRY(HELPMGR, 51) HWND WinCreateHelpInstance(HAB anchor, HELPINIT* init);
ENTRY(HELPMGR, 52) BOOL WinDestroyHelpInstance(HWND instance);
ENTRY(HELPMGR, 54) BOOL WinAssociateHelpInstance(HWND instance, HWND frame);
ENTRY(HELPMGR, 53) HWND WinQueryHelpInstance(HWND window);
