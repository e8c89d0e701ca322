// Handles of modules that come from files. A handle means the same in every process of a home.
#pragma once

#include <string>

#include "os2/types.h"

// Lower numbers are left to the system libraries.
inline constexpr HMODULE FirstFileHandle = 0x100;

// The handle of the module at the OS/2 path `path`; 0 when there is none to be had.
HMODULE AcquireModuleHandle(const std::string& path);
void ReleaseModuleHandle(HMODULE handle);

// Empty for a bad handle. The handles of a process that has ended still answer until they are
// needed again, so that what it left in a queue can be made sense of.
std::string PathOfModuleHandle(HMODULE handle);
