// For now each copy checks the pages first and then touches them; the fault-proof copy replaces
// this.
#include "platform/core/guest_memory.h"

#include <cstring>

#include "platform/core/address_space.h"

bool ReadGuest(void* to, const void* from, ULONG size) {
    if (!IsReadable(from, size))
        return false;
    std::memcpy(to, from, size);
    return true;
}

bool WriteGuest(void* to, const void* from, ULONG size) {
    if (!IsWritable(to, size))
        return false;
    std::memcpy(to, from, size);
    return true;
}

bool FillGuest(void* to, BYTE value, ULONG size) {
    if (!IsWritable(to, size))
        return false;
    std::memset(to, value, size);
    return true;
}

bool ReadGuestString(const char* from, std::string& text, ULONG limit) {
    if (!IsReadableString(from))
        return false;
    const size_t length = strnlen(from, limit + 1);
    if (length > limit)
        return false;
    text.assign(from, length);
    return true;
}
