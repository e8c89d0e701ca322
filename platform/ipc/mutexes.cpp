// A mutex is one word that names its owner. Taking and releasing it are one atomic instruction
// each, so it has an owner or none whenever a process dies, and only contention involves the host.
//
// A free mutex goes to whoever comes first, which is fast, but on a loaded host that is always the
// thread that has just released it. OS/2 starves nobody, so one who has waited long becomes its
// heir.

#include "platform/ipc/mutexes.h"

#include <algorithm>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process_table.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/semaphores.h"

namespace ipc {

namespace {

constexpr ULONG Unowned = 0;
constexpr ULONG MayHaveSleepers = 0x80000000;
constexpr ULONG OwnerDied = 0x40000000; // for good: what the mutex guarded may be half changed
constexpr ULONG MostRequests = 0xFFFF;

// Nobody is told when a process is killed, be it the owner or a sleeper that was just woken to take
// its turn. So sleepers look for themselves this often, in milliseconds.
constexpr ULONG WatchInterval = 50;

// After how long a sleeper claims the next turn, and for how long a free mutex is kept for it. It
// may have been suspended or killed since.
constexpr ULONG LongWait = 10;
constexpr ULONG HeirsGrace = 200;

constexpr ThreadName OwnerIn(ULONG state) {
    return ThreadName(state & ~(MayHaveSleepers | OwnerDied));
}

// False for an owner that died, whose thread id may have passed to another.
constexpr bool IsOwner(ULONG state, ThreadName thread) {
    return (state & ~MayHaveSleepers) == ULONG(thread);
}

ULONG Requests(const Mutex& mutex) {
    return mutex.requests.load(std::memory_order_relaxed);
}

void SetRequests(Mutex& mutex, ULONG count) {
    mutex.requests.store(count, std::memory_order_relaxed);
}

bool TryToTake(Mutex& mutex, ULONG newState) {
    ULONG expected = Unowned;
    if (!mutex.state.compare_exchange_strong(expected, newState))
        return false;
    SetRequests(mutex, 1);
    return true;
}

void Disinherit(Mutex& mutex, ThreadName heir) {
    if (mutex.heir.compare_exchange_strong(heir, ThreadName::Nobody))
        WakeSleepers(&mutex.heir);
}

void StandBack(Mutex& mutex, ThreadName heir, ULONG timeout) {
    const Deadline grace(HeirsGrace);
    SleepWhileEqual(&mutex.heir, ULONG(heir), std::min(timeout, grace.Remaining() + 1));
    if (grace.Remaining() == 0 && mutex.state == Unowned)
        Disinherit(mutex, heir);
}

// Another thread may close the handle while this one sleeps.
APIRET AwaitTurn(HMTX handle, Mutex& mutex, ThreadName self, ULONG timeout) {
    for (const Deadline deadline(timeout), longWait(LongWait); FindOpen(handle, Kind::Mutex);) {
        if (HasOwnerDied(mutex))
            return ERROR_SEM_OWNER_DIED;
        const ULONG remaining = deadline.Remaining();
        ThreadName heir = mutex.heir;
        if (heir != ThreadName::Nobody && heir != self && remaining != 0) {
            StandBack(mutex, heir, remaining);
            continue;
        }
        if (TryToTake(mutex, ULONG(self) | MayHaveSleepers))
            return NO_ERROR;
        ULONG state = mutex.state;
        if (state == Unowned || state & OwnerDied ||
            !mutex.state.compare_exchange_strong(state, state | MayHaveSleepers))
            continue;
        if (remaining == 0)
            return ERROR_TIMEOUT;
        if (longWait.Remaining() == 0)
            mutex.heir.compare_exchange_strong(heir, self);
        SleepWhileEqual(&mutex.state, state | MayHaveSleepers, std::min(remaining, WatchInterval));
    }
    return ERROR_INVALID_HANDLE;
}

[[gnu::noinline]] APIRET RequestOwned(HMTX handle, Mutex& mutex, ULONG timeout) {
    const ThreadName self = CurrentThreadName();
    if (IsOwner(mutex.state, self)) {
        if (Requests(mutex) == MostRequests)
            return ERROR_TOO_MANY_SEM_REQUESTS;
        SetRequests(mutex, Requests(mutex) + 1);
        return NO_ERROR;
    }
    const APIRET result = AwaitTurn(handle, mutex, self, timeout);
    if (result != ERROR_INVALID_HANDLE)
        Disinherit(mutex, self);
    return result;
}

[[gnu::noinline]] void WakeNext(Mutex& mutex) {
    if (mutex.heir == ThreadName::Nobody)
        WakeSleepers(&mutex.state, 1);
    else
        WakeSleepers(&mutex.state);
}

} // namespace

// A thread that is gone cannot release the mutex, so the owner seen here is still the owner.
void LeaveMutex(Mutex& mutex, ThreadName thread) {
    Disinherit(mutex, thread);
    if (!IsOwner(mutex.state, thread))
        return;
    mutex.state |= OwnerDied;
    WakeSleepers(&mutex.state);
}

void LeaveMutex(Mutex& mutex, PID process) {
    if (const ThreadName owner = OwnerIn(mutex.state); ProcessOf(owner) == process)
        LeaveMutex(mutex, owner);
}

bool HasOwnerDied(Mutex& mutex) {
    const PID owner = ProcessOf(OwnerIn(mutex.state));
    if (owner && owner != CurrentProcessId() && !IsProcessAlive(owner))
        LeaveMutex(mutex, owner);
    return mutex.state & OwnerDied;
}

bool IsOwnedByThisProcess(const Mutex& mutex) {
    const ULONG state = mutex.state;
    return !(state & OwnerDied) && ProcessOf(OwnerIn(state)) == CurrentProcessId();
}

} // namespace ipc

