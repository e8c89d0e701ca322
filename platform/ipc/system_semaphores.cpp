// System semaphores change under the table's lock: they are few, and what they hold together (the
// state, the owner, its requests, its death) must change at once, whoever dies in between.

#include "platform/ipc/system_semaphores.h"

#include <algorithm>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process_table.h"
#include "platform/core/tiles.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/objects.h"
#include "platform/ipc/ram_semaphores.h"

namespace ipc {

namespace {

constexpr std::string_view SemaphoreFolder = "\\SEM\\";
constexpr ULONG MostRequests = 0xFFFF;
// Thirteen bits, as GlobalSelectorBits takes the low three of a 16-bit selector.
constexpr ULONG SerialMask = 0x1FFF;
constexpr SEL GlobalSelectorBits = 3; // a global table and the program's privilege

// A clear public semaphore that SetSystemSemaphore sets gets no owner, so no process counts as
// owning it.
bool IsOwnedBy(const Semaphore16& semaphore, PID process) {
    return semaphore.isSet && semaphore.owner != ThreadName::Nobody &&
           ProcessOf(semaphore.owner) == process;
}

// Nobody is told when a process is killed, so whoever would wait for its semaphore looks.
void ForgetDeadOwner(const Semaphore16& semaphore) {
    const PID owner = ProcessOf(semaphore.owner);
    // ForgetDeadProcesses may change this semaphore, so callers read its state only after this
    // returns.
    if (semaphore.isSet && owner && owner != CurrentProcessId() && !IsProcessAlive(owner))
        ForgetDeadProcesses();
}

Semaphore16* FindOpen(HSEM16 handle) {
    Object* const object = FindOpenSemaphore16(handle);
    if (!object)
        return nullptr;
    ForgetDeadOwner(object->semaphore16);
    return &object->semaphore16;
}

void Take(Semaphore16& semaphore) {
    semaphore.isSet = TRUE;
    semaphore.owner = CurrentThreadName();
    semaphore.requests = 1;
    semaphore.hasOwnerDied = FALSE;
}

// Sleeps until the next clear, or until it is time to look for a dead owner. Commits.
void SleepOn(TableLock& lock, Semaphore16& semaphore, ULONG timeout) {
    // A killed owner never clears, so a long sleep is cut into pieces of OwnerWatchInterval, and
    // after each one Await looks the semaphore up again. An owner in this process needs no such
    // watch.
    const PID owner = ProcessOf(semaphore.owner);
    if (owner && owner != CurrentProcessId())
        timeout = std::min(timeout, OwnerWatchInterval);
    // The count is read under the lock. A clear that comes before the thread is really asleep
    // changes it, and the sleep ends at once instead of missing the wake-up.
    lock.SleepWhileEqual(&semaphore.clears, semaphore.clears, timeout);
}

// Another thread may close the handle while this one sleeps.
APIRET16 Await(HSEM16 handle, ULONG timeout, bool takes) {
    TableLock lock;
    // The deadline is set once, outside the loop, so waking early does not lengthen the total
    // wait. The semaphore is looked up anew each round, never kept across a sleep.
    for (const Deadline deadline(timeout);;) {
        Semaphore16* const semaphore = FindOpen(handle);
        if (!semaphore)
            return ERROR_INVALID_HANDLE;
        // Only the owning thread nests its requests; another thread of the same process waits. On
        // a public semaphore even the thread that took it waits for a clear.
        if (takes && semaphore->isSet && !semaphore->isPublic &&
            semaphore->owner == CurrentThreadName()) {
            if (semaphore->requests == MostRequests)
                return ERROR_TOO_MANY_SEM_REQUESTS;
            semaphore->requests = semaphore->requests + 1;
            return NO_ERROR;
        }
        APIRET16 result;
        // The result is fixed before Take resets hasOwnerDied. The next requester thus gets the
        // semaphore together with ERROR_SEM_OWNER_DIED, and those after it do not, while a plain
        // wait leaves the mark in place.
        if (IsClear(*semaphore, result)) {
            if (takes)
                Take(*semaphore);
            return result;
        }
        const ULONG remaining = deadline.Remaining();
        // Tested only after the semaphore was found set, so a timeout of 0 still takes a clear
        // one.
        if (remaining == 0)
            return ERROR_SEM_TIMEOUT;
        SleepOn(lock, *semaphore, remaining);
    }
}

} // namespace

HSEM16 Handle16Of(LHANDLE handle) {
    // The offset carries the object's number and the selector the low bits of the handle's upper
    // half. For number 5 and an upper half of 0x8002, the mask leaves 2, and the selector is 2 <<
    // 3 | 3 = 0x13.
    return {USHORT(NumberIn(handle)), SEL((handle >> 16 & SerialMask) << 3 | GlobalSelectorBits)};
}

Object* FindOpenSemaphore16(HSEM16 handle) {
    const ULONG number = handle.offset;
    // For number 0 the unsigned subtraction wraps, so one comparison admits just 1 to MostObjects
    // as an index.
    if (IsRamSemaphore(handle) || number - 1 >= MostObjects)
        return nullptr;
    const LHANDLE full = openings[number].handle;
    // Comparing the whole 16-bit form, not just the number, refuses an old handle whose number now
    // belongs to an object with another serial.
    return full && Handle16Of(full).Bits() == handle.Bits() ? FindOpen(full, Kind::Semaphore16)
                                                            : nullptr;
}

// Searches the shared table rather than this process's openings, so it also finds a semaphore that
// this process has not opened.
Object* FindSemaphore16(HSEM16 handle) {
    Object* const object = IsRamSemaphore(handle) ? nullptr : table->objects.Find(handle.offset);
    const bool matches = object && table->objects.IsInUse(*object) &&
                         object->kind == Kind::Semaphore16 &&
                         Handle16Of(object->handle).Bits() == handle.Bits();
    return matches ? object : nullptr;
}

void ClearSemaphore16(Semaphore16& semaphore) {
    semaphore.isSet = FALSE;
    semaphore.owner = ThreadName::Nobody;
    semaphore.requests = 0;
    semaphore.hasOwnerDied = FALSE;
    // The count must change before the wake-up: a woken thread, or one just about to sleep, tells
    // by it that a clear took place.
    ++semaphore.clears;
    WakeSleepers(&semaphore.clears);
    if (semaphore.isMuxAwaited) {
        // Once reset, later clears announce nothing until the flag is set again.
        semaphore.isMuxAwaited = FALSE;
        AnnounceClear16();
    }
}

void LeaveSemaphore16(Semaphore16& semaphore, PID process) {
    if (!IsOwnedBy(semaphore, process))
        return;
    ClearSemaphore16(semaphore);
    // Set after ClearSemaphore16, which resets the mark.
    semaphore.hasOwnerDied = TRUE;
}

bool IsClear(Semaphore16& semaphore, APIRET16& result) {
    ForgetDeadOwner(semaphore);
    if (semaphore.isSet)
        return false;
    result = semaphore.hasOwnerDied ? ERROR_SEM_OWNER_DIED : NO_ERROR;
    return true;
}

APIRET16 RequestSystemSemaphore(HSEM16 handle, ULONG timeout) {
    return Await(handle, timeout, /*takes=*/true);
}

APIRET16 WaitForSystemSemaphore(HSEM16 handle, ULONG timeout) {
    return Await(handle, timeout, /*takes=*/false);
}

APIRET16 SetSystemSemaphore(HSEM16 handle) {
    const TableLock lock;
    Semaphore16* const semaphore = FindOpen(handle);
    if (!semaphore)
        return ERROR_INVALID_HANDLE;
    // A public semaphore can be set by any process that has it open; neither its owner nor its
    // requests change.
    if (semaphore->isPublic) {
        semaphore->isSet = TRUE;
        semaphore->hasOwnerDied = FALSE;
        return NO_ERROR;
    }
    if (!semaphore->isSet) {
        Take(*semaphore);
        return NO_ERROR;
    }
    // Ownership goes by process here, not by thread as in Await, so a second thread of the owning
    // process adds a request.
    if (!IsOwnedBy(*semaphore, CurrentProcessId()))
        return ERROR_EXCL_SEM_ALREADY_OWNED;
    if (semaphore->requests == MostRequests)
        return ERROR_TOO_MANY_SEM_REQUESTS;
    semaphore->requests = semaphore->requests + 1;
    return NO_ERROR;
}

APIRET16 ClearSystemSemaphore(HSEM16 handle) {
    const TableLock lock;
    Semaphore16* const semaphore = FindOpen(handle);
    if (!semaphore)
        return ERROR_INVALID_HANDLE;
    // A public semaphore skips these checks and is cleared at once, whatever its count. One that
    // is already clear also goes on to ClearSemaphore16, which drops a pending mark of a dead
    // owner.
    if (!semaphore->isPublic && semaphore->isSet) {
        if (!IsOwnedBy(*semaphore, CurrentProcessId()))
            return ERROR_EXCL_SEM_ALREADY_OWNED;
        // Each request needs its own clear: after a request and a set by the same thread the count
        // is 2, the first clear lowers it to 1, and the second lets waiters go on.
        if (semaphore->requests > 1) {
            semaphore->requests = semaphore->requests - 1;
            return NO_ERROR;
        }
    }
    ClearSemaphore16(*semaphore);
    return NO_ERROR;
}

} // namespace ipc

