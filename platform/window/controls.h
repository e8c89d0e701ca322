// The controls of a dialog: the messages they take, and what they tell their dialog.
#pragma once

#include "os2/pm_controls.h"
#include "platform/window/windows.h"

namespace pm {

// A list is only for the layer's own dialogs. Its notifications carry the index of the line.
WindowPointer CreateControl(Window& dialog, ULONG id, const ViewPlan& plan);

} // namespace pm
