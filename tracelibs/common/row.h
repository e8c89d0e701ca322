// What a wrapper knows of its API, and of one call to it. notation.h is how rows are written.
#pragma once

#include <optional>

#include "runtime/runtime.h"

struct Call;

// A number taken from a call. It is missing when it lies in memory that cannot be read.
using Value = std::optional<LONG>;

// How a result is judged, and what the API returns when it fails.
struct PassRule {
    bool (*passes)(LONG result);
    LONG failure;
};

enum class ReturnLine : BYTE { Code, ULong, UShort, UChar, Pointer16, NoStatus, None };

enum class Linkage : BYTE {
    System32,
    System32Removing4, // the callee removes the first argument
    Jump32,            // the real entry is reached by a jump and does not come back
    Pascal16,
};

using ApiLabel = char[44]; // "Dos32Write"

struct ParameterSlot {
    TypeId type;
    BYTE offset; // in the caller's argument block
    BYTE size;
};

struct Row {
    using Hook = void (*)(const Call&);

    BYTE argumentBytes; // first, for entry16.S
    Linkage linkage;
    USHORT ordinal;
    USHORT minimumOsLevel; // 0: every system has the entry
    bool isBoundIfTraced;
    bool isTimed;
    bool hasResult16;
    ULONG groupBit;
    ULONG* entryPointer; // the real entry, in the row's form; 0 while a gated one is unbound

    ReturnLine returnLine;
    TypeId resultType;
    PassRule rule;

    Hook showInputs;
    Hook showOutputs;
    bool (*showsTiming)(const Call&);
    Hook endsEntryRecord; // these two run inside their records, whatever the level
    Hook endsExitRecord;
    Hook followsUntracedCall;
    bool (*freezesOtherThreads)(const Call&);

    ApiLabel label;
    ParameterSlot parameters[14];

    constexpr bool IsGated() const { return minimumOsLevel != 0 || isBoundIfTraced; }
    constexpr bool Is16() const { return linkage == Linkage::Pascal16; }
};

// The standard stack frame that the entry sequences build for the runtime to find.
struct WrapperFrame;

struct Call {
    const Row& row;
    const WrapperFrame* frame;
    const BYTE* arguments;
    LONG result = 0;
    bool passed = false;

    // Parameters count from 1. A 16-bit one is widened without sign.
    LONG Parameter(int number) const;
    LONG HighHalf(int number) const; // of a 64-bit parameter

    // A pointer of the call's own form, in either form.
    PCVOID Flat(LONG pointer) const;
    Pointer16 Far(LONG pointer) const;

    // The only way in which a wrapper reads the caller's memory: a copy of what a parameter points
    // to, if all of it can be read.
    template <class T>
    std::optional<T> Read(int number) const {
        T copy;
        return Copy(&copy, Parameter(number), sizeof copy) ? copy : std::optional<T>();
    }
    bool Copy(void* copy, LONG pointer, ULONG size) const;

    // The same for a number, at the width that the parameter's type gives.
    Value Pointee(int number) const;
};

// Calls an entry of the runtime that looks for the caller through EBP.
template <auto entry>
void CallInFrame(const Call& call, PCSZ argument = nullptr) {
    const WrapperFrame* frame = call.frame;
    asm volatile("pushl %%ebp\n"
                 "movl %[frame], %%ebp\n"
                 "pushl %[argument]\n"
                 "call %P[entry]\n"
                 "popl %%eax\n"
                 "popl %%ebp"
                 : [frame] "+a"(frame), [argument] "+d"(argument)
                 : [entry] "i"(entry)
                 : "ecx", "memory", "cc");
}