using namespace ipc;

APIRET DosCreateMutexSem(PCSZ name, HMTX* mutex, ULONG flags, BOOL32 owned) {
    return CreateSemaphore(Kind::Mutex, name, mutex, flags, [&](Object& object) {
        if (owned)
            TryToTake(object.mutex, ULONG(CurrentThreadName()));
        return NO_ERROR;
    });
}

APIRET DosOpenMutexSem(PCSZ name, HMTX* mutex) {
    return OpenSemaphore(Kind::Mutex, name, mutex);
}

APIRET DosCloseMutexSem(HMTX mutex) {
    return CloseSemaphore(Kind::Mutex, mutex);
}

APIRET DosRequestMutexSem(HMTX handle, ULONG timeout) {
    Object* const object = FindOpen(handle, Kind::Mutex);
    if (!object)
        return ERROR_INVALID_HANDLE;
    if (object->mutex.heir == ThreadName::Nobody &&
        TryToTake(object->mutex, ULONG(CurrentThreadName()))) [[likely]]
        return NO_ERROR;
    return RequestOwned(handle, object->mutex, timeout);
}

APIRET DosReleaseMutexSem(HMTX handle) {
    Object* const object = FindOpen(handle, Kind::Mutex);
    if (!object)
        return ERROR_INVALID_HANDLE;
    Mutex& mutex = object->mutex;
    if (!IsOwner(mutex.state, CurrentThreadName()))
        return ERROR_NOT_OWNER;
    if (Requests(mutex) > 1)
        SetRequests(mutex, Requests(mutex) - 1);
    else if (mutex.state.exchange(Unowned) & MayHaveSleepers) [[unlikely]]
        WakeNext(mutex);
    return NO_ERROR;
}

APIRET DosQueryMutexSem(HMTX handle, PID* process, TID* thread, ULONG* count) {
    Object* const object = FindOpen(handle, Kind::Mutex);
    if (!object)
        return ERROR_INVALID_HANDLE;
    const ThreadName owner = OwnerIn(object->mutex.state);
    const ULONG requests = owner == ThreadName::Nobody ? 0 : Requests(object->mutex);
    if (!WriteGuest(process, PID(ProcessOf(owner))) || !WriteGuest(thread, TID(ThreadOf(owner))) ||
        !WriteGuest(count, requests))
        return ERROR_INVALID_PARAMETER;
    return HasOwnerDied(object->mutex) ? ERROR_SEM_OWNER_DIED : NO_ERROR;
}
