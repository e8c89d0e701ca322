// OS/2 gives every process the same flat selectors, and the mixed-mode thunks of some compilers
// name them as constants instead of through fixups. The host's flat selectors differ, so such an
// instruction faults; it is carried out here with the host's.
#pragma once

#include <ucontext.h>

#include "os2/types.h"

inline constexpr SEL Os2FlatCodeSelector = 0x5B;
inline constexpr SEL Os2FlatDataSelector = 0x53;

// Whether the faulting instruction was a far jump, call or return to OS/2's flat code selector, or
// a move or pop of its flat data selector into a segment register; if so, it is done.
bool CarryOutWithHostSelectors(mcontext_t& machine);
