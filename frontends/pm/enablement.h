// Switching tracing on and off in one executable file, on a thread of its own.
#pragma once

#include "os2/types.h"

void EnablementThread(ULONG);
