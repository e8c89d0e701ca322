// The command line of VARNOK.
#pragma once

#include <optional>

#include "frontends/common/size_ranges.h"
#include "frontends/common/trace_libraries.h"
#include "frontends/console/console_program.h"

enum class Mode { Enablement, Customization, Control, Summarization };

struct CommandLine {
    std::optional<Mode> mode;
    std::string fileName;

    // Enablement
    std::optional<bool> enable;
    bool preserveStamp = false;
    LibrarySet selected;

    // Customization
    bool query = false;
    std::optional<ULONG> newBufferLength;
    std::optional<ULONGLONG> newWrappingLength;
    std::optional<ULONG> newLevel;
    ULONG newDosMask = 0; // for these three, 0 is "not given"
    ULONG newGpiMask = 0;
    ULONG newWinMask = 0;
    ULONG givenTraceFlags = 0;
    ULONG newTraceFlags = 0;

    // Control
    bool pause = false;
};

// Returns only for a command line that asks for one job and gives all that it needs.
CommandLine ParseCommandLine(Arguments arguments);
