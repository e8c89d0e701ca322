// Warnings, errors and questions.
#pragma once

#include "frontends/common/failure.h"
#include "os2/lib/format.h"
#include "os2/pm_dialogs.h"

// `style` is MB_ERROR or MB_WARNING.
PRINTF_LIKE(2, 3) void ReportMessageBox(ULONG style, PCSZ format, ...);

// Ends the calling thread, and with the main thread the program. No destructor runs.
PRINTF_LIKE(1, 2) [[noreturn]] void ReportPmFatalError(PCSZ format, ...);

inline void EndThreadOn(const Failure& failure) {
    if (failure)
        ReportPmFatalError("%s", failure->c_str());
}

bool AskYesNo(PCSZ title, PCSZ question);
