// Calling the entries of the graphics library as a program does, so that the window system needs
// nothing of a presentation space but what the library exports.
#pragma once

#include <initializer_list>
#include <optional>

#include "os2/types.h"

namespace pm {

// None when the library does not serve the entry. Lets go of the lock while it runs.
std::optional<ULONG> CallServed(const char* module, ULONG ordinal,
                                std::initializer_list<ULONG> arguments);

// A block of the program's memory, for what such a call reads or writes. Another thread of the
// program may free it as it may any of its memory, so it is touched only through Store and Load.
struct GuestBlock {
    explicit GuestBlock(ULONG size);
    GuestBlock(const GuestBlock&) = delete;
    ~GuestBlock();

    template <class T>
    T* As() const {
        return static_cast<T*>(data);
    }

    // False when there is no block, or its memory has gone.
    bool Store(const void* bytes, ULONG size, ULONG offset = 0) const;
    bool Load(void* bytes, ULONG size, ULONG offset = 0) const;

    template <class T>
    bool Store(const T& value, ULONG offset = 0) const {
        return Store(&value, sizeof value, offset);
    }

    template <class T>
    bool Load(T& value, ULONG offset = 0) const {
        return Load(&value, sizeof value, offset);
    }

    void* data = nullptr;
};

} // namespace pm
