// The stack on which a wrapper writes its records. The caller's stack may be a few hundred bytes
// that its start-up code set aside, so a traced call takes no more of it than an untraced one
// would, give or take the saved registers and a copy of the arguments.
#pragma once

#include "os2/types.h"

// One for each thread; entry16.S and entry32.S know its first two fields.
struct WrapperStack {
    ULONG current;     // where the next wrapper starts
    ULONG caller;      // while a real entry runs on the caller's stack: that stack, flat; else 0
    ULONG callerLimit; // and then the top of the thread's stack
    ULONG bottom;
    ULONG top;
};

// The top of the calling thread's stack, as its information block has it.
ULONG StackLimit();

// The calling thread's, or null when it cannot have one.
WrapperStack* ThisThreadsWrapperStack();

// Whether a wrapper whose caller's EntryFrame16 lies at `callerStack` moved to `own` from there.
inline bool RunsApart(const WrapperStack* own, ULONG callerStack) {
    return own && !(own->bottom < callerStack && callerStack <= own->top);
}
