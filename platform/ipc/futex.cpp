/*
 * Wraps the host's futex and a millisecond clock for waits with a limit: a waiter makes one
 * Deadline, then sleeps for at most Remaining() on each turn of its loop.
 */
#include "platform/ipc/futex.h"

#include <linux/futex.h>
#include <linux/time_types.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "os2/semaphores.h"
#include "platform/core/threads.h"

namespace ipc {

LONGLONG Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The clock counts whole milliseconds; one more keeps a wait from ending early.
Deadline::Deadline(ULONG timeout)
    : end(timeout == SEM_INDEFINITE_WAIT    ? Never
          : timeout == SEM_IMMEDIATE_RETURN ? 0
                                            : Now() + timeout + 1) {}

ULONG Deadline::Remaining() const {
    if (end == Never)
        return SEM_INDEFINITE_WAIT;
    // A passed deadline gives 0. The upper bound keeps a long finite wait from reading as an
    // endless one.
    return ULONG(std::clamp<LONGLONG>(end - Now(), 0, SEM_INDEFINITE_WAIT - 1));
}

void SleepWhileEqual(const void* word, ULONG value, ULONG timeout) {
    // 1500 ms become 1 s and 500,000,000 ns.
    const __kernel_old_timespec limit{long(timeout / 1000), long(timeout % 1000 * 1'000'000)};
    const BlockingRegion blocking;
    // Not marked private, so other processes can wake it.
    syscall(SYS_futex, word, FUTEX_WAIT, value, timeout == SEM_INDEFINITE_WAIT ? nullptr : &limit);
}

void WakeSleepers(const void* word, int count) {
    syscall(SYS_futex, word, FUTEX_WAKE, count);
}

} // namespace ipc
