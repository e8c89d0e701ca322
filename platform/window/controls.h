// The controls of a dialog: the messages they take, and what they tell their dialog.
#pragma once

#include "os2/pm_controls.h"
#include "platform/window/windows.h"

namespace pm {

// A list is only for the layer's own dialogs. Its notifications carry the index of the line.
WindowPointer CreateControl(Window& dialog, ULONG id, const ViewPlan& plan);

// A list box of the program's, which LM_ messages fill and which tells of a pick with its handle.
void ServeAsListBox(Window& list);
void ServeAsComboBox(Window& combo);

} // namespace pm
