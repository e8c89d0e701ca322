// The client area of the main window, which also receives the commands of the menu.
#pragma once

#include "os2/pm_messages.h"

MRESULT MainWindowProc(HWND client, ULONG message, MPARAM first, MPARAM second);
