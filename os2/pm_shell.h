// The shell: the switch list, the program list and the classes of the workplace.
#pragma once

#include "os2/pm_windows.h"

using HPROGRAM = LHANDLE;
using HSWITCH = LHANDLE;

// These lengths leave out the closing zero. The arrays below add room for it, so a title needs 61
// bytes and a path 129.
inline constexpr ULONG MAXNAMEL = 60;
inline constexpr ULONG MAXPATHL = 128;

struct OS2_PACKED SWCNTRL {
    HWND hwnd;
    HWND hwndIcon;
    HPROGRAM hprog;
    PID idProcess;
    ULONG idSession;
    ULONG uchVisibility;
    ULONG fbJump;
    // Three bytes more than the text and its zero need. They make the array 64 bytes long and put
    // bProgType at offset 92, a multiple of four.
    CHAR szSwtitle[MAXNAMEL + 4];
    ULONG bProgType;
};
static_assert(sizeof(SWCNTRL) == 96);

// The ids and flags are narrower than in SWCNTRL and the title has no filler, so converting
// between the two must go field by field. The size is 12 + 4 + 2 + 61 + 1 = 80 bytes.
struct OS2_PACKED SWCNTRL16 {
    HWND hwnd;
    HWND hwndIcon;
    HPROGRAM hprog;
    USHORT idProcess;
    USHORT idSession;
    UCHAR uchVisibility;
    UCHAR fbJump;
    CHAR szSwtitle[MAXNAMEL + 1];
    BYTE bProgType;
};
static_assert(sizeof(SWCNTRL16) == 80);

struct OS2_PACKED SWENTRY {
    HSWITCH hswitch;
    SWCNTRL swctl;
};
static_assert(sizeof(SWENTRY) == 100);

struct OS2_PACKED SWENTRY16 {
    HSWITCH hswitch;
    SWCNTRL16 swctl;
};
static_assert(sizeof(SWENTRY16) == 84);

// aswentry is declared with one element but stands for cswentry of them. A block of n entries
// takes 4 + n * 100 bytes, so three need 304, while sizeof covers just one.
struct OS2_PACKED SWBLOCK {
    ULONG cswentry;
    SWENTRY aswentry[1];
};
static_assert(sizeof(SWBLOCK) == 104);

// The count is two bytes and an entry 84, so three entries take 2 + 3 * 84 = 254 bytes.
struct OS2_PACKED SWBLOCK16 {
    USHORT cswentry;
    SWENTRY16 aswentry[1];
};
static_assert(sizeof(SWBLOCK16) == 86);

struct OS2_PACKED PROGTYPE {
    ULONG progc;
    ULONG fbVisible;
};
static_assert(sizeof(PROGTYPE) == 8);

struct OS2_PACKED PROGTYPE16 {
    UCHAR progc;
    UCHAR fbVisible;
};
static_assert(sizeof(PROGTYPE16) == 2);

struct OS2_PACKED PROGDETAILS {
    ULONG Length;
    PROGTYPE progt;
    PSZ pszTitle;
    PSZ pszExecutable;
    PSZ pszParameters;
    PSZ pszStartupDir;
    PSZ pszIcon;
    PSZ pszEnvironment;
    SWP swpInitial;
};
static_assert(sizeof(PROGDETAILS) == 72);

struct OS2_PACKED PROGDETAILS16 {
    ULONG Length;
    PROGTYPE16 progt;
    // Makes up for the shorter PROGTYPE16, so that the string pointers start at offset 12 as they
    // do in PROGDETAILS.
    USHORT pad1[3];
    Far16<char> pszTitle;
    Far16<char> pszExecutable;
    Far16<char> pszParameters;
    Far16<char> pszStartupDir;
    Far16<char> pszIcon;
    Far16<char> pszEnvironment;
    SWP16 swpInitial;
    // swpInitial ends at byte 54, and these ten bytes bring the record to 64.
    USHORT pad2[5];
};
static_assert(sizeof(PROGDETAILS16) == 64);

struct OS2_PACKED PROGTITLE {
    HPROGRAM hprog;
    PROGTYPE progt;
    PSZ pszTitle;
};
static_assert(sizeof(PROGTITLE) == 16);

