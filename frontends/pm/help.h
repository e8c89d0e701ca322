// Help instances, and showing their panels.
#pragma once

#include "os2/pm_help.h"

// Both only warn when they fail; the names are for that warning.
HWND CreateHelpInstance(HAB anchor, int helpTable, PCSZ subject);
void AssociateHelpInstance(HWND instance, HWND frame, PCSZ subject, PCSZ windowKind);

void DestroyHelpInstance(HWND instance);

// Any thread may use these two, which go to the instance of the main window.
void SendHelpMessage(ULONG message);
void DisplayHelp(int panel);
