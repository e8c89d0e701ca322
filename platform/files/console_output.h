// Text for the console, as a stream: the host's standard output, converted for a terminal.
#pragma once

#include <string_view>

#include "os2/types.h"

APIRET WriteToConsole(std::string_view text);
