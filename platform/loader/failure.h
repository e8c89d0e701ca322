// Why a module could not be loaded.
#pragma once

#include <string>

#include "os2/errors.h"

// Thrown inside the loader only, and caught before any OS/2 code is returned to.
struct LoadFailure {
    APIRET code;
    std::string subject; // for the buffer that DosLoadModule is given
    std::string message; // for the user, when the program cannot start
};
