// Only one front end runs at a time, of either kind, since both write the same options.
#pragma once

#include "common/version.h"
#include "frontends/common/failure.h"
#include "os2/errors.h"
#include "os2/lib/format_string.h"
#include "os2/semaphores.h"

// The claim is the existence of the semaphore, not its ownership, and lasts until it is closed.
[[nodiscard]] inline Failure ClaimSingleInstance(HMTX& mutex) {
    if (DosCreateMutexSem("\\SEM32\\VARNOK.SEM", &mutex, 0, FALSE) == ERROR_DUPLICATE_NAME)
        return Formatted("Another instance of %s is already running", ProductName);
    return {};
}
