// What the programs that stand in for a trace library share.
#pragma once

#include <charconv>
#include <cstring>

#include "os2/lib/text_file.h"
#include "runtime/formatters/scalars.h"
#include "runtime/runtime.h"

// The two records of a call that has one parameter and succeeds.
[[gnu::noinline]] inline void TraceCall(PCSZ label, ULONG parameter) {
    BeginRecord();
    LogEntry32(label);
    if (InformationLevel >= ParameterLevel) {
        LogParameterHeader(1, TypeId::ULONG);
        FormatULong(parameter);
    }
    EndRecord();
    BeginRecord();
    LogExit(label);
    LogApiReturn(0);
    EndRecord();
}

// Tells the test that a point was reached, and waits for a byte from it. False at the end of input.
inline bool Await(PCSZ word) {
    Print("%s\n", word);
    char byte = 0;
    ULONG count = 0;
    return DosRead(StandardInput, &byte, 1, &count) == NO_ERROR && count == 1;
}

inline ULONG NumberIn(PCSZ text) {
    ULONG number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}
