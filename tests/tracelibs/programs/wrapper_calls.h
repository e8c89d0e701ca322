// Calling a wrapper by its label, with a stand-in (stand_in.S) in its system library's place. A
// 16-bit wrapper is called from 16-bit code, on a stack of 2 KB.
#pragma once

#include <cstring>
#include <span>

#include "tests/tracelibs/programs/expectation.h"

struct Signature {
    PCSZ library;
    ULONG ordinal;
    bool is16;
    ULONG argumentBytes;
    ULONG removedBytes;
    ULONG failure;
    PCSZ label;
};

std::span<const Signature> AllSignatures();
const Signature& SignatureOf(PCSZ label);

struct Row;
const Row& RowOf(const Signature& api);

inline constexpr ULONG StackSize16 = 0x800;

struct Observation {
    ULONG result;    // DX:AX of a 16-bit call
    ULONG realCalls; // that reached the stand-in with the same arguments
    bool keptStack;
    bool keptRegisters;     // those that every callee must keep
    bool gaveBackLeft;      // the registers, flags and (if 32-bit) the word below the return
                            // address that the real entry left, DX:AX aside
    ULONG givenCallers;     // real calls that came with the caller's ECX and EDX, if 32-bit
    ULONG stackUsed = 0;    // by a 16-bit call, with its arguments
    ULONG writtenBelow = 0; // by a 32-bit call: how far below the arguments it wrote
};

// What a 16-bit caller finds after it has called `entry` from a stack of StackSize16 bytes, with
// BX 0x1111, CX 0x2222, DX 0x3333, SI 0x4444, DI 0x5555 and BP 0x6666, and the high halves 0x7777
// in EAX and 0x7171 to 0x7676 in the others. The stack's use counts its arguments and return
// address.
struct Seen16 {
    USHORT ax, dx, cx, bx, si, di, bp, sp, ds, es, flags;
    USHORT highHalves[6]; // of EAX, ECX, EBX, ESI, EDI and EBP
    ULONG stackUsed;
};
Seen16 ObserveEntry16(Pointer16 entry, const BYTE* arguments, ULONG bytes);

// The stand-in answers with `result`.
Observation Observe(const Signature& api, const BYTE* arguments, ULONG result);

// Ends the program if the block has the wrong size, or the call spoils the stack or a register.
ULONG CallWithBlock(const Signature& api, const BYTE* block, ULONG bytes, ULONG result);

// CallApi("Dos16Close", NO_ERROR, USHORT(3)): each argument takes the room of its C++ type, and
// together they must fill the API's argument block. Returns what the caller gets.
template <class... Arguments>
ULONG CallApi(PCSZ label, ULONG result, Arguments... arguments) {
    const Signature& api = SignatureOf(label);
    constexpr ULONG bytes = (0 + ... + sizeof(Arguments));
    BYTE block[bytes + 1]{};
    [[maybe_unused]] ULONG used = 0;
    ((std::memcpy(block + (api.is16 ? bytes - used - sizeof arguments : used), &arguments,
                  sizeof arguments),
      used += sizeof arguments),
     ...);
    return CallWithBlock(api, block, bytes, result);
}
