// The resource calls of DOSCALLS. Resources are loaded with their module and stay where they are.

#include "os2/errors.h"
#include "os2/modules.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/loader/addresses.h"
#include "platform/loader/linking.h"

namespace {

// Finds a resource by type and number in a module's loaded image and hands out its flat address or
// its size. The get and size calls share one search, made under the module lock, and write its
// result to the guest after the lock is gone; the 16-bit forms go through the 32-bit ones. A
// module handle of 0 stands for the first module in the list.
APIRET FindResource(HMODULE handle, ULONG type, ULONG id, PVOID& data, ULONG& size) {
    const std::lock_guard lock(ModuleMutex());
    const Module* module = handle ? FindModule(handle) : &Modules().front();
    if (!module)
        return ERROR_INVALID_HANDLE;
    for (const Resource& resource : module->image.resources) {
        if (resource.type == type && resource.id == id) {
            data = PointerTo(module->FlatAddress(resource.start));
            size = resource.size;
            return NO_ERROR;
        }
    }
    return ERROR_INVALID_PARAMETER;
}

} // namespace

APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, PVOID* data) {
    ULONG size;
    PVOID found;
    if (const APIRET error = FindResource(module, type, id, found, size))
        return error;
    return WriteGuest(data, found) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size) {
    PVOID data;
    ULONG found;
    if (const APIRET error = FindResource(module, type, id, data, found))
        return error;
    return WriteGuest(size, found) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// Releases nothing: it only checks that the address is the exact start of a resource in the module
// found there. An address further inside a resource is refused.
APIRET DosFreeResource(PVOID data) {
    const std::lock_guard lock(ModuleMutex());
    if (const auto found = LocateAddress(AddressOf(data)))
        for (const Resource& resource : found->module->image.resources)
            if (found->module->FlatAddress(resource.start) == AddressOf(data))
                return NO_ERROR;
    return ERROR_ACCESS_DENIED;
}

APIRET16 Dos16GetResource2(USHORT module, USHORT type, USHORT id, Far16<Pointer16> data) {
    PVOID flat;
    if (const APIRET error = DosGetResource(module, type, id, &flat))
        return error;
    // The flat address becomes a selector and offset here, since a 16-bit caller cannot use it as
    // it is.
    return WriteGuest(data.Flat(), Pointer16(ToFar16(flat))) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16FreeResource(Far16<void> data) {
    return DosFreeResource(data.Flat());
}
