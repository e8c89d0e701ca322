// The help manager. A help instance is its window, hidden until help is asked for.
#pragma once

#include "platform/window/windows.h"

namespace pm {

// Answers F1 on a control or a menu item of a frame or a dialog.
void ShowContextHelp(Window& window, ULONG item);

} // namespace pm
