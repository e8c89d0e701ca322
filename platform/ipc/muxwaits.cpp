// Muxwait semaphores: waiting for any or all of several events, or of several mutexes.

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/ipc/events.h"
#include "platform/ipc/semaphores.h"
#include "platform/ipc/waiters.h"

using namespace ipc;

namespace {

// A mutex is released without a look at the table, so nothing wakes a muxwait; it tries this often.
constexpr ULONG MutexRetryInterval = 4;

// Null for any kind but an event or a mutex, and for a semaphore that this process does not have
// open.
Object* FindMember(HSEM handle) {
    Object* const event = FindOpen(handle, Kind::Event);
    return event ? event : FindOpen(handle, Kind::Mutex);
}

MuxWait::Member* FindRecord(MuxWait& muxWait, HSEM handle) {
    for (MuxWait::Member& member : muxWait.Members())
        if (member.handle == handle)
            return &member;
    return nullptr;
}

// Keeps the members all events or all mutexes, by holding each new one to the kind of the first;
// DosWaitMuxWaitSem relies on this when it looks at the first alone. A shared muxwait takes shared
// members only. A refusal leaves the list as it was.
APIRET AddMember(Object& object, const SEMRECORD& record) {
    MuxWait& muxWait = object.muxWait;
    const Object* const member = FindMember(record.hsemCur);
    if (!member)
        return ERROR_INVALID_HANDLE;
    if (FindRecord(muxWait, record.hsemCur))
        return ERROR_DUPLICATE_HANDLE;
    if (muxWait.count == MostMuxWaitMembers)
        return ERROR_TOO_MANY_SEMAPHORES;
    // FindObject and not FindOpen, because another process may have added the first member, and
    // this one need not have it open.
    const bool isOtherKind = muxWait.count && !FindObject(muxWait.members[0].handle, member->kind);
    if (isOtherKind || (object.handle & SharedHandleBit && !(member->handle & SharedHandleBit)))
        return ERROR_WRONG_TYPE;
    muxWait.members[muxWait.count].handle = record.hsemCur;
    muxWait.members[muxWait.count].user = record.ulUser;
    muxWait.count = muxWait.count + 1;
    return NO_ERROR;
}

// The wait needs members, and this process needs access to each.
APIRET CheckWait(Object* object) {
    // all_of holds for an empty list, so an open muxwait without members gets past this test and
    // is told apart by its count below.
    if (!object ||
        !std::ranges::all_of(object->muxWait.Members(), FindMember, &MuxWait::Member::handle))
        return ERROR_INVALID_HANDLE;
    return object->muxWait.count ? NO_ERROR : ERROR_EMPTY_MUXWAIT;
}

// Tries the members in the order of the list and stops at the first result other than a timeout,
// be it success or an error, with `user` naming that member. The requests run under the table's
// lock, whose std::mutex is not recursive, so they must not take it again.
APIRET TryAnyMutex(MuxWait& muxWait, ULONG& user) {
    for (const MuxWait::Member& member : muxWait.Members()) {
        const APIRET result = DosRequestMutexSem(member.handle, SEM_IMMEDIATE_RETURN);
        user = member.user;
        if (result != ERROR_TIMEOUT)
            return result;
    }
    return ERROR_TIMEOUT;
}

// Takes all or none. If the third of three members fails, the first two are released and `user`
// holds the third's value; after success it holds the last one's. As nothing taken is kept between
// tries, two threads with overlapping lists cannot each sit on a part and wait for the rest.
APIRET TryAllMutexes(MuxWait& muxWait, ULONG& user) {
    for (ULONG taken = 0; taken < muxWait.count; ++taken) {
        const MuxWait::Member& member = muxWait.members[taken];
        user = member.user;
        if (const APIRET error = DosRequestMutexSem(member.handle, SEM_IMMEDIATE_RETURN)) {
            for (const MuxWait::Member& owned : muxWait.Members().first(taken))
                DosReleaseMutexSem(owned.handle);
            return error;
        }
    }
    return NO_ERROR;
}

// Looks the muxwait up again in each round, since it may have been closed or changed during the
// sleep. The try comes before the look at the time, so a timeout of 0 still gets one attempt.
APIRET WaitForMutexes(TableLock& lock, HMUX handle, ULONG timeout, ULONG& user) {
    for (const Deadline deadline(timeout);;) {
        Object* const object = FindOpen(handle, Kind::MuxWait);
        if (const APIRET error = CheckWait(object))
            return error;
        MuxWait& muxWait = object->muxWait;
        const APIRET result = muxWait.flags & DCMW_WAIT_ALL ? TryAllMutexes(muxWait, user)
                                                            : TryAnyMutex(muxWait, user);
        const ULONG remaining = deadline.Remaining();
        if (result != ERROR_TIMEOUT || remaining == 0)
            return result;
        std::optional<Release> never;
        // With 10 left this sleeps for at most 4, 4 and then 2, trying again after each. The next
        // try decides the wait, so `never` is not read.
        if (!SleepOn(lock, handle, std::min(remaining, MutexRetryInterval), never))
            return ERROR_NOT_ENOUGH_MEMORY;
    }
}

} // namespace

