// The information segments, from which 16-bit programs read the clock and their ids without a call.
#include <unistd.h>

#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/host_threads.h"
#include "platform/core/local_info.h"
#include "platform/core/process.h"
#include "platform/core/tiles.h"

namespace {

constexpr useconds_t TickMicroseconds = 32'000;
// Selectors of neighbouring tiles differ by 1 << 3 = 8, as the low three bits of a selector are
// not part of its index.
constexpr UCHAR HugeShift = 3;

// The results are static because entries accept no pointer to the stack of a thread like the
// clock's.
ULONG SystemValue(ULONG index) {
    // One variable serves all callers without a lock: the segment is filled before the clock
    // thread starts, and from then on only that thread comes here.
    static ULONG value;
    DosQuerySysInfo(index, index, &value, sizeof value);
    return value;
}

void SetClock(GINFOSEG& global) {
    static DATETIME now;
    DosGetDateTime(&now);
    global.time = SystemValue(QSV_TIME_LOW);
    global.msecs = SystemValue(QSV_MS_COUNT);
    global.hour = now.hours;
    global.minutes = now.minutes;
    global.seconds = now.seconds;
    global.hundredths = now.hundredths;
    global.timezone = now.timezone;
    global.day = now.day;
    global.month = now.month;
    global.year = now.year;
    global.weekday = now.weekday;
}

// Never returns, so the segment must stay allocated as long as the process lives. It sleeps first
// because the clock has already been set once.
void* RunClock(void* global) {
    for (;;) {
        usleep(TickMicroseconds);
        SetClock(*static_cast<GINFOSEG*>(global));
    }
}

GINFOSEG* MakeGlobalSegment() {
    auto* const global = static_cast<GINFOSEG*>(AllocateHighMemory(sizeof(GINFOSEG)));
    if (!global)
        return nullptr;
    KeepFromProgram(global);
    // Only access through the selector is read-only; the layer goes on writing through the flat
    // address.
    DescribeTile(AddressOf(global), SegmentKind::ReadOnlyData, PageSize);
    global->cusecTimerInterval = SystemValue(QSV_TIMER_INTERVAL);
    global->uchMajorVersion = SystemValue(QSV_VERSION_MAJOR);
    global->uchMinorVersion = SystemValue(QSV_VERSION_MINOR);
    global->sgMax = global->csgWindowableVioMax = SystemValue(QSV_MAX_TEXT_SESSIONS);
    global->csgPMMax = SystemValue(QSV_MAX_PM_SESSIONS);
    global->cHugeShift = HugeShift;
    global->fProtectModeOnly = TRUE;
    global->pidForeground = SystemValue(QSV_FOREGROUND_PROCESS);
    global->cmsecMinSlice = SystemValue(QSV_MIN_SLICE);
    global->cmsecMaxSlice = SystemValue(QSV_MAX_SLICE);
    global->bootdrive = SystemValue(QSV_BOOT_DRIVE);
    // The last step before the thread starts, so that the first reader finds a set clock and the
    // static results are not shared by two threads.
    SetClock(*global);
    return StartHostThread(RunClock, global) ? global : nullptr;
}

} // namespace

APIRET16 Dos16GetInfoSeg(Far16<SEL> global, Far16<SEL> local) {
    // Made at the first call and kept. A null is kept too, so after a failure each later call
    // returns the same error without another try.
    static const GINFOSEG* const globalSegment = MakeGlobalSegment();
    if (!globalSegment)
        return ERROR_NOT_ENOUGH_MEMORY;
    // One selector for all threads, though each reads its own copy through it: by a descriptor of
    // its own, or by a fault on loading that is served with the thread's copy.
    static const SEL localSegment = HideLocalInfoSegment();
    if (!localSegment)
        return ERROR_NOT_ENOUGH_MEMORY;
    // The second write is tried only if the first succeeds; if the second fails, the global
    // selector is already stored.
    const bool isStored = WriteGuest(global.Flat(), SEL(SelectorOf(AddressOf(globalSegment)))) &&
                          WriteGuest(local.Flat(), localSegment);
    return isStored ? NO_ERROR : ERROR_INVALID_PARAMETER;
}
