// Threads asleep on an object. All of this needs the table's lock.
//
// Whoever ends a wait says so in the waiter's record. What happens to the object afterwards, before
// the thread gets to run, can therefore not take the release back.
#pragma once

#include <functional>
#include <optional>

#include "platform/ipc/object_table.h"

namespace ipc {

// Sleeps once, for `timeout` at most; `release` stays empty when nobody ended the wait. The object
// may be gone afterwards. False when the table is full.
[[nodiscard]] bool SleepOn(TableLock& lock, LHANDLE object, ULONG timeout,
                           std::optional<Release>& release);

// Those that no event has released yet. One that was only roused must not miss a pulse.
inline auto Sleepers() {
    return table->waiters.All() |
           std::views::filter([](const Waiter& waiter) { return waiter.event == NULLHANDLE; });
}

void ReleaseWaiter(Waiter& waiter, const Release& release);

// Makes them look at the object again.
void RouseWaiters(LHANDLE object);

bool IsAwaitedByThisProcess(const Object& object);

// For threads that will never wake up. Commits.
void ForgetWaiters(const std::function<bool(ThreadName)>& isGone);

} // namespace ipc
