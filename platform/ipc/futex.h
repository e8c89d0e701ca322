// Sleeping on a word of memory until a thread of any process changes it, or until a deadline.
#pragma once

#include <climits>

#include "os2/types.h"

namespace ipc {

// Milliseconds on a clock that all processes share and that is never set.
LONGLONG Now();

class Deadline {
public:
    explicit Deadline(ULONG timeout); // milliseconds, or SEM_INDEFINITE_WAIT
    ULONG Remaining() const;          // likewise

private:
    static constexpr LONGLONG Never = LLONG_MAX;
    LONGLONG end;
};

// May return early for no reason. The caller holds no lock.
void SleepWhileEqual(const void* word, ULONG value, ULONG timeout);

void WakeSleepers(const void* word, int count = INT_MAX);

} // namespace ipc
