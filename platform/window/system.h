// What all of the window system shares: its lock, its errors and the way to the desktop.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/core/guest_memory.h"
#include "platform/window/desktop.h"

namespace pm {

// One lock guards every window, queue and presentation space. Each entry takes it, and everything
// in this namespace expects it to be held.
struct Locked {
    Locked();
    Locked(const Locked&) = delete;
    ~Locked();
};

// Lets go of the lock, to wait or to run a program's code. Any window may be destroyed meanwhile.
struct Unlocked {
    Unlocked();
    Unlocked(const Unlocked&) = delete;
    ~Unlocked();
};

// Sets the thread's last error, and returns what an entry returns on failure.
ULONG Fail(USHORT error, ULONG result = 0);

// A text that the program may leave out, as an empty one. OptionalText has none for a text that
// cannot be read, which an entry answers with its error; TextOrNothing takes it as empty too.
std::optional<std::string> OptionalText(PCSZ text);
std::string TextOrNothing(PCSZ text);

// Stores one field of a structure of the program's, leaving the others as they are there now: the
// program may have changed them meanwhile. A packed field has no address of its own to pass.
template <class T>
bool WriteGuestField(void* structure, size_t offset, const T& value) {
    return WriteGuest(static_cast<BYTE*>(structure) + offset, &value, sizeof value);
}

// Loads the desktop, once. False when there is no display.
bool ConnectToDesktop();

// Holds the desktop's own lock to the end of the expression: OnDesktop()->Hide(window). Nothing
// else in that expression may wait.
struct OnDesktop {
    OnDesktop();
    OnDesktop(const OnDesktop&) = delete;
    ~OnDesktop();
    Desktop* operator->() const;
};

} // namespace pm
