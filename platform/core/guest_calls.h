// Calling OS/2 code from the layer. It runs on the thread's guest stack, below the caller of the
// entry being served, and may call any entry in turn. Hold no lock of the layer meanwhile.
#pragma once

#include <initializer_list>

#include "os2/types.h"

inline constexpr ULONG MostGuestArguments = 8;

// Returns EAX.
ULONG CallGuest32(ULONG routine, std::initializer_list<ULONG> arguments);

// CallGuest(windowProcedure, window, message, first, second)
template <class Result, class... Parameters, class... Arguments>
Result CallGuest(Result (*routine)(Parameters...), Arguments... arguments) {
    static_assert(sizeof...(Parameters) <= MostGuestArguments);
    return Result(CallGuest32(ULONG(routine), {ULONG(Parameters(arguments))...}));
}

// Interrupts enabled, as in every thread, and all else clear.
inline constexpr ULONG GuestStartFlags = 0x202;

struct Registers16 {
    USHORT ax, bx, cx, dx, si, di, bp;
    SEL ds, es;
    ULONG flags = GuestStartFlags;
};

// All zero but DS, which is the program's automatic data segment.
Registers16 ProgramRegisters16();

// What the 16-bit caller of the entry being served had in its registers, and of its flags those
// that code may set.
Registers16 CallerRegisters16();

// Pushes `arguments` first to last, far-calls `routine` and returns DX:AX.
ULONG CallGuest16(Pointer16 routine, std::initializer_list<USHORT> arguments,
                  const Registers16& registers = {});

// Gives thread 1 to the program, on the `stackSize` bytes below `stackTop`. The 32-bit form passes
// the module handle, 0, the environment and the command line that ProcessInfoBlock holds. When the
// program returns, the process ends with EAX or AX. A 32-bit stack of a size that its file records
// grows as it is used, if it is an object of its own.
[[noreturn]] void EnterProgram32(ULONG start, ULONG stackTop, ULONG stackSize, bool isSizeRecorded);
[[noreturn]] void EnterProgram16(Pointer16 start, Pointer16 stackTop, ULONG stackSize,
                                 const Registers16& registers);

// Starts a 16-bit thread with SS:SP at `stackTop`, where 16-bit runtimes leave what it is to do.
// It has nothing to return to, and ends by DosExit.
[[noreturn]] void EnterThread16(Pointer16 start, Pointer16 stackTop, const Registers16& registers);
