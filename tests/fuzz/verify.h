// Stops a fuzz target, so that the fuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Verify(bool holds, const char* claim) {
    if (!holds) {
        std::fprintf(stderr, "Not true: %s\n", claim);
        std::abort();
    }
}