struct OS2_PACKED PROGTITLE16 {
    HPROGRAM hprog;
    PROGTYPE16 progt;
    // Puts pszTitle at offset 12, where PROGTITLE has it too.
    USHORT pad1[3];
    Far16<char> pszTitle;
};
static_assert(sizeof(PROGTITLE16) == 16);

// Holds the title's text itself, where PROGTITLE points to it.
struct OS2_PACKED PROGRAMENTRY {
    HPROGRAM hprog;
    PROGTYPE16 progt;
    CHAR szTitle[MAXNAMEL + 1];
};
static_assert(sizeof(PROGRAMENTRY) == 67);

struct OS2_PACKED XYWINSIZE {
    SHORT x;
    SHORT y;
    SHORT cx;
    SHORT cy;
    USHORT fsWindow;
};
static_assert(sizeof(XYWINSIZE) == 10);

// The strings lie inline at full size. szTitle's odd length puts szIconFileName at offset 63, so
// the layout depends on packing.
struct OS2_PACKED PIBSTRUCT {
    PROGTYPE16 progt;
    CHAR szTitle[MAXNAMEL + 1];
    CHAR szIconFileName[MAXPATHL + 1];
    CHAR szExecutable[MAXPATHL + 1];
    CHAR szStartupDir[MAXPATHL + 1];
    XYWINSIZE xywinInitial;
    USHORT res1;
    LHANDLE res2;
    USHORT cchEnvironmentVars;
    Pointer16 pchEnvironmentVars;
    USHORT cchProgramParameter;
    Pointer16 pchProgramParameter;
};
static_assert(sizeof(PIBSTRUCT) == 478);

struct OS2_PACKED OBJCLASS {
    // Chains the classes into a list that ends at a null pointer.
    OBJCLASS* pNext;
    PSZ pszClassName;
    PSZ pszModName;
};
static_assert(sizeof(OBJCLASS) == 12);

inline constexpr USHORT PMERR_INVALID_SWITCH_HANDLE = 0x1202;
inline constexpr USHORT PMERR_INVALID_SESSION_ID = 0x120B;

// The switch list of the programs that the user can switch to.
ENTRY(PMSHAPI, 120) HSWITCH WinAddSwitchEntry(const SWCNTRL* control);
ENTRY(PMSHAPI, 121) HSWITCH WinCreateSwitchEntry(HAB anchor, const SWCNTRL* control);
// The ULONG results of the switch list calls are error codes, zero for success. The calls that
// return an HSWITCH give zero on failure instead.
ENTRY(PMSHAPI, 123) ULONG WinChangeSwitchEntry(HSWITCH entry, const SWCNTRL* control);
ENTRY(PMSHAPI, 124) ULONG WinQuerySwitchEntry(HSWITCH entry, SWCNTRL* control);
ENTRY(PMSHAPI, 125) HSWITCH WinQuerySwitchHandle(HWND window, PID process);
ENTRY(PMSHAPI, 129) ULONG WinRemoveSwitchEntry(HSWITCH entry);
ENTRY(PMSHAPI, 128) ULONG WinQueryTaskTitle(ULONG session, PSZ title, ULONG size);
ENTRY(PMSHAPI, 127) ULONG WinQueryTaskSizePos(HAB anchor, ULONG session, SWP* position);

using HAPP = LHANDLE;

inline constexpr ULONG WM_APPTERMINATENOTIFY = 0x002E;
inline constexpr USHORT PMERR_INVALID_APPL = 0x1530;
inline constexpr USHORT PMERR_INVALID_HAPP = 0x1533;

// Starts a program. When it ends, the notify window gets WM_APPTERMINATENOTIFY with the handle of
// the application and its result.
ENTRY(PMSHAPI, 119)
HAPP WinStartApp(HWND notify, const PROGDETAILS* details, PCSZ parameters, PVOID reserved,
                 ULONG options);
// Takes the handle that WinStartApp returned, not a switch handle or a process id.
ENTRY(PMSHAPI, 130) BOOL WinTerminateApp(HAPP application);
