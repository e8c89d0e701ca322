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

#ifndef __ASSEMBLER__
#include "os2/types.h"

struct Expectation {
    ULONG ordinal; // 0: none
    ULONG size;
    ULONG result;
    ULONG calls; // with that ordinal and exactly these arguments
    BYTE arguments[ARGUMENT_LIMIT];
};
static_assert(offsetof(Expectation, arguments) == EXPECTED_ARGUMENTS);
#endif
