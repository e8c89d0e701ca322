// The date and the time of day.
#include <ctime>

#include "os2/system.h"
#include "platform/core/guest_memory.h"
#include "platform/system/results.h"

namespace {

constexpr int SecondsPerMinute = 60;
constexpr long NanosecondsPerHundredth = 10'000'000;
constexpr int HostYearBase = 1900;

// The host counts months from 0 and years from 1900, so 0 and 125 become month 1 and year 2025.
// The time zone is in minutes west of UTC, hence the minus sign: 3600 seconds east gives -60, and
// -18000 gives 300.
DATETIME LocalTime(time_t time) {
    tm local{};
    localtime_r(&time, &local);
    return {.hours = UCHAR(local.tm_hour),
            .minutes = UCHAR(local.tm_min),
            .seconds = UCHAR(local.tm_sec),
            .hundredths = 0,
            .day = UCHAR(local.tm_mday),
            .month = UCHAR(local.tm_mon + 1),
            .year = USHORT(local.tm_year + HostYearBase),
            .timezone = SHORT(-local.tm_gmtoff / SecondsPerMinute),
            .weekday = UCHAR(local.tm_wday)};
}

} // namespace

// Programs call this for time stamps, so the calendar is worked out only once a second.
APIRET DosGetDateTime(DATETIME* now) {
    // Each thread has its own pair, so no lock is needed.
    thread_local time_t knownSecond = -1;
    thread_local DATETIME known;
    timespec clock;
    clock_gettime(CLOCK_REALTIME, &clock);
    if (clock.tv_sec != knownSecond) {
        known = LocalTime(clock.tv_sec);
        knownSecond = clock.tv_sec;
    }
    // The hundredths go into a copy, since they change within the second that the cache stands
    // for: 256,000,000 nanoseconds give 25.
    DATETIME answer = known;
    answer.hundredths = clock.tv_nsec / NanosecondsPerHundredth;
    return WriteGuest(now, answer) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16GetDateTime(Far16<DATETIME> now) {
    return DosGetDateTime(now.Flat());
}
