// The menu of a frame.
#pragma once

#include "platform/window/windows.h"

namespace pm {

bool LoadMenu(Window& frame, HMODULE module, ULONG id);

} // namespace pm
