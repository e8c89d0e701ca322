// The routines that touch a program's memory for the layer, in a single step that a fault ends
// early instead of ending the process. guest_memory.h is what the rest of the layer uses.
#pragma once

#include <ucontext.h>

#include "os2/types.h"

extern "C" {

// Each returns 0 when a fault stopped it: some or all of the bytes may have been moved by then.
ULONG GuardedCopy(void* to, const void* from, ULONG size);
ULONG GuardedFill(void* to, ULONG value, ULONG size);
ULONG GuardedStringSize(const char* text, ULONG count);
// `previous` is the layer's own.
ULONG GuardedExchange(ULONG* word, ULONG value, ULONG* previous);
ULONG GuardedCompareExchange(ULONG* word, ULONG expected, ULONG wanted, ULONG* previous);

extern const BYTE GuardedCopyStart[], GuardedCopyEnd[], GuardedCopyFailure[];
}

// For the host's fault handler: whether the fault was one of those routines', which then returns
// 0 when the handler returns.
inline bool EndGuardedCopy(mcontext_t& machine) {
    const auto* const place = reinterpret_cast<const BYTE*>(machine.gregs[REG_EIP]);
    if (place < GuardedCopyStart || place >= GuardedCopyEnd)
        return false;
    machine.gregs[REG_EIP] = greg_t(GuardedCopyFailure);
    return true;
}
