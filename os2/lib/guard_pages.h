// Guard pages that a read of the tracer's own used up.
#pragma once

#include "os2/types.h"

// The system took the guard away before it raised the exception, and the program will want it
// when it touches the page itself: so soon, before the program's other threads change the page.
void RearmGuardPage(ULONG address);
