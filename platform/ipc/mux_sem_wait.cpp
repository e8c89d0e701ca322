// DosMuxSemWait of 16-bit programs, over semaphores of both kinds.
//
// It answers a clear even when the semaphore has been set again before the thread looks. So each
// look compares the clears counted since the call began, and a semaphore that it watches
// announces its next clear on one word of the table, which every muxwait sleeps on.

#include <algorithm>
#include <array>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/objects.h"
#include "platform/ipc/ram_semaphores.h"
#include "platform/ipc/system_semaphores.h"

using namespace ipc;

namespace {

constexpr ULONG MostMembers = std::size(MUXSEMLIST{}.amxs);

struct Member {
    HSEM16 handle;
    bool isRam;
    ULONG clearsBefore;
};

struct Answer {
    APIRET16 result;
    USHORT index;
};

// The first member that has been cleared. Needs the table's lock if any is a system semaphore.
std::optional<Answer> Look(std::span<Member> members, bool isFirst, bool& mayLoseOwner) {
    for (USHORT index = 0; index < members.size(); ++index) {
        Member& member = members[index];
        APIRET16 result = NO_ERROR;
        if (member.isRam) {
            if (isFirst)
                member.clearsBefore = WatchedRamClears(member.handle);
            if (IsRamClearElseWatch(member.handle) ||
                WatchedRamClears(member.handle) != member.clearsBefore)
                return Answer{result, index};
            continue;
        }
        Object* const object = FindOpenSemaphore16(member.handle);
        if (!object)
            return Answer{ERROR_INVALID_HANDLE, 0};
        Semaphore16& semaphore = object->semaphore16;
        if (isFirst)
            member.clearsBefore = semaphore.clears;
        if (IsClear(semaphore, result) || semaphore.clears != member.clearsBefore)
            return Answer{result, index};
        semaphore.isMuxAwaited = TRUE;
        const PID owner = ProcessOf(semaphore.owner);
        mayLoseOwner |= owner && owner != CurrentProcessId();
    }
    return std::nullopt;
}

} // namespace

APIRET16 Dos16MuxSemWait(Far16<USHORT> index, Far16<const MUXSEMLIST> list, ULONG timeout) {
    MUXSEMLIST semaphores;
    // The check of the index refuses a call before it takes a semaphore; the copy decides.
    if (!IsWritable(index.Flat()) || !ReadGuest(&semaphores, list.Flat(), sizeof(USHORT)))
        return ERROR_INVALID_PARAMETER;
    const ULONG count = semaphores.cmxs;
    if (count == 0 || count > MostMembers)
        return ERROR_INVALID_LIST_FORMAT;
    if (!ReadGuest(&semaphores, list.Flat(), sizeof(USHORT) + count * sizeof(MUXSEM)))
        return ERROR_INVALID_PARAMETER;

    std::array<Member, MostMembers> storage;
    bool hasSystemMembers = false;
    for (ULONG number = 0; number < count; ++number) {
        const MUXSEM& entry = semaphores.amxs[number];
        if (entry.zero != 0)
            return ERROR_INVALID_LIST_FORMAT;
        Member& member = storage[number];
        member.handle = HSEM16::FromBits(entry.hsem);
        member.isRam = IsRamSemaphore(member.handle);
        if (member.isRam && !IsWritable(member.handle.Flat()))
            return ERROR_INVALID_HANDLE;
        hasSystemMembers |= !member.isRam;
    }
    const std::span members(storage.data(), count);
    if (hasSystemMembers) {
        const TableLock lock;
        for (const Member& member : members)
            if (!member.isRam && !FindOpenSemaphore16(member.handle))
                return ERROR_INVALID_HANDLE;
    }

    AttachTable();
    bool isFirst = true;
    for (const Deadline deadline(timeout);;) {
        const ULONG clears = table->clears16;
        bool mayLoseOwner = false;
        std::optional<Answer> answer;
        {
            std::optional<TableLock> lock;
            if (hasSystemMembers)
                lock.emplace();
            answer = Look(members, isFirst, mayLoseOwner);
        }
        isFirst = false;
        if (answer) {
            if (answer->result != ERROR_INVALID_HANDLE &&
                !WriteGuest(index.Flat(), USHORT(answer->index)))
                return ERROR_INVALID_PARAMETER;
            return answer->result;
        }
        ULONG remaining = deadline.Remaining();
        if (remaining == 0)
            return ERROR_SEM_TIMEOUT;
        if (mayLoseOwner)
            remaining = std::min(remaining, OwnerWatchInterval);
        SleepWhileEqual(&table->clears16, clears, remaining);
    }
}
