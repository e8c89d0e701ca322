// The handlers that 16-bit programs set for the processor's exceptions.
#pragma once

#include <optional>

#include "os2/exceptions.h"

// The context in which the handler of a fault starts, with its interrupt frame pushed. Nothing
// when it has no such handler, or did not happen in 16-bit code.
std::optional<CONTEXTRECORD> ContextOfVector(ULONG exception, CONTEXTRECORD context);
