// Where the main window lies on the screen, and how large it is.
#pragma once

// At the saved position, or else where the shell has put it.
void ShowMainWindow();

void SaveWindowPosition();
void RestoreWindowPosition();

// Leaves only the title bar and the action bar. The menu item says where.
void ShrinkToBars(int item);
