// What the system says about itself.
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "os2/system.h"
#include "platform/core/process.h"
#include "platform/core/process_table.h"
#include "platform/core/tiles.h"
#include "platform/files/drives.h"
#include "platform/system/results.h"

namespace {

// Version 2.45 is reported as 20 and 45.
struct Version {
    ULONG major;
    ULONG minor;
};

constexpr Version DefaultVersion{20, 45};
constexpr ULONG SessionsOfEachKind = 16;
constexpr ULONG TimeSliceMilliseconds = 32;
constexpr ULONG TickInTenthsOfMilliseconds = 310;
constexpr BYTE ProtectedMode = 1;

// Reads one digit, a point and one or two digits, each digit of the major number and the first of
// the minor counting ten. "2.45" gives 20 and 45, "2.4" gives 20 and 40. Unset or empty means the
// default; anything else ends the process rather than run it under a version nobody asked for.
Version ReadVersion() {
    const char* const text = getenv("OS2RUN_VERSION");
    if (!text || !*text)
        return DefaultVersion;
    // The arrays hold the one or two digits that the format allows, and the terminating zero.
    char major[2], minor[3], excess;
    // The result must be exactly 2. "2.455" also fills `excess` and gives 3, while "12.1" stops at
    // the missing point and gives 1.
    if (sscanf(text, "%1[0-9].%2[0-9]%c", major, minor, &excess) != 2)
        AbandonProcess("OS2RUN_VERSION is \"%s\", not a version such as 2.45", text);
    const auto tenfold = [](char digit) { return ULONG(digit - '0') * 10; };
    // With a single minor digit, minor[1] is the terminating zero and adds nothing.
    return {tenfold(major[0]), tenfold(minor[0]) + (minor[1] ? minor[1] - '0' : 0)};
}

Version SystemVersion() {
    // The variable is read on the first request, and its value then holds for the life of the
    // process. A malformed one therefore goes unnoticed until a program asks for the version.
    static const Version version = ReadVersion();
    return version;
}

// The steady clock does not jump when the date is set, and on Linux it counts from boot. In 32
// bits the count starts again from 0 after about 49.7 days.
ULONG MillisecondsSinceBoot() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// OS/2's clock runs in local time.
LONGLONG LocalSecondsSince1970() {
    // The offset is added to the count itself, so one hour east of UTC the result is 3600 larger
    // than the host's time.
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

ULONG SystemValue(ULONG index) {
    switch (index) {
    case QSV_MAX_PATH_LENGTH:
        return CCHMAXPATH;
    case QSV_MAX_COMP_LENGTH:
        return CCHMAXPATHCOMP - 1;
    case QSV_MAX_TEXT_SESSIONS:
    case QSV_MAX_PM_SESSIONS:
        return SessionsOfEachKind;
    case QSV_BOOT_DRIVE:
        return DriveNumber(BootDrive);
    case QSV_MIN_SLICE:
    case QSV_MAX_SLICE:
        return TimeSliceMilliseconds;
    case QSV_TIMER_INTERVAL:
        return TickInTenthsOfMilliseconds;
    case QSV_PAGE_SIZE:
        return PageSize;
    case QSV_VERSION_MAJOR:
        return SystemVersion().major;
    case QSV_VERSION_MINOR:
        return SystemVersion().minor;
    case QSV_MS_COUNT:
        return MillisecondsSinceBoot();
    case QSV_TIME_LOW:
        // The conversion to ULONG keeps the low half; the next case shifts the high half down.
        return LocalSecondsSince1970();
    case QSV_TIME_HIGH:
        return LocalSecondsSince1970() >> 32;
    case QSV_TOTPHYSMEM:
    // Available memory is given as the same fixed figure as the total, whatever is in use.
    case QSV_TOTAVAILMEM:
        return TiledLimit;
    case QSV_MAXPRMEM:
        return SharedArenaStart - PrivateArenaStart;
    case QSV_MAXSHMEM:
        return SharedArenaEnd - SharedArenaStart;
    case QSV_VIRTUALADDRESSLIMIT:
        return TiledLimit >> 20; // in megabytes
    case QSV_FOREGROUND_PROCESS:
        return CurrentProcessId();
    case QSV_NUMPROCESSORS:
        return sysconf(_SC_NPROCESSORS_ONLN);
    case QSV_MAXPROCESSES:
        return HighestProcessId;
    default: // counts and sizes of things that this system does not have
        return 0;
    }
}

} // namespace

APIRET DosQuerySysInfo(ULONG first, ULONG last, PVOID buffer, ULONG size) {
    // Indexes start at 1 and the range includes both ends. The check against QSV_MAX also bounds
    // the loop below.
    if (first == 0 || first > last || last > QSV_MAX)
        return ERROR_INVALID_PARAMETER;
    std::string values;
    for (ULONG index = first; index <= last; ++index)
        values += BytesOf(SystemValue(index));
    // What fits is stored before the overflow is reported. Three values take 12 bytes; with a
    // buffer of 8 the program gets the first two and ERROR_BUFFER_OVERFLOW.
    if (const APIRET error = StoreBytes(values.substr(0, size), buffer, size))
        return error;
    return values.size() > size ? ERROR_BUFFER_OVERFLOW : NO_ERROR;
}

// C runtimes ask this whether there is a coprocessor. There is nothing else: no printer, no port.
APIRET DosDevConfig(BYTE* answer, ULONG item) {
    if (item > DEVINFO_ADAPTER)
        return ERROR_INVALID_PARAMETER;
    return StoreValue(BYTE(item == DEVINFO_COPROCESSOR), answer);
}

// There are no pop-ups to switch off.
APIRET DosError(ULONG flags) {
    // A bit outside the two known flags is refused; 0 and combinations of the two are accepted and
    // change nothing.
    return flags & ~(FERR_ENABLEHARDERR | FERR_DISABLEEXCEPTION) ? ERROR_INVALID_PARAMETER
                                                                 : NO_ERROR;
}

APIRET16 Dos16QSysInfo(USHORT index, Far16<void> buffer, USHORT size) {
    if (index != 0) // the longest path is all that it tells
        return ERROR_INVALID_PARAMETER;
    return StoreBytes(BytesOf(USHORT(CCHMAXPATH)), buffer.Flat(), size);
}

APIRET16 Dos16GetVersion(Far16<USHORT> version) {
    // The major number is the high byte: 20 and 45 give 0x142D. Both parts stay below 100, so
    // neither spills into the other.
    return StoreValue(USHORT(SystemVersion().major << 8 | SystemVersion().minor), version.Flat());
}

APIRET16 Dos16GetMachineMode(Far16<BYTE> mode) {
    return StoreValue(ProtectedMode, mode.Flat());
}

APIRET16 Dos16GetHugeShift(Far16<USHORT> shift) {
    // A program adds 1 shifted left by this count to a selector to reach the next tile. The count
    // comes from the distance between the selectors of neighbouring tiles, which must be a power
    // of two: a step of 8 gives 3.
    constexpr unsigned SelectorStep = SelectorOf(TileSize) - SelectorOf(0);
    return StoreValue(USHORT(std::countr_zero(SelectorStep)), shift.Flat());
}

APIRET16 Dos16DevConfig(Far16<BYTE> answer, USHORT item, USHORT) {
    return DosDevConfig(answer.Flat(), item);
}

APIRET16 Dos16Error(USHORT flags) {
    return DosError(flags);
}
