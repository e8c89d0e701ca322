/*
 * Keeps objects alive by counting the processes that hold them. The shared table has one holding
 * for a process and an object, while `openings`, private to the process, counts how often it has
 * opened the object; the first opening adds the holding and the last close drops it. LetGo is
 * where a holding ends, whether through a close, the end of the process or the discovery that it
 * has died, and the last one frees the object.
 */
#include "platform/ipc/objects.h"

#include <algorithm>
#include <map>

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process_table.h"
#include "platform/ipc/events.h"
#include "platform/ipc/mutexes.h"
#include "platform/ipc/queues.h"
#include "platform/ipc/shared_memory.h"
#include "platform/ipc/system_semaphores.h"
#include "platform/ipc/waiters.h"

namespace ipc {

namespace {

// Fills bits 16 to 30 of a handle, just below SharedHandleBit.
constexpr ULONG HighestHandleSerial = 0x7FFF;
constexpr ULONG MostOpenings = 0xFFFF;

Holding* FindHolding(const Object& object, PID process) {
    for (Holding& holding : table->holdings.All())
        if (holding.object == NumberIn(object.handle) && holding.process == process)
            return &holding;
    return nullptr;
}

// The holding goes last. Should this process die on the way, the next one finds it and starts over.
void LetGo(Holding& holding) {
    Object& object = table->objects[holding.object];
    // Each kind is dealt with while the count still includes this holder, which is why memory is
    // discarded at 1 and not at 0.
    if (object.kind == Kind::Mutex)
        LeaveMutex(object.mutex, holding.process);
    else if (object.kind == Kind::Queue)
        LeaveQueue(object, holding.process);
    else if (object.kind == Kind::Event && holding.process == CurrentProcessId())
        LeaveEvent(object.event);
    else if (object.kind == Kind::Memory && object.holders == 1)
        DiscardMemory(object);
    else if (object.kind == Kind::Semaphore16)
        LeaveSemaphore16(object.semaphore16, holding.process);

    object.holders = object.holders - 1;
    if (object.holders == 0)
        table->objects.Free(object);
    table->holdings.Free(holding);
    // Committing here keeps the journal down to one holding at a time, however many a caller's
    // loop lets go.
    Commit();
}

// Holdings belong to the process and outlast the thread; just its mutexes and its waits end here.
void ForgetThread(TID id) {
    const TableLock lock;
    const ThreadName thread = NameOf(CurrentProcessId(), id);
    for (Object& object : table->objects.All())
        if (object.kind == Kind::Mutex)
            LeaveMutex(object.mutex, thread);
    ForgetWaiters([&](ThreadName waiter) { return waiter == thread; });
}

void ForgetThisProcess(bool keepGifts) {
    const PID self = CurrentProcessId();
    ForgetWaiters([&](ThreadName waiter) { return ProcessOf(waiter) == self; });
    for (Holding& holding : table->holdings.All()) {
        if (holding.process != self || (keepGifts && holding.giftAccess))
            continue;
        // Cleared before the object can be freed, because FindOpen reads it without the lock. The
        // count may stay, as OpenObject resets it when the handle differs.
        openings[holding.object].handle = NULLHANDLE;
        LetGo(holding);
    }
}

} // namespace

// Comparing the whole handle, serial number included, refuses an old handle whose number now
// belongs to a later object.
Object* FindObject(LHANDLE handle, Kind kind) {
    Object* const object = table->objects.Find(NumberIn(handle));
    const bool matches = object && table->objects.IsInUse(*object) && object->handle == handle &&
                         object->kind == kind;
    return matches ? object : nullptr;
}

Object* FindNamed(const std::string& name) {
    for (Object& object : table->objects.All()) {
        if (!object.hasName || name != object.name)
            continue;
        // The object found may be held by dead processes alone. Letting go of those can free it,
        // so it is tested again before it is returned.
        ForgetDeadProcesses();
        return table->objects.IsInUse(object) && object.hasName ? &object : nullptr;
    }
    return nullptr;
}

std::string ReadName(PCSZ name, std::string_view folder) {
    std::string result;
    if (!name || !ReadGuestString(name, result))
        return {};
    // Only a to z change case, so "/sem32/demo" becomes "\SEM32\DEMO". `folder` must therefore
    // come in capitals and with backslashes.
    for (char& c : result)
        c = c == '/' ? '\\' : c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    const bool isValid =
        result.starts_with(folder) && !result.ends_with('\\') && result.size() <= CCHMAXPATH;
    return isValid ? result : std::string();
}

Object* CreateObject(Kind kind, const std::string& name, bool isShared) {
    Object* const object = table->objects.Allocate();
    if (!object)
        return nullptr;
    // Runs from 1 to 0x7FFF and then from 1 again, never through 0. A shared object with serial 5
    // and number 3 gets the handle 0x80050003.
    table->lastHandleSerial = table->lastHandleSerial % HighestHandleSerial + 1;
    object->handle = (isShared ? SharedHandleBit : 0) | table->lastHandleSerial << 16 |
                     table->objects.NumberOf(*object);
    object->kind = kind;
    object->hasName = !name.empty();
    name.copy(object->name, CCHMAXPATH);
    if (OpenObject(*object) == NO_ERROR)
        return object;
    // Opening a new object fails when no holding is to be had, so there is none to drop, and the
    // object's slot goes straight back.
    table->objects.Free(*object);
    return nullptr;
}

// Returns the existing holding if there is one, so a process counts once among the holders. When
// the pool is full the count stays as it was.
Holding* Hold(Object& object, PID process) {
    Holding* holding = object.holders ? FindHolding(object, process) : nullptr;
    if (!holding && (holding = table->holdings.Allocate())) {
        holding->object = NumberIn(object.handle);
        holding->process = process;
        object.holders = object.holders + 1;
    }
    return holding;
}

APIRET OpenObject(Object& object) {
    Opening& opening = openings[NumberIn(object.handle)];
    if (opening.handle != object.handle) {
        if (!Hold(object, CurrentProcessId()))
            return ERROR_NOT_ENOUGH_MEMORY;
        opening.count = 0;
        // Set after the holding exists and the count is reset, since FindOpen takes a matching
        // handle as proof that the object is open.
        opening.handle = object.handle;
    }
    if (opening.count == MostOpenings)
        return ERROR_TOO_MANY_OPENS;
    ++opening.count;
    return NO_ERROR;
}

bool IsLastClose(const Object& object) {
    return openings[NumberIn(object.handle)].count == 1;
}

// The object must be open in this process: the count is unsigned and would wrap below 0, and the
// holding is used without a test for null.
void CloseObject(Object& object) {
    Opening& opening = openings[NumberIn(object.handle)];
    if (--opening.count > 0)
        return;
    opening.handle = NULLHANDLE;
    LetGo(*FindHolding(object, CurrentProcessId()));
}

void ForgetDeadProcesses() {
    // Remembers the answer for each process, so that one with many holdings is asked about once in
    // a call. This process is entered as alive from the start.
    std::map<PID, bool> verdicts{{CurrentProcessId(), false}};
    const auto isDead = [&](PID process) {
        const auto [verdict, isNew] = verdicts.try_emplace(process);
        if (isNew)
            verdict->second = !IsProcessAlive(process);
        return verdict->second;
    };
    ForgetWaiters([&](ThreadName waiter) { return isDead(ProcessOf(waiter)); });
    for (Holding& holding : table->holdings.All())
        if (isDead(holding.process))
            LetGo(holding);
}

void StartUsingObjects() {
    // Apart from gifts, anything in this process's name was left by an earlier one of the same id.
    ForgetThisProcess(/*keepGifts=*/true);
    ForgetDeadProcesses();

    // Both callbacks take TableLock, so they can run only after AttachTable, which calls this
    // function, has finished.
    AtThreadEnd(ForgetThread);
    AtProcessEnd(EndStage::ReleaseResources, [] {
        const TableLock lock;
        ForgetThisProcess(/*keepGifts=*/false);
    });
}

} // namespace ipc
