// When libraries come and go, and the running of their initialisation and termination routines.
// Callers do not hold ModuleMutex(), and failures are thrown as LoadFailure.
#pragma once

#include "platform/loader/linking.h"

// Initialises all that the program needs, and arranges for its termination.
void InitialiseProgram(Module& program);

HMODULE LoadLibrary(const std::string& name);
void FreeLibrary(HMODULE handle);

// Loads and initialises whatever library a forwarder leads to.
Target QueryEntry(HMODULE handle, const EntryRequest& request);
