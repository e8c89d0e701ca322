// Where windows are. A frame's title bar and border belong to the X window manager, and have no
// size here.
#pragma once

#include "platform/window/windows.h"

namespace pm {

// A box of this size in the middle of the screen.
Box CenteredOnScreen(int width, int height);

// Sends WM_SIZE to the client of a frame, if it has changed.
void UpdateClientSize(Window& frame);

} // namespace pm
