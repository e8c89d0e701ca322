// OS/2 signals: Ctrl+C and the request to end. Thread 1 takes them.
#pragma once

#include "os2/exceptions.h"

// Both are safe in a host signal handler. Only thread 1 asks the second. A flag of DosFlagProcess
// comes with the argument for the handler.
void PostSignal(ULONG signal, USHORT argument = 0);
bool IsSignalDue();

// Whether a signal waits for thread 1, even one that is in a must-complete section.
bool IsSignalWaiting();

// Runs the program's handlers, and ends the process for a signal that none takes.
void DeliverSignals(const CONTEXTRECORD& interrupted);
