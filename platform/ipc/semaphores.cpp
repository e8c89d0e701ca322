/*
 * Creates, opens and closes semaphores of a given Kind as objects of a shared table, leaving the
 * state of a new one to the caller's `initialise`. Create and open read their guest arguments
 * before taking the table's lock, then find or make the object and write its handle back. If a
 * step after that fails, the object is closed again, so a failed call leaves no opening behind.
 */
#include "platform/ipc/semaphores.h"

#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/ipc/mutexes.h"
#include "platform/ipc/waiters.h"

namespace ipc {

namespace {

constexpr std::string_view SemaphoreFolder = "\\SEM32\\";

bool IsBusy(const Object& object) {
    return object.kind == Kind::Mutex ? IsOwnedByThisProcess(object.mutex)
                                      : IsAwaitedByThisProcess(object);
}

} // namespace

APIRET CreateSemaphore(Kind kind, PCSZ name, HSEM* handle, ULONG flags,
                       const std::function<APIRET(Object&)>& initialise) {
    if (!IsWritable(handle) || flags & ~DC_SEM_SHARED)
        return ERROR_INVALID_PARAMETER;
    // An empty key is an error only when a name was given; a null name asks for an unnamed
    // semaphore.
    const std::string key = ReadName(name, SemaphoreFolder);
    if (name && key.empty())
        return ERROR_INVALID_NAME;

    const TableLock lock;
    if (name && FindNamed(key))
        return ERROR_DUPLICATE_NAME;
    // A name makes the semaphore shared even without DC_SEM_SHARED, since other processes can find
    // it.
    Object* const object = CreateObject(kind, key, name || flags & DC_SEM_SHARED);
    if (!object)
        return ERROR_TOO_MANY_HANDLES;
    const APIRET error = initialise(*object);
    if (!error && !WriteGuest(handle, object->handle)) {
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }
    if (error)
        CloseObject(*object);
    return error;
}

APIRET OpenSemaphore(Kind kind, PCSZ name, HSEM* handle) {
    HSEM asked = 0;
    if (!ReadGuest(handle, asked))
        return ERROR_INVALID_PARAMETER;
    const std::string key = ReadName(name, SemaphoreFolder);
    if (name && key.empty())
        return ERROR_INVALID_NAME;

    const TableLock lock;
    // A handle with SharedHandleBit may be new to this process, so the whole table is searched;
    // without the bit it must already be open here.
    Object* const object = name                      ? FindNamed(key)
                           : asked & SharedHandleBit ? FindObject(asked, kind)
                                                     : FindOpen(asked, kind);
    // FindNamed takes no kind, so a name that belongs to another kind of object is refused here as
    // not found.
    if (!object || object->kind != kind)
        return name ? ERROR_SEM_NOT_FOUND : ERROR_INVALID_HANDLE;
    if (const APIRET error = OpenObject(*object))
        return error;
    if (!WriteGuest(handle, object->handle)) {
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }

    // The caller still gets the handle, to ask who died.
    return kind == Kind::Mutex && HasOwnerDied(object->mutex) ? ERROR_SEM_OWNER_DIED : NO_ERROR;
}

APIRET CloseSemaphore(Kind kind, HSEM handle) {
    const TableLock lock;
    Object* const object = FindOpen(handle, kind);
    if (!object)
        return ERROR_INVALID_HANDLE;
    // Being busy matters only for the last close, because an earlier one leaves this process
    // another opening.
    if (IsLastClose(*object) && IsBusy(*object))
        return ERROR_SEM_BUSY;
    CloseObject(*object);
    return NO_ERROR;
}

} // namespace ipc
