// Timers that post an event semaphore, or clear a 16-bit one, once or at each interval. A host
// thread of the layer's own, which takes no signals, waits for the next that is due.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "os2/errors.h"
#include "os2/semaphores.h"
#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/host_signals.h"
#include "platform/ipc/ram_semaphores.h"
#include "platform/ipc/system_semaphores.h"

namespace {

using Clock = std::chrono::steady_clock;

// OS/2 has a limit too, and tells when it is reached.
constexpr size_t MostTimers = 256;

struct Timer {
    HTIMER handle;
    Clock::time_point due;
    std::chrono::milliseconds interval; // none for a timer that goes off once
    bool is16Bit;
    ULONG semaphore; // an HEV, or the bits of an HSEM16
};

struct Timers {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Timer> list;
    HTIMER last = 0;
    bool isWatched = false;
};

Timers& AllTimers() {
    static auto& timers = *new Timers; // in use until the very end
    return timers;
}

void GoOff(const Timer& timer) {
    if (timer.is16Bit)
        Dos16SemClear(HSEM16::FromBits(timer.semaphore));
    else
        DosPostEventSem(timer.semaphore);
}

// A periodic timer that fell behind goes off once for all that it missed.
void Watch() {
    TakeCopyFaults(); // a 16-bit semaphore lies in the program's memory
    Timers& timers = AllTimers();
    std::unique_lock lock(timers.mutex);
    for (;;) {
        const auto next = std::ranges::min_element(timers.list, {}, &Timer::due);
        if (next == timers.list.end()) {
            timers.changed.wait(lock);
            continue;
        }
        const auto now = Clock::now();
        if (now < next->due) {
            timers.changed.wait_until(lock, next->due);
            continue;
        }
        const Timer due = *next;
        if (due.interval.count() == 0)
            timers.list.erase(next);
        else
            while (next->due <= now)
                next->due += due.interval;
        lock.unlock();
        GoOff(due);
        lock.lock();
    }
}

bool IsEventSemaphore(HEV event) {
    ULONG count;
    return DosQueryEventSem(event, &count) == NO_ERROR;
}

bool IsSemaphore16(HSEM16 semaphore) {
    if (ipc::IsRamSemaphore(semaphore))
        return IsWritable(semaphore.Flat());
    const ipc::TableLock lock;
    return ipc::FindOpenSemaphore16(semaphore) != nullptr;
}

template <class Handle>
APIRET Start(ULONG milliseconds, ULONG semaphore, Handle* handle, bool isPeriodic, bool is16Bit) {
    // A refused call starts no timer, as far as can be told before the answer is written.
    if (!IsWritable(handle))
        return ERROR_INVALID_PARAMETER;
    if (!(is16Bit ? IsSemaphore16(HSEM16::FromBits(semaphore)) : IsEventSemaphore(semaphore)))
        return ERROR_TS_SEMHANDLE;
    // Even a timer of no interval lets its thread wait.
    const std::chrono::milliseconds interval(std::max<ULONG>(milliseconds, isPeriodic));
    Timers& timers = AllTimers();
    const std::lock_guard lock(timers.mutex);
    if (timers.list.size() == MostTimers)
        return ERROR_TS_NOTIMER;
    // Numbers that both forms can hold.
    const auto isTaken = [&](HTIMER handle) {
        return handle == 0 ||
               std::ranges::find(timers.list, handle, &Timer::handle) != timers.list.end();
    };
    do
        timers.last = USHORT(timers.last + 1);
    while (isTaken(timers.last));
    timers.list.push_back({timers.last, Clock::now() + interval,
                           isPeriodic ? interval : std::chrono::milliseconds(0), is16Bit,
                           semaphore});
    if (!WriteGuest(handle, Handle(timers.last))) {
        timers.list.pop_back();
        return ERROR_INVALID_PARAMETER;
    }
    if (!std::exchange(timers.isWatched, true))
        std::thread(Watch).detach();
    timers.changed.notify_one();
    return NO_ERROR;
}

APIRET Stop(HTIMER handle, bool is16Bit) {
    Timers& timers = AllTimers();
    const std::lock_guard lock(timers.mutex);
    const auto timer = std::ranges::find(timers.list, handle, &Timer::handle);
    if (timer == timers.list.end() || timer->is16Bit != is16Bit)
        return ERROR_TS_HANDLE;
    timers.list.erase(timer);
    timers.changed.notify_one();
    return NO_ERROR;
}

} // namespace

APIRET DosAsyncTimer(ULONG milliseconds, LHANDLE event, HTIMER* timer) {
    return Start(milliseconds, event, timer, false, false);
}

APIRET DosStartTimer(ULONG milliseconds, LHANDLE event, HTIMER* timer) {
    return Start(milliseconds, event, timer, true, false);
}

APIRET DosStopTimer(HTIMER timer) {
    return Stop(timer, false);
}

APIRET16 Dos16TimerAsync(ULONG milliseconds, Far16<ULONG> semaphore, Far16<USHORT> timer) {
    return Start(milliseconds, semaphore.Bits(), timer.Flat(), false, true);
}

APIRET16 Dos16TimerStart(ULONG milliseconds, Far16<ULONG> semaphore, Far16<USHORT> timer) {
    return Start(milliseconds, semaphore.Bits(), timer.Flat(), true, true);
}

APIRET16 Dos16TimerStop(USHORT timer) {
    return Stop(timer, true);
}
