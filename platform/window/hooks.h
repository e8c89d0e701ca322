// Calling the program's hooks as messages pass. Each lets go of the lock while a hook runs.
#pragma once

#include "os2/pm_hooks.h"
#include "platform/window/windows.h"

namespace pm {

// True when a hook took the message, which then goes no further. The message lies in the
// program's memory.
bool RunInputHooks(QMSG* message, bool removed);
bool RunFilterHooks(QMSG* message, LONG filter);

void RunSendHooks(HWND window, const Message& message);

} // namespace pm
