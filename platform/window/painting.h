// What a window shows: the part that needs painting, and handing what was drawn to the desktop.
#pragma once

#include "platform/window/windows.h"

namespace pm {

// Shows what has been drawn on the windows of the calling thread since they were last shown.
void PresentChanges();
void PresentChanges(Window& window);

} // namespace pm
