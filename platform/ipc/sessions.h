// Sessions: programs that another program starts.
#pragma once

#include <string_view>

#include "os2/types.h"

// Lets the DosStartSession that started this process, if one did, return. Only the first call
// counts.
void ReportSessionStart(APIRET result, std::string_view failingObject = {});
