// The date and time for the runtime's own lines.
#pragma once

#include "os2/system.h"

using ClockReading = DATETIME;

// All zeros when the system cannot tell: the line is still worth writing.
inline ClockReading ReadClock() {
    ClockReading now{};
    DosGetDateTime(&now);
    return now;
}
