// Dialogs, both a program's and the layer's own.
#pragma once

#include "os2/pm_dialogs.h"
#include "platform/window/controls.h"

namespace pm {

// The measures of the layer's own dialogs.
inline constexpr int Margin = 16;
inline constexpr int Spacing = 8;
inline constexpr int LineHeight = 20;
inline constexpr int FieldHeight = 28;
inline constexpr int ButtonWidth = 88;

struct ButtonPlan {
    ULONG id;
    const char* text;
};

WindowPointer CreateDialog(HWND owner, ULONG id, Box box, const std::string& title);

// A row of push buttons in the bottom right corner.
void AddButtons(Window& dialog, const std::vector<ButtonPlan>& buttons, ULONG defaultId);

MRESULT DefaultDialogProcedure(Window& dialog, const Message& message);
void Dismiss(Window& dialog, ULONG result);

// Shows the dialog until it is dismissed, and destroys it.
ULONG RunModal(Window& dialog);

// A message box, with one of the MB_ styles of buttons.
ULONG ShowMessage(HWND owner, const std::string& text, const std::string& caption, ULONG id,
                  ULONG style);

} // namespace pm
