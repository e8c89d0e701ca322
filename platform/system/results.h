// Handing results back through a caller's pointer.
#pragma once

#include <string>
#include <string_view>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"

// Views values and strings as raw bytes and copies them whole into the caller's buffer; StoreBytes
// checks the room first, then reports a failed write as ERROR_INVALID_PARAMETER.
template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Stores all of the bytes or none.
inline APIRET StoreBytes(std::string_view bytes, PVOID buffer, ULONG capacity) {
    if (bytes.size() > capacity)
        return ERROR_BUFFER_OVERFLOW;
    return WriteGuest(buffer, bytes.data(), bytes.size()) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// The terminating zero counts toward the room, so "abc" needs a capacity of 4.
inline APIRET StoreString(const std::string& text, PVOID buffer, ULONG capacity) {
    return StoreBytes({text.c_str(), text.size() + 1}, buffer, capacity);
}

template <class T>
APIRET StoreValue(const T& value, T* target) {
    return StoreBytes({reinterpret_cast<const char*>(&value), sizeof value}, target, sizeof value);
}
