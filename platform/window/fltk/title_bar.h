// The title bar, system menu and minimize and maximize buttons of a frame, which the desktop draws
// where no window manager does. It is an X window of its own, just above the frame.
#pragma once

#include <FL/Fl_Window.H>

class TopLevel;

// Null when the frame asks for none of them.
Fl_Window* CreateTitleBar(TopLevel& frame);

// Puts it above the frame, at the frame's width.
void FollowFrame(Fl_Window& titleBar, const TopLevel& frame);
