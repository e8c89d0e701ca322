// The life of an object of any kind: its name, its handle, and the processes that hold it.
// All but FindOpen, CurrentThreadName and ReadName need the table's lock.
#pragma once

#include <string>
#include <string_view>

#include "os2/errors.h"
#include "platform/core/process.h"
#include "platform/ipc/object_table.h"

namespace ipc {

// A handle is the same in every process. It holds the object's number, a serial number that tells
// it from earlier objects of that number, and, as on OS/2, the top bit when the object is shared.
inline constexpr LHANDLE SharedHandleBit = 0x80000000;

constexpr ULONG NumberIn(LHANDLE handle) {
    return USHORT(handle);
}

// The objects that this process has open, by number.
struct Opening {
    std::atomic<LHANDLE> handle;
    ULONG count;
};
inline Opening openings[MostObjects + 1];

// Null unless this process has such an object open.
inline Object* FindOpen(LHANDLE handle, Kind kind) {
    const ULONG number = NumberIn(handle);
    if (number - 1 >= MostObjects || openings[number].handle != handle)
        return nullptr;
    Object& object = table->objects[number];
    return object.kind == kind ? &object : nullptr;
}

// Null unless some process holds such an object.
Object* FindObject(LHANDLE handle, Kind kind);
Object* FindNamed(const std::string& name);

inline ThreadName CurrentThreadName() {
    static thread_local ThreadName name;
    if (name == ThreadName::Nobody)
        name = NameOf(CurrentProcessId(), CurrentThreadId());
    return name;
}

// The form in which names are compared; empty when `name` is no valid name below `folder`.
std::string ReadName(PCSZ name, std::string_view folder);

// The new object is open in this process. Null when the table is full.
Object* CreateObject(Kind kind, const std::string& name, bool isShared);

// Null when the table is full.
Holding* Hold(Object& object, PID process);

APIRET OpenObject(Object& object);
bool IsLastClose(const Object& object);
void CloseObject(Object& object);

// Lets go of all that killed processes held. Commits.
void ForgetDeadProcesses();

// Part of attaching the table.
void StartUsingObjects();

} // namespace ipc
