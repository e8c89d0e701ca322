// OS/2 programs pulse an event: they post it and reset it at once, to release each waiting thread
// one time. That works there because the poster keeps the processor. Here a released thread can do
// its work and be back before the reset, to hear an echo of the post that it has already answered.
// Such a thread is held back until the poster has had ample time to reset the event.

#include "platform/ipc/events.h"

#include <algorithm>
#include <map>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process_table.h"
#include "platform/ipc/semaphores.h"
#include "platform/ipc/waiters.h"

namespace ipc {

namespace {

constexpr ULONG MostPosts = 0xFFFF;
constexpr ULONG LongestPulse = 500; // milliseconds

// By the number of the event, the last post that released this thread.
thread_local std::map<ULONG, ULONG> answeredPosts;

// Calls `visit` with each posted event that would end a wait on `target`, until it returns true.
// When all members are wanted, that is the one posted last.
std::optional<Release> FindRelease(Object& target, auto visit) {
    const auto releaseBy = [](const Object& event, ULONG user) {
        return Release{user, event.handle, event.event.lastPost};
    };
    if (target.kind == Kind::Event) {
        const Release release = releaseBy(target, 0);
        return target.event.postCount && visit(release) ? std::optional(release) : std::nullopt;
    }

    const bool wantsAll = target.muxWait.flags & DCMW_WAIT_ALL;
    std::optional<Release> newest;
    for (const MuxWait::Member& member : target.muxWait.Members()) {
        const Object* const event = FindObject(member.handle, Kind::Event);
        if (!event || !event->event.postCount) {
            if (wantsAll)
                return std::nullopt;
            continue;
        }
        const Release release = releaseBy(*event, member.user);
        if (!wantsAll && visit(release))
            return release;
        if (!newest || LONG(release.post - newest->post) > 0)
            newest = release;
    }
    return wantsAll && newest && visit(*newest) ? newest : std::nullopt;
}

// For how long this thread should still take the post for an echo.
ULONG EchoTime(const Release& release, Kind awaited) {
    Event& event = table->objects[NumberIn(release.event)].event;
    const auto answered = answeredPosts.find(NumberIn(release.event));
    if (answered == answeredPosts.end() || answered->second != release.post ||
        event.poster == ThreadName::Nobody || event.poster == CurrentThreadName())
        return 0;
    if (const ULONG age = ULONG(Now()) - event.postTime; age < LongestPulse)
        return LongestPulse - age;

    // A poster that was killed in mid-pulse must not leave the servers behind muxwaits spinning.
    const PID poster = ProcessOf(event.poster);
    if (awaited == Kind::MuxWait && poster != CurrentProcessId() && !IsProcessAlive(poster))
        return SEM_INDEFINITE_WAIT;
    event.poster = ThreadName::Nobody;
    return 0;
}

} // namespace

APIRET PostEvent(Object& object) {
    Event& event = object.event;
    if (event.postCount == MostPosts)
        return ERROR_TOO_MANY_POSTS;
    event.postCount = event.postCount + 1;
    table->lastPost = table->lastPost + 1;
    event.lastPost = table->lastPost;
    event.poster = CurrentThreadName();
    event.postTime = ULONG(Now());

    const auto isThisPost = [&](const Release& release) { return release.event == object.handle; };
    for (Waiter& waiter : Sleepers()) {
        Object* const target =
            waiter.object == object.handle ? &object : FindObject(waiter.object, Kind::MuxWait);
        if (const auto release = target ? FindRelease(*target, isThisPost) : std::nullopt)
            ReleaseWaiter(waiter, *release);
    }
    return event.postCount > 1 ? ERROR_ALREADY_POSTED : NO_ERROR;
}

APIRET WaitForEvents(TableLock& lock, LHANDLE handle, Kind kind, ULONG timeout, ULONG& user) {
    const Deadline deadline(timeout);
    std::optional<Release> release;
    while (!release) {
        Object* const target = FindOpen(handle, kind);
        if (!target)
            return ERROR_INVALID_HANDLE;

        // A wait never times out on a posted event, echo or not.
        const ULONG remaining = deadline.Remaining();
        ULONG sleep = remaining;
        release = FindRelease(*target, [&](const Release& candidate) {
            const ULONG echoTime = remaining ? EchoTime(candidate, kind) : 0;
            sleep = std::min(sleep, echoTime);
            return echoTime == 0;
        });
        if (!release && remaining == 0)
            return ERROR_TIMEOUT;
        if (!release && !SleepOn(lock, handle, sleep, release))
            return ERROR_NOT_ENOUGH_MEMORY;
    }
    answeredPosts[NumberIn(release->event)] = release->post;
    user = release->user;
    return NO_ERROR;
}

void LeaveEvent(Event& event) {
    if (ProcessOf(event.poster) == CurrentProcessId())
        event.poster = ThreadName::Nobody;
}

} // namespace ipc

using namespace ipc;

APIRET DosCreateEventSem(PCSZ name, HEV* event, ULONG flags, BOOL32 posted) {
    return CreateSemaphore(Kind::Event, name, event, flags, [&](Object& object) {
        object.event.postCount = posted ? 1 : 0;
        return NO_ERROR;
    });
}

APIRET DosOpenEventSem(PCSZ name, HEV* event) {
    return OpenSemaphore(Kind::Event, name, event);
}

APIRET DosCloseEventSem(HEV event) {
    return CloseSemaphore(Kind::Event, event);
}

APIRET DosPostEventSem(HEV event) {
    const TableLock lock;
    Object* const object = FindOpen(event, Kind::Event);
    return object ? PostEvent(*object) : ERROR_INVALID_HANDLE;
}

APIRET DosResetEventSem(HEV event, ULONG* postCount) {
    // A refused call resets nothing, as far as can be told before the answer is written.
    if (!IsWritable(postCount))
        return ERROR_INVALID_PARAMETER;
    ULONG count;
    {
        const TableLock lock;
        Object* const object = FindOpen(event, Kind::Event);
        if (!object)
            return ERROR_INVALID_HANDLE;
        count = object->event.postCount;
        object->event.postCount = 0;
    }
    if (!WriteGuest(postCount, count))
        return ERROR_INVALID_PARAMETER;
    return count ? NO_ERROR : ERROR_ALREADY_RESET;
}

APIRET DosWaitEventSem(HEV event, ULONG timeout) {
    TableLock lock;
    ULONG user;
    return WaitForEvents(lock, event, Kind::Event, timeout, user);
}

APIRET DosQueryEventSem(HEV event, ULONG* postCount) {
    ULONG count;
    {
        const TableLock lock;
        const Object* const object = FindOpen(event, Kind::Event);
        if (!object)
            return ERROR_INVALID_HANDLE;
        count = object->event.postCount;
    }
    return WriteGuest(postCount, count) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}
