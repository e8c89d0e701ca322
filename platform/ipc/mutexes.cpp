// A mutex is one word that names its owner. Taking and releasing it are one atomic instruction
// each, so it has an owner or none whenever a process dies, and only contention involves the host.

#include "platform/ipc/mutexes.h"

#include <algorithm>

#include "platform/core/address_space.h"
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

[[gnu::noinline]] APIRET RequestOwned(HMTX handle, Mutex& mutex, ULONG timeout) {
    const ThreadName self = CurrentThreadName();
    if (IsOwner(mutex.state, self)) {
        if (Requests(mutex) == MostRequests)
            return ERROR_TOO_MANY_SEM_REQUESTS;
        SetRequests(mutex, Requests(mutex) + 1);
        return NO_ERROR;
    }

    // Another thread may close the handle while this one sleeps.
    for (const Deadline deadline(timeout); FindOpen(handle, Kind::Mutex);) {
        if (TryToTake(mutex, ULONG(self) | MayHaveSleepers))
            return NO_ERROR;
        if (HasOwnerDied(mutex))
            return ERROR_SEM_OWNER_DIED;
        ULONG state = mutex.state;
        if (state == Unowned || state & OwnerDied ||
            !mutex.state.compare_exchange_strong(state, state | MayHaveSleepers))
            continue;
        const ULONG remaining = deadline.Remaining();
        if (remaining == 0)
            return ERROR_TIMEOUT;
        SleepWhileEqual(&mutex.state, state | MayHaveSleepers, std::min(remaining, WatchInterval));
    }
    return ERROR_INVALID_HANDLE;
}

} // namespace

// A thread that is gone cannot release the mutex, so the owner seen here is still the owner.
void LeaveMutex(Mutex& mutex, ThreadName thread) {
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
    if (TryToTake(object->mutex, ULONG(CurrentThreadName()))) [[likely]]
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
        WakeSleepers(&mutex.state, 1);
    return NO_ERROR;
}

APIRET DosQueryMutexSem(HMTX handle, PID* process, TID* thread, ULONG* count) {
    if (!IsWritable(process) || !IsWritable(thread) || !IsWritable(count))
        return ERROR_INVALID_PARAMETER;
    Object* const object = FindOpen(handle, Kind::Mutex);
    if (!object)
        return ERROR_INVALID_HANDLE;
    const ThreadName owner = OwnerIn(object->mutex.state);
    *process = ProcessOf(owner);
    *thread = ThreadOf(owner);
    *count = owner == ThreadName::Nobody ? 0 : Requests(object->mutex);
    return HasOwnerDied(object->mutex) ? ERROR_SEM_OWNER_DIED : NO_ERROR;
}
