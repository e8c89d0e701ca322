// Where windows are. A frame's title bar and border belong to the X window manager, and have no
// size here.
#pragma once

#include <optional>

#include "platform/window/windows.h"

namespace pm {

// A box of this size in the middle of the screen.
Box CenteredOnScreen(int width, int height);

// Relative to the parent's bottom left corner, or the screen's. Sets the thread's last error when
// there is no such window.
std::optional<Box> PositionOf(HWND handle);
void PlaceWindow(Window& window, Box box);

inline constexpr int ScrollBarWidth = 16;

// Records that a frame is minimized, or no longer is, and tells it.
void TellMinimized(Window& frame, bool minimized);

// Where the client of a frame goes, relative to the frame's top left corner.
Box ClientBoxOf(Window& frame);

// Lays out the parts of a frame, and sends WM_SIZE to each window of it that can be painted on
// and whose size has changed. A top level window of any other kind has only the second.
void UpdateClientSize(Window& frame);
void UpdatePictureSize(Window& window);

} // namespace pm
