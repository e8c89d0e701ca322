// The runtime's errors and warnings, which go to VARNOK.ERR and to standard output.
#pragma once

#include "os2/lib/format.h"
#include "os2/types.h"

// Puts the error file on the boot drive.
void LocateErrorFile();

// These take no lock, so any thread may report, inside a record or outside.
PRINTF_LIKE(2, 3) void ReportError(BOOL fatal, PCSZ format, ...);

template <class... Arguments>
[[noreturn]] void ReportFatalError(PCSZ format, Arguments... arguments) {
    ReportError(TRUE, format, arguments...);
    __builtin_trap();
}
