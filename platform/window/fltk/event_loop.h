// The thread that runs FLTK's event loop, and hands the user's input to the window system.
#pragma once

#include "platform/window/desktop.h"

// With FLTK's lock held and the display open.
void StartEventLoop(InputHandler handler);

// Releases FLTK's lock on another thread, and makes the loop look again: there may be something to
// draw, or events that Xlib has read ahead.
void UnlockAndWakeEventLoop();

bool IsDisplayLost();
