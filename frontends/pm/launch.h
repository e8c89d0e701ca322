// Starting the program that has just been enabled.
#pragma once

#include "frontends/pm/threads.h"

// Does nothing for a library, a driver or a DOS program.
void OfferLaunch(const Thread& thread, PSZ path);
