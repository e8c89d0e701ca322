// The call that a stand-in library is waiting for. Both C++ and assembler include this.
#pragma once

// A stand-in's own entry, which returns the address of its expectation.
#define EXPECTATION_ORDINAL 20000

#define EXPECTED_ORDINAL 0
#define EXPECTED_SIZE 4
#define EXPECTED_RESULT 8
#define EXPECTED_CALLS 12
#define EXPECTED_ARGUMENTS 16
#define ARGUMENT_LIMIT 64
#define EXPECTED_GIVEN_CALLERS 80

// What the expected call leaves in the registers that a callee may change, and what the caller had
// there before: a caller must get back the former. No arithmetic sets both ZF and SF, so only a
// POPF can make these flags.
#define CALLER_ECX 0x44444444
#define CALLER_EDX 0x55555555
#define LEFT_ECX 0x4C454654
#define LEFT_EDX 0x44584C46
#define LEFT_CX 0x4C43
#define LEFT_BX 0x4C42
#define LEFT_SI 0x4C53
#define LEFT_DI 0x4C44
#define LEFT_FLAGS 0x08D7            // OF SF ZF AF PF CF, and the bit that is always set
#define LEFT_BELOW_RETURN 0x4C425257 // by a 32-bit entry, in the word below its return address
#define CALLER_FLAGS 0x0002
#define ARITHMETIC_FLAGS 0x08D5

#ifndef __ASSEMBLER__
#include "os2/types.h"

struct Expectation {
    ULONG ordinal; // 0: none
    ULONG size;
    ULONG result;
    ULONG calls; // with that ordinal and exactly these arguments
    BYTE arguments[ARGUMENT_LIMIT];
    ULONG givenCallers; // of those calls, how many came with the caller's ECX and EDX
};
static_assert(offsetof(Expectation, arguments) == EXPECTED_ARGUMENTS);
static_assert(offsetof(Expectation, givenCallers) == EXPECTED_GIVEN_CALLERS);
#endif