APIRET DosCreateMuxWaitSem(PCSZ name, HMUX* muxWait, ULONG count, const SEMRECORD* records,
                           ULONG flags) {
    // Must precede the copy below, as `copies` has room for just this many records.
    if (count > MostMuxWaitMembers)
        return ERROR_TOO_MANY_SEMAPHORES;
    const ULONG mode = flags & (DCMW_WAIT_ANY | DCMW_WAIT_ALL);
    std::array<SEMRECORD, MostMuxWaitMembers> copies;
    if ((mode != DCMW_WAIT_ANY && mode != DCMW_WAIT_ALL) ||
        !ReadGuest(copies.data(), records, count * sizeof(SEMRECORD)))
        return ERROR_INVALID_PARAMETER;
    return CreateSemaphore(Kind::MuxWait, name, muxWait, flags & ~mode, [&](Object& object) {
        // The shared bit comes from the finished handle and not from the caller's flags, so a
        // query reports what the object really is.
        object.muxWait.flags = mode | (object.handle & SharedHandleBit ? DC_SEM_SHARED : 0);
        for (const SEMRECORD& record : std::span(copies.data(), count))
            if (const APIRET error = AddMember(object, record))
                return error;
        return NO_ERROR;
    });
}

APIRET DosOpenMuxWaitSem(PCSZ name, HMUX* muxWait) {
    return OpenSemaphore(Kind::MuxWait, name, muxWait);
}

APIRET DosCloseMuxWaitSem(HMUX muxWait) {
    return CloseSemaphore(Kind::MuxWait, muxWait);
}

APIRET DosWaitMuxWaitSem(HMUX muxWait, ULONG timeout, ULONG* user) {
    // A refused call takes no semaphore, as far as can be told before the answer is written.
    if (!IsWritable(user))
        return ERROR_INVALID_PARAMETER;
    TableLock lock;
    Object* const object = FindOpen(muxWait, Kind::MuxWait);
    if (const APIRET error = CheckWait(object))
        return error;
    ULONG value = 0;
    // CheckWait has refused an empty list, so there is a first member, and its kind is that of all
    // the others.
    const APIRET result = FindOpen(object->muxWait.members[0].handle, Kind::Mutex)
                              ? WaitForMutexes(lock, muxWait, timeout, value)
                              : WaitForEvents(lock, muxWait, Kind::MuxWait, timeout, value);
    if ((result == NO_ERROR || result == ERROR_SEM_OWNER_DIED) && !WriteGuest(user, value))
        return ERROR_INVALID_PARAMETER;
    return result;
}

APIRET DosAddMuxWaitSem(HMUX muxWait, const SEMRECORD* record) {
    SEMRECORD copy;
    if (!ReadGuest(record, copy))
        return ERROR_INVALID_PARAMETER;
    const TableLock lock;
    Object* const object = FindOpen(muxWait, Kind::MuxWait);
    if (!object)
        return ERROR_INVALID_HANDLE;
    // Waiters are roused even if the record is then refused. The lock is held to the end, so one
    // that comes back through TableLock::SleepWhileEqual finds the list as this call leaves it.
    RouseWaiters(muxWait);
    return AddMember(*object, copy);
}

APIRET DosDeleteMuxWaitSem(HMUX muxWait, HSEM member) {
    const TableLock lock;
    Object* const object = FindOpen(muxWait, Kind::MuxWait);
    if (object && object->muxWait.count == 0)
        return ERROR_EMPTY_MUXWAIT;
    // Compares handles alone, so a member can be deleted by a process that does not have it open.
    MuxWait::Member* record = object ? FindRecord(object->muxWait, member) : nullptr;
    if (!record)
        return ERROR_INVALID_HANDLE;
    // Closes the gap and keeps the order in which members are tried. Deleting the second of four
    // moves the third and fourth down by one, and the old fourth slot falls outside the count.
    for (; record != &object->muxWait.Members().back(); ++record)
        record[0] = record[1];
    object->muxWait.count = object->muxWait.count - 1;
    RouseWaiters(muxWait);
    return NO_ERROR;
}

// `count` brings in the room in `records` and takes back the number of members, even when the room
// is too small. With room for 2 and 5 members, the caller gets 5 and ERROR_PARAM_TOO_SMALL, and
// neither records nor flags are written.
APIRET DosQueryMuxWaitSem(HMUX muxWait, ULONG* count, SEMRECORD* records, ULONG* flags) {
    ULONG room = 0;
    if (!ReadGuest(count, room))
        return ERROR_INVALID_PARAMETER;
    // Collected under the lock but written to the caller after it is released, since access to
    // guest memory may need the lock itself.
    std::vector<SEMRECORD> members;
    ULONG mode;
    {
        const TableLock lock;
        Object* const object = FindOpen(muxWait, Kind::MuxWait);
        if (!object)
            return ERROR_INVALID_HANDLE;
        for (const MuxWait::Member& member : object->muxWait.Members())
            members.push_back({member.handle, member.user});
        mode = object->muxWait.flags;
    }
    if (!WriteGuest(count, ULONG(members.size())))
        return ERROR_INVALID_PARAMETER;
    if (room < members.size())
        return ERROR_PARAM_TOO_SMALL;
    return WriteGuest(records, members.data(), members.size() * sizeof(SEMRECORD)) &&
                   WriteGuest(flags, mode)
               ? NO_ERROR
               : ERROR_INVALID_PARAMETER;
}
