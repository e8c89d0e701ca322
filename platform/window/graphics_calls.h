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

// A block of the program's memory, for what such a call reads or writes.
struct GuestBlock {
    explicit GuestBlock(ULONG size);
    GuestBlock(const GuestBlock&) = delete;
    ~GuestBlock();

    template <class T>
    T* As() const {
        return static_cast<T*>(data);
    }

    void* data = nullptr;
};

} // namespace pm
