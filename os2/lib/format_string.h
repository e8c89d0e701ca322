// Formatted print into a string on the heap.
#pragma once

#include <string>

#include "os2/lib/format.h"

PRINTF_LIKE(1, 2) std::string Formatted(const char* format, ...);
