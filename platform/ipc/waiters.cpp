#include "platform/ipc/waiters.h"

#include <algorithm>

#include "platform/ipc/futex.h"
#include "platform/ipc/objects.h"

namespace ipc {

bool SleepOn(TableLock& lock, LHANDLE object, ULONG timeout, std::optional<Release>& release) {
    Waiter* const waiter = table->waiters.Allocate();
    if (!waiter)
        return false;
    waiter->thread = CurrentThreadName();
    waiter->object = object;
    lock.SleepWhileEqual(&waiter->isWoken, FALSE, timeout);
    if (waiter->event != NULLHANDLE)
        release = {waiter->user, waiter->event, waiter->post};
    table->waiters.Free(*waiter);
    Commit();
    return true;
}

// The thread is woken before the change is committed, or a death in between would leave it asleep.
// It believes only what it reads under the lock.
void ReleaseWaiter(Waiter& waiter, const Release& release) {
    waiter.user = release.user;
    waiter.event = release.event;
    waiter.post = release.post;
    waiter.isWoken = TRUE;
    WakeSleepers(&waiter.isWoken);
}

void RouseWaiters(LHANDLE object) {
    for (Waiter& waiter : Sleepers())
        if (waiter.object == object)
            ReleaseWaiter(waiter, {});
}

bool IsAwaitedByThisProcess(const Object& object) {
    return std::ranges::any_of(Sleepers(), [&](const Waiter& waiter) {
        return waiter.object == object.handle && ProcessOf(waiter.thread) == CurrentProcessId();
    });
}

void ForgetWaiters(const std::function<bool(ThreadName)>& isGone) {
    for (Waiter& waiter : table->waiters.All()) {
        if (isGone(waiter.thread)) {
            table->waiters.Free(waiter);
            Commit();
        }
    }
}

} // namespace ipc
