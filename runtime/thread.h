// The running thread's information block, and the frame of the wrapper that called the runtime.
#pragma once

#include "os2/process.h"
#include "runtime/runtime.h"

// Read through FS, which costs far less than DosGetInfoBlocks.
template <class T, ULONG Offset>
inline T TibField() {
    T value;
    asm("movl %%fs:%c1, %0" : "=r"(value) : "i"(Offset));
    return value;
}

inline TIB2& CurrentTib2() {
    return *TibField<TIB2*, offsetof(TIB, tib_ptib2)>();
}

inline ULONG CurrentStackLimit() {
    return TibField<ULONG, offsetof(TIB, tib_pstacklimit)>();
}

// What a frame pointer points at.
struct StackFrame {
    const StackFrame* caller;
    union {
        PCVOID returnAddress;
        const Far16<EntryFrame16>* entryFrame; // in the frame of a 16-bit wrapper
    };
};

// These are for the exported function itself, into which they are always expanded.

[[gnu::always_inline]] inline const StackFrame* CallerFramePointer() {
    return static_cast<const StackFrame*>(__builtin_frame_address(0))->caller;
}

[[gnu::always_inline]] inline PCVOID CallerReturnAddress32() {
    return CallerFramePointer()->returnAddress;
}

[[gnu::always_inline]] inline Far16<EntryFrame16> CallerEntryFrame16() {
    return *CallerFramePointer()->entryFrame;
}

[[gnu::always_inline]] inline Pointer16 CallerReturnAddress16() {
    return CallerEntryFrame16().Flat()->callerReturn;
}

// Where the caller's far return address lies.
[[gnu::always_inline]] inline Pointer16 CallerStack16() {
    const Far16<EntryFrame16> frame = CallerEntryFrame16();
    return {USHORT(frame.offset + offsetof(EntryFrame16, callerReturn)), frame.selector};
}
