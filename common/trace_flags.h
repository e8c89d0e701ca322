// The bits of the two flag words among the trace options, and the information levels.
#pragma once

#include "os2/types.h"

// "Trace Flags"
inline constexpr ULONG TimeStamping = 0x01;
inline constexpr ULONG ApiInterception = 0x02;
inline constexpr ULONG DumpStack = 0x04;
inline constexpr ULONG EbcdicTranslation = 0x08;
inline constexpr ULONG TracingControl = 0x10;
inline constexpr ULONG AllTraceFlags =
    TimeStamping | ApiInterception | DumpStack | EbcdicTranslation | TracingControl;

// "Trace Control Flags"
inline constexpr ULONG Paused = 0x01;

// "Trace Information Level": each level shows what the one before it does, and more.
inline constexpr ULONG PausedLevel = 0;
inline constexpr ULONG CallLevel = 1;
inline constexpr ULONG ParameterLevel = 2;
inline constexpr ULONG ContentsLevel = 3;
