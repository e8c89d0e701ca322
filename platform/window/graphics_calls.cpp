/*
 * Runs exported graphics entries for the window system and manages the program memory that such
 * calls use. A caller can fill a GuestBlock with Store, pass its pointer to CallServed and fetch
 * results with Load.
 */
#include "platform/window/graphics_calls.h"

#include "os2/errors.h"
#include "os2/memory.h"
#include "platform/core/entries.h"
#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/window/system.h"

namespace pm {

std::optional<ULONG> CallServed(const char* module, ULONG ordinal,
                                std::initializer_list<ULONG> arguments) {
    const std::optional<EntryAddress> entry = FindServedEntry(module, ordinal);
    // A 16-bit entry counts as not served, since the call below is a 32-bit one.
    if (!entry || entry->is16Bit)
        return std::nullopt;
    const Unlocked unlocked;
    return CallGuest32(entry->flat, arguments);
}

GuestBlock::GuestBlock(ULONG size) {
    // After a failed allocation data stays null, which Store and Load answer with false.
    if (DosAllocMem(&data, size, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        data = nullptr;
}

GuestBlock::~GuestBlock() {
    if (data)
        DosFreeMem(data);
}

bool GuestBlock::Store(const void* bytes, ULONG size, ULONG offset) const {
    return data && WriteGuest(static_cast<BYTE*>(data) + offset, bytes, size);
}

bool GuestBlock::Load(void* bytes, ULONG size, ULONG offset) const {
    return data && ReadGuest(bytes, static_cast<const BYTE*>(data) + offset, size);
}

} // namespace pm
