// The one door through which the layer reads and writes a program's memory.
//
// Another thread of the program may decommit or free any of its pages at any moment, so checking a
// range and then touching it is a race. Each of these is a single step instead: it copies all of
// the bytes, or stops at the first that cannot be reached and returns false, and never ends the
// process. A served entry turns false into its own error, as OS/2 does.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "os2/types.h"

bool ReadGuest(void* to, const void* from, ULONG size);
bool WriteGuest(void* to, const void* from, ULONG size);
bool FillGuest(void* to, BYTE value, ULONG size);

// Reads `size` bytes into `bytes`, as ReadGuest does.
bool ReadGuestBytes(const void* from, ULONG size, std::string& bytes);

// Reads a zero-ended string of at most `limit` characters, without its zero. False also when no
// zero comes within the limit.
bool ReadGuestString(const char* from, std::string& text, ULONG limit = 0xFFFF);

// Atomic steps on a word that the program may share with other threads and processes.
bool ExchangeGuest(ULONG* word, ULONG value, ULONG& previous);
bool CompareExchangeGuest(ULONG* word, ULONG expected, ULONG wanted, ULONG& previous);

template <class T>
bool ReadGuest(const T* from, T& value) {
    return ReadGuest(&value, from, sizeof(T));
}

// The value takes the target's type, as an assignment would.
template <class T>
bool WriteGuest(T* to, const std::type_identity_t<T>& value) {
    return WriteGuest(to, &value, sizeof(T));
}
