// The OS/2 return code for a failed host call.
#pragma once

#include <cerrno>

#include "os2/errors.h"

APIRET ErrorFromHost(int number = errno);

// For a host call that returns a negative number when it fails.
inline APIRET HostOutcome(long long result) {
    return result < 0 ? ErrorFromHost() : NO_ERROR;
}
