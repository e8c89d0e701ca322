// Carrying out one instruction of guest code on memory that is not where the guest sees it.
#pragma once

#include <sys/ucontext.h>

#include "os2/types.h"

// Carries out the 32-bit instruction at the context's EIP as though the `size` bytes of guest
// memory at `start` were those of `storage`, and moves on past it. It knows the moves, the
// arithmetic and logic of two operands, increments, exchanges, pushes, pops and indirect jumps and
// calls: what compilers make of reading, changing and calling through a pointer. Any other
// instruction, or one whose operand lies elsewhere, is left alone, with the answer false.
bool EmulateAccess(mcontext_t& machine, ULONG start, ULONG size, BYTE* storage);
