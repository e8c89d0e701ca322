// What the parts of the runtime share about the traced process.
#pragma once

#include "common/trace_options.h"
#include "os2/modules.h"

struct RuntimeState {
    // Fixed once the process has started.
    PID processId = 0;
    HMODULE programModule = 0;
    char executablePath[CCHMAXPATH]{};
    char logPath[CCHMAXPATH]{};
    TraceOptions options; // as read: a pause changes nothing here
    decltype(&DosQueryModFromEIP) queryModFromEip = nullptr; // OS/2 2.00 lacks it
};

extern RuntimeState runtime;

inline HMODULE CurrentProgramModule() {
    return runtime.programModule;
}
