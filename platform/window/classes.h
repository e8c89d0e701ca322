// Window classes: the program's, and the window system's own ones named by number.
#pragma once

#include <optional>
#include <vector>

#include "os2/pm_templates.h"

#include "platform/window/windows.h"

namespace pm {

struct WindowClass {
    PFNWP procedure;
    ULONG style;
    ULONG dataSize;
};

// Null when the program has registered none of that name.
const WindowClass* FindClass(const std::string& name);

// The view of a control of the window system's, by its class name: "#3" for a button.
std::optional<ViewKind> ControlKindOf(const std::string& name, ULONG style);

// "#3" for WC_BUTTON. Empty when the pointer leads to no name.
std::string ClassNameOf(PCSZ name);

// A frame of the standard window, without its client. Null when its resources cannot be had.
WindowPointer CreateFrame(ULONG style, ULONG flags, const std::string& title, HMODULE module,
                          ULONG id, Box box);

// Accelerator tables, which a frame looks up as each key comes. Null when there is none.
const std::vector<ACCEL>* FindAccelTable(LHANDLE table);
LHANDLE LoadAccelTable(HMODULE module, ULONG id); // sets the last error when it gives 0

// Shows those of the frame's title bar, system menu and buttons that are still its children.
void UpdateFrameControls(Window& frame);

// A window of a program's class, which has been told WM_CREATE. Null when it refused.
WindowPointer CreateOfClass(Window* parent, const std::string& name, const WindowClass& kind,
                            ULONG id, ULONG style, Box box, const std::string& text,
                            PVOID controlData);

} // namespace pm