using namespace ipc;

APIRET16 Dos16CreateSem(USHORT isPublic, Far16<HSEM16> semaphore, Far16<const char> name) {
    if (!IsWritable(semaphore.Flat()) || isPublic > CSEM_PUBLIC)
        return ERROR_INVALID_PARAMETER;
    const std::string key = ReadName(name.Flat(), SemaphoreFolder);
    // The name is not optional here, so an empty key is refused whatever was passed.
    if (key.empty())
        return ERROR_INVALID_NAME;

    const TableLock lock;
    if (FindNamed(key))
        return ERROR_ALREADY_EXISTS;
    Object* const object = CreateObject(Kind::Semaphore16, key, /*isShared=*/true);
    if (!object)
        return ERROR_TOO_MANY_SEMAPHORES;
    object->semaphore16.isPublic = isPublic;
    if (!WriteGuest(semaphore.Flat(), Handle16Of(object->handle))) {
        // The caller never learns a handle that could not be written and so could not close it.
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET16 Dos16OpenSem(Far16<HSEM16> semaphore, Far16<const char> name) {
    if (!IsWritable(semaphore.Flat()))
        return ERROR_INVALID_PARAMETER;
    const std::string key = ReadName(name.Flat(), SemaphoreFolder);
    if (key.empty())
        return ERROR_INVALID_NAME;

    const TableLock lock;
    Object* const object = FindNamed(key);
    if (!object || object->kind != Kind::Semaphore16)
        return ERROR_SEM_NOT_FOUND;
    if (const APIRET error = OpenObject(*object))
        return APIRET16(error);
    if (!WriteGuest(semaphore.Flat(), Handle16Of(object->handle))) {
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

// Closing the last handle lets go of a public semaphore that this process had taken.
APIRET16 Dos16CloseSem(HSEM16 semaphore) {
    const TableLock lock;
    Object* const object = FindOpenSemaphore16(semaphore);
    if (!object)
        return ERROR_INVALID_HANDLE;
    // Refused even when this process has further openings, unlike in CloseSemaphore, where only
    // the last close can be busy.
    if (!object->semaphore16.isPublic && IsOwnedBy(object->semaphore16, CurrentProcessId()))
        return ERROR_SEM_IS_SET;
    CloseObject(*object);
    return NO_ERROR;
}
