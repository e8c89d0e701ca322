// The trace options, and how the user profile keeps them.
#pragma once

#include <string>

#include "common/api_groups.h"
#include "common/trace_flags.h"
#include "os2/types.h"

// The initial values are the defaults, which an absent key reads as.
struct TraceOptions {
    ULONG maximumBufferLength = 0x100; // 0: show whole buffers
    ULONG dosGroupMask = DosApiGroupTable.AllGroups();
    ULONG fileWrappingLength = 0; // 0: never wrap; the low 32 bits of WrappingLength
    ULONG gpiGroupMask = GpiApiGroupTable.AllGroups();
    ULONG traceFlags = 0;
    ULONG informationLevel = CallLevel;
    ULONG winGroupMask = WinApiGroupTable.AllGroups();
    ULONG traceControlFlags = 0;
    ULONG numberApisMonitoring = 100;     // 0: no notices
    ULONG fileLengthMonitoring = 0x10000; // 0: no notices
    ULONG fileWrappingLengthHigh = 0;
};

// A length past 4 GB keeps its upper half under a key of its own, so that the profiles of earlier
// versions read as they did, and their programs still find the text of ten characters they expect.
ULONGLONG WrappingLength(const TraceOptions& options);
void SetWrappingLength(TraceOptions& options, ULONGLONG length);

struct Option {
    PCSZ key;
    ULONG TraceOptions::*field;
};

// clang-format off
inline constexpr Option
    BufferLengthOption{"Maximum Buffer Length",   &TraceOptions::maximumBufferLength},
    DosGroupsOption   {"DOSCALLS APIs Groups",    &TraceOptions::dosGroupMask},
    WrappingOption    {"File Wrapping Length",    &TraceOptions::fileWrappingLength},
    GpiGroupsOption   {"PMGPI APIs Groups",       &TraceOptions::gpiGroupMask},
    TraceFlagsOption  {"Trace Flags",             &TraceOptions::traceFlags},
    LevelOption       {"Trace Information Level", &TraceOptions::informationLevel},
    WinGroupsOption   {"PMWIN APIs Groups",       &TraceOptions::winGroupMask},
    ControlFlagsOption{"Trace Control Flags",     &TraceOptions::traceControlFlags},
    ApiCountOption    {"Number APIs Monitoring",  &TraceOptions::numberApisMonitoring},
    FileLengthOption  {"File Length Monitoring",  &TraceOptions::fileLengthMonitoring},
    WrappingHighOption{"File Wrapping Length High", &TraceOptions::fileWrappingLengthHigh};
// clang-format on

// The options that the option line shows, and the one that holds the rest of a long -F.
inline constexpr Option CustomizationOptions[] = {
    BufferLengthOption, DosGroupsOption, WrappingOption,  GpiGroupsOption,
    TraceFlagsOption,   LevelOption,     WinGroupsOption, WrappingHighOption};

// Reading fails on a stored text that is not "0x" and eight digits long.
[[nodiscard]] bool ReadOption(const Option& option, TraceOptions& options);
[[nodiscard]] bool WriteOption(const Option& option, const TraceOptions& options);

// These two stop at the first failure. Only the options that differ from `stored` are written.
[[nodiscard]] bool ReadCustomization(TraceOptions& options);
[[nodiscard]] bool WriteCustomization(const TraceOptions& stored, const TraceOptions& options);

// " -B 256 -C OFF -D ALL -E OFF -F ALL -G ALL -I OFF -L 1 -T OFF -W ALL"
std::string OptionLine(const TraceOptions& options);
