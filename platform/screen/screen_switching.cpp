// VIOCALLS for programs that save and restore their own screen when the user switches sessions.
// The terminal is never switched away from, so a thread that waits for that waits until another
// thread of its process undoes the wait, which is how such a program lets that thread go.
#include <atomic>
#include <mutex>

#include "os2/errors.h"
#include "os2/process.h"
#include "os2/semaphores.h"
#include "os2/video.h"
#include "platform/core/address_space.h"
#include "platform/core/thread_control.h"
#include "platform/core/threads.h"
#include "platform/ipc/futex.h"

namespace {

// One thread of the process at a time waits for each kind of notice. An undo takes it out of the
// slot and counts a release, which is what the thread sleeps on.
struct Waiter {
    TID thread = 0;
    std::atomic<ULONG> releases = 0;
};

std::mutex lock;
Waiter savRedraw, modes;

// A thread that is killed, or that ends with its process, while it waits.
void ForgetEndedWaiter(TID id) {
    const std::lock_guard locked(lock);
    for (Waiter* waiter : {&savRedraw, &modes})
        if (waiter->thread == id)
            waiter->thread = 0;
}

APIRET16 Wait(Waiter& waiter, Far16<USHORT> notification, USHORT reserved) {
    if (reserved != 0 || !IsWritable(notification.Flat()))
        return ERROR_VIO_INVALID_PARMS;
    [[maybe_unused]] static const bool isHooked = (AtThreadEnd(ForgetEndedWaiter), true);
    ULONG seen = 0;
    {
        const std::lock_guard locked(lock);
        if (waiter.thread != 0)
            return ERROR_VIO_FUNCTION_OWNED;
        waiter.thread = CurrentThreadId();
        seen = waiter.releases;
    }
    while (waiter.releases == seen && !CurrentThread->isKilled) {
        const BlockingRegion blocking;
        ipc::SleepWhileEqual(&waiter.releases, seen, SEM_INDEFINITE_WAIT);
    }
    return ERROR_VIO_RETURN; // a thread that was killed ends on its way out instead
}

// The owner indicator says whether the process keeps the right to wait. No other process shares
// the notices of this screen, so there is nobody to give that right to.
APIRET16 Undo(Waiter& waiter, USHORT owner, USHORT kill, USHORT reserved, APIRET16 noThread) {
    if (owner > 1 || kill > 1 || reserved != 0)
        return ERROR_VIO_INVALID_PARMS;
    TID thread = 0;
    {
        const std::lock_guard locked(lock);
        thread = waiter.thread;
        if (thread == 0)
            return noThread;
        waiter.thread = 0;
    }
    // Killed as DosKillThread does it, the thread gives its handlers their notice. That refuses
    // the first thread, whose end would be the process's, so that one only gets the error.
    if (kill)
        DosKillThread(thread);
    ++waiter.releases;
    ipc::WakeSleepers(&waiter.releases);
    return NO_ERROR;
}

} // namespace

APIRET16 Vio16SavRedrawWait(USHORT which, Far16<USHORT> notification, USHORT reserved) {
    return which > 1 ? ERROR_VIO_INVALID_PARMS : Wait(savRedraw, notification, reserved);
}

APIRET16 Vio16SavRedrawUndo(USHORT owner, USHORT kill, USHORT reserved) {
    return Undo(savRedraw, owner, kill, reserved, ERROR_VIO_NO_SAVE_RESTORE_THD);
}

APIRET16 Vio16ModeWait(USHORT which, Far16<USHORT> notification, USHORT reserved) {
    return which != 0 ? ERROR_VIO_INVALID_PARMS : Wait(modes, notification, reserved);
}

APIRET16 Vio16ModeUndo(USHORT owner, USHORT kill, USHORT reserved) {
    return Undo(modes, owner, kill, reserved, ERROR_VIO_NO_MODE_THREAD);
}
