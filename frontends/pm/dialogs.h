// Running dialogs, and the things that several of them do with their controls.
#pragma once

#include <string_view>

#include "frontends/pm/messages.h"
#include "frontends/pm/program.h"
#include "frontends/pm/threads.h"
#include "os2/pm_controls.h"

// Over the main window, from the main thread. WM_INITDLG brings `data` in its second parameter.
void RunModalDialog(int id, PFNWP procedure, void* data = nullptr);

// As the one window of a thread, with a help instance of its own. `subject` is for messages.
void RunThreadDialog(const Thread& thread, int id, PFNWP procedure, void* data, PCSZ subject);
void EndThreadDialog(HWND dialog, ULONG result);

// For WM_INITDLG: keeps the creation data for DialogData. Failures are fatal.
void KeepDialogData(HWND dialog, void* data, PCSZ subject);

template <class T>
T& DialogData(HWND dialog) {
    return *static_cast<T*>(WinQueryWindowPtr(dialog, QWL_USER));
}

// The id of the button that a message stands for, or 0. Esc and closing the window count as
// `cancelButton`.
int PressedButton(ULONG message, MPARAM first, int cancelButton);

// The id of the control that sends this notification, or 0.
int NotifyingControl(ULONG message, MPARAM first, USHORT notification);

void CenterDialog(HWND dialog);

// Returns what WM_INITDLG must answer when it has placed the focus.
MRESULT FocusControl(HWND dialog, int id);

void SetControlText(HWND dialog, int id, PCSZ text);
void MakeTextBlack(HWND dialog, int id);
void EnableControl(HWND dialog, int id, bool enabled);
void SetCheck(HWND dialog, int id, bool checked);
bool IsChecked(HWND dialog, int id);

// Makes an MLE a view of `text`, however long that is.
void ShowInMle(HWND dialog, int id, std::string_view text);
