// The records that TraceCall of programs/traced_call.h leaves at level 2.
#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "tests/support/trace.h"

inline const fs::path CallsProgram = TestModule("runtime/CALLS.EXE");

// The leading line feed is the blank line that parts a record from the one before.
inline std::string EntryRecord(const std::string& ids, const std::string& label, unsigned number) {
    // Room for ten characters and the closing null.
    char value[sizeof "0x00000000"];
    std::snprintf(value, sizeof value, "0x%08X", number);
    return "\n" + ids + " | " + label + " Entry\n          | Parameter 1: ULONG = " + value + "\n";
}

inline std::string ExitRecord(const std::string& ids, const std::string& label) {
    return "\n" + ids + " | " + label + " Exit\n     PASS | Return code: 0\n";
}

// The default ids fit masked text of the first thread; for unmasked records, pass the ids cut out
// of the trace.
inline std::string CallRecords(const std::string& label, unsigned number = 0,
                               const std::string& ids = "PPPP 0001") {
    return EntryRecord(ids, label, number) + ExitRecord(ids, label);
}
