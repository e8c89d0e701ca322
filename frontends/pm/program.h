// What all parts of the program share. The main thread sets it before any other thread starts.
#pragma once

#include "frontends/pm/resources/ids.h"
#include "os2/pm_windows.h"
#include "os2/semaphores.h"

struct Program {
    HAB anchor; // the main thread's; null while there is no window system
    HWND frame;
    HWND client;
    HWND menu;
    HWND help;
    SIZEL screen;

    // Its name keeps a second front end from starting. Owning it is the right to show a dialog for
    // opening a file.
    HMTX instanceMutex;
};

inline Program program;
