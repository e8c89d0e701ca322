// DosSleep.
#include <sched.h>

#include <cerrno>
#include <ctime>

#include "os2/errors.h"
#include "platform/core/threads.h"

namespace {

constexpr LONGLONG TickMilliseconds = 32;
constexpr LONGLONG NanosecondsPerMillisecond = 1'000'000;
constexpr LONGLONG NanosecondsPerSecond = 1'000'000'000;

} // namespace

APIRET DosSleep(ULONG milliseconds) {
    if (milliseconds == 0) {
        sched_yield();
        return NO_ERROR;
    }
    // Rounds up to whole ticks: 1 to 32 milliseconds give one tick, 33 give two, or 64
    // milliseconds. The sum is 64-bit, so the longest sleep does not overflow.
    const LONGLONG ticks = (milliseconds + TickMilliseconds - 1) / TickMilliseconds;
    timespec end;
    clock_gettime(CLOCK_MONOTONIC, &end);
    const LONGLONG nanoseconds = end.tv_nsec + ticks * TickMilliseconds * NanosecondsPerMillisecond;
    end.tv_sec += nanoseconds / NanosecondsPerSecond;
    end.tv_nsec = nanoseconds % NanosecondsPerSecond;

    const BlockingRegion region;
    // The end is an absolute time, so a sleep that a signal interrupts resumes without growing
    // longer.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &end, nullptr) == EINTR) {
    }
    return NO_ERROR;
}

APIRET16 Dos16Sleep(ULONG milliseconds) {
    return DosSleep(milliseconds);
}
