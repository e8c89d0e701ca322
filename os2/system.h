// System information, the clock, the environment and plain message output.
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

// The values of DosQuerySysInfo.
enum : ULONG {
    // The names after this one count up by one, so QSV_PAGE_SIZE is 10. Programs pass these
    // numbers, so a new name may only go at the end.
    QSV_MAX_PATH_LENGTH = 1,
    QSV_MAX_TEXT_SESSIONS,
    QSV_MAX_PM_SESSIONS,
    QSV_MAX_VDM_SESSIONS,
    QSV_BOOT_DRIVE,
    QSV_DYN_PRI_VARIATION,
    QSV_MAX_WAIT,
    QSV_MIN_SLICE,
    QSV_MAX_SLICE,
    QSV_PAGE_SIZE,
    QSV_VERSION_MAJOR, // 20
    QSV_VERSION_MINOR, // 45 for 2.45
    QSV_VERSION_REVISION,
    QSV_MS_COUNT,
    // The two halves of the time are neighbours so that one DosQuerySysInfo call can ask for both.
    // With two calls the low half could wrap in between.
    QSV_TIME_LOW,
    QSV_TIME_HIGH,
    QSV_TOTPHYSMEM,
    QSV_TOTRESMEM,
    QSV_TOTAVAILMEM,
    QSV_MAXPRMEM,
    QSV_MAXSHMEM,
    QSV_TIMER_INTERVAL,
    QSV_MAX_COMP_LENGTH,
    QSV_FOREGROUND_FS_SESSION,
    QSV_FOREGROUND_PROCESS,
    QSV_NUMPROCESSORS,
    QSV_MAXHPRMEM,
    QSV_MAXHSHMEM,
    QSV_MAXPROCESSES,
    QSV_VIRTUALADDRESSLIMIT,
    QSV_INT10ENABLED,
    // The highest valid index, 31. It must move along when a value is added after
    // QSV_INT10ENABLED.
    QSV_MAX = QSV_INT10ENABLED,
};

// Items of DosDevConfig.
inline constexpr ULONG DEVINFO_COPROCESSOR = 3;
inline constexpr ULONG DEVINFO_ADAPTER = 6;

// Flags of DosError.
inline constexpr ULONG FERR_DISABLEHARDERR = 0;
inline constexpr ULONG FERR_ENABLEHARDERR = 1;
// Disabling hard errors is 0, the absence of bit 0, so this flag alone also disables them. To keep
// them while disabling exceptions, pass 1 | 2 = 3.
inline constexpr ULONG FERR_DISABLEEXCEPTION = 2;

struct OS2_PACKED DATETIME {
    UCHAR hours;
    UCHAR minutes;
    UCHAR seconds;
    UCHAR hundredths;
    UCHAR day;
    UCHAR month;
    USHORT year;
    // Signed, and added to local time to get Greenwich time: one hour east is -60, so 13:00 there
    // is 12:00.
    SHORT timezone; // minutes west of Greenwich
    UCHAR weekday;  // 0 is Sunday
};
static_assert(sizeof(DATETIME) == 11);

struct OS2_PACKED QWORD {
    // The low half comes first. To join them, widen ulHi to 64 bits before shifting it by 32,
    // since a ULONG has only 32.
    ULONG ulLo;
    ULONG ulHi;
};
static_assert(sizeof(QWORD) == 8);

using HTIMER = LHANDLE;

ENTRY(DOSCALLS, 350) APIRET DosAsyncTimer(ULONG milliseconds, LHANDLE event, HTIMER* timer);
// Unlike DosAsyncTimer, which fires once, this one repeats until DosStopTimer ends it.
ENTRY(DOSCALLS, 351) APIRET DosStartTimer(ULONG milliseconds, LHANDLE event, HTIMER* timer);
ENTRY(DOSCALLS, 290) APIRET DosStopTimer(HTIMER timer);
// These clear a 16-bit semaphore, of RAM or of the system.
ENTRY16(DOSCALLS, 29)
APIRET16 Dos16TimerAsync(ULONG milliseconds, Far16<ULONG> semaphore, Far16<USHORT> timer);
ENTRY16(DOSCALLS, 30)
APIRET16 Dos16TimerStart(ULONG milliseconds, Far16<ULONG> semaphore, Far16<USHORT> timer);
ENTRY16(DOSCALLS, 31) APIRET16 Dos16TimerStop(USHORT timer);

ENTRY(DOSCALLS, 348) APIRET DosQuerySysInfo(ULONG first, ULONG last, PVOID buffer, ULONG size);
ENTRY(DOSCALLS, 230) APIRET DosGetDateTime(DATETIME* now);
ENTRY(DOSCALLS, 212) APIRET DosError(ULONG flags);
ENTRY(DOSCALLS, 231) APIRET DosDevConfig(BYTE* answer, ULONG item);
ENTRY(DOSCALLS, 286) APIRET DosBeep(ULONG frequency, ULONG milliseconds);
// Takes no buffer size because it gives back a pointer, through which the caller may read but not
// write.
ENTRY(DOSCALLS, 227) APIRET DosScanEnv(PCSZ name, PCSZ* value);
ENTRY(MSG, 5) APIRET DosPutMessage(HFILE file, ULONG size, PCSZ message);

ENTRY16(DOSCALLS, 166) APIRET16 Dos16QSysInfo(USHORT index, Far16<void> buffer, USHORT size);
ENTRY16(DOSCALLS, 92) APIRET16 Dos16GetVersion(Far16<USHORT> version);
ENTRY16(DOSCALLS, 49) APIRET16 Dos16GetMachineMode(Far16<BYTE> mode);
ENTRY16(DOSCALLS, 52) APIRET16 Dos16DevConfig(Far16<BYTE> answer, USHORT item, USHORT reserved);
ENTRY16(DOSCALLS, 50) APIRET16 Dos16Beep(USHORT frequency, USHORT milliseconds);
// The shift turns a count of 64 KB steps into a selector distance. Tiled selectors run 7, 15, 23,
// so a step is 8, or 1 << 3.
ENTRY16(DOSCALLS, 41) APIRET16 Dos16GetHugeShift(Far16<USHORT> shift);
ENTRY16(DOSCALLS, 33) APIRET16 Dos16GetDateTime(Far16<DATETIME> now);
ENTRY16(DOSCALLS, 120) APIRET16 Dos16Error(USHORT flags);
ENTRY16(DOSCALLS, 91) APIRET16 Dos16GetEnv(Far16<SEL> environment, Far16<USHORT> commandOffset);
ENTRY16(DOSCALLS, 152)
APIRET16 Dos16ScanEnv(Far16<const char> name, Far16<Far16<const char>> value);
ENTRY16(MSG, 1) APIRET16 Dos16PutMessage(USHORT file, USHORT size, Far16<const char> message);
ENTRY16(VIOCALLS, 19) APIRET16 Vio16WrtTTY(Far16<const char> text, USHORT size, USHORT screen);
