// Calling 16-bit code from a module.
#pragma once

#include <cstring>
#include <type_traits>

#include "os2/types.h"

// All that a 16-bit callee left in the registers, in the order in which they are pushed.
struct LeftRegisters16 {
    ULONG edi, esi, ebp, esp, ebx, edx, ecx, eax;
    ULONG es, ds; // selectors in the low words
    ULONG eflags;
};
static_assert(sizeof(LeftRegisters16) == 44);

// Far-calls `entry` with `bytes` bytes of arguments, laid out as the callee finds them (the last
// parameter first), and returns DX:AX. The callee runs on the 16:16 alias of this stack.
// `segments` has its DS in the high word and its ES in the low one. If `left` is given, the callee
// starts with its EAX, EBX, ECX, EDX, ESI, EDI, EBP and flags, and it receives all the callee's
// registers as they were when it returned.
extern "C" ULONG CallFar16(Pointer16 entry, const void* arguments, ULONG bytes, ULONG segments = 0,
                           LeftRegisters16* left = nullptr);

// The linker gives the address of an imported ENTRY16 function in 16:16 form.
template <class Result, class... Parameters>
Pointer16 AddressOf16(Result (*entry)(Parameters...)) {
    return Pointer16::FromBits(reinterpret_cast<ULONG>(entry));
}

// A 16-bit stack holds whole words, so a byte takes one too.
constexpr ULONG StackBytes16(ULONG size) {
    return (size + 1) / 2 * 2;
}

// Call16(Dos16Close, file)
template <class Result, class... Parameters>
Result Call16(Result (*entry)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    constexpr ULONG bytes = (0 + ... + StackBytes16(sizeof(Parameters)));
    BYTE block[bytes + 1]{};
    [[maybe_unused]] BYTE* next = block + bytes;
    (std::memcpy(next -= StackBytes16(sizeof arguments), &arguments, sizeof arguments), ...);
    return Result(CallFar16(AddressOf16(entry), block, bytes));
}
