// The stack on which a 16-bit wrapper writes its records. The caller's stack may be a few hundred
// bytes that its start-up code set aside, so a traced call takes no more of it than an untraced one
// would, give or take the saved registers and a copy of the arguments.
#pragma once

#include "os2/types.h"

// One for each thread; entry16.S knows its layout.
struct WrapperStack16 {
    ULONG current; // where the next wrapper starts
    ULONG caller;  // while a real entry runs on the caller's stack: that stack, flat; else 0
    ULONG bottom;
    ULONG top;
};
static_assert(sizeof(WrapperStack16) == 16);

// The calling thread's, or null when it cannot have one.
WrapperStack16* ThisThreadsWrapperStack16();

// Whether a wrapper whose caller's EntryFrame16 lies at `callerStack` moved to `own` from there.
inline bool RunsApart(const WrapperStack16* own, ULONG callerStack) {
    return own && !(own->bottom < callerStack && callerStack <= own->top);
}
