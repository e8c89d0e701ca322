// Formatter calls side by side with the lines they must write. RunFormatterChecks in
// tests/support/trace.h runs the program and compares.
//
//     CHECK(FormatSIZEL32(Place(SIZEL{1, 2})), R"(
//     0x05000000
//       cx = 0x00000001
//       cy = 0x00000002
//     )");
//
// The expected text leaves out the "          | " of detail lines, and may start with a line feed.
// Every check also fails on an unfinished line and on a depth that did not return. It then resets
// the test memory; to check another level, assign to InformationLevel.
#pragma once

#include "runtime/runtime.h"
#include "tests/programs/test_memory.h"

#define CHECK(call, expected)                                                                      \
    do {                                                                                           \
        BeginCheck(__LINE__, expected);                                                            \
        call;                                                                                      \
        EndCheck();                                                                                \
    } while (false)

void BeginCheck(int line, PCSZ expected);
void EndCheck();
