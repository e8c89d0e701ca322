// All-or-nothing changes to the object table.
//
// A process can be killed between any two instructions. So each word's old value is noted before it
// changes, and whoever takes the table's lock next puts back what was noted but never committed.
#pragma once

#include <atomic>

#include "os2/types.h"

namespace ipc {

struct Journal {
    static constexpr ULONG Capacity = 0x4400;

    struct Note {
        ULONG offset; // from the journal, since the table lies elsewhere in each process
        ULONG oldValue;
    };
    std::atomic<ULONG> count;
    Note notes[Capacity];
};

// These need the table's lock, and giving it up commits.
void NoteOldValue(const void* word);
void Commit();
void RollBack();

// A word of the table that cannot be changed behind the journal's back.
template <class T = ULONG>
class Logged {
    static_assert(sizeof(T) == sizeof(ULONG));

public:
    operator T() const { return value; }

    void operator=(T next) {
        NoteOldValue(&value);
        value = next;
    }
    void operator=(const Logged& other) { *this = T(other); }

private:
    T value;
};

} // namespace ipc
