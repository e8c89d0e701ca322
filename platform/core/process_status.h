// What each process of the system tells the others of itself, for DosQuerySysState: a file for
// each in the home's folder "status", rewritten whenever the process's threads or modules change.
// A reader takes away the files of processes that have gone.
#pragma once

#include <sys/types.h>

#include <vector>

#include "os2/types.h"

struct PublishedThread {
    TID id;
    ULONG priority;
    pid_t hostId;
};

struct ProcessStatus {
    PID id;
    PID parent;
    ULONG type;
    ULONG session;
    HMODULE program;
    pid_t hostId;
    std::vector<PublishedThread> threads;
    std::vector<HMODULE> modules; // those that come from files
};

// Called as a module handle is taken or given up, and once the program is described.
void NoteModuleInUse(HMODULE handle, bool isInUse);
void PublishProcessStatus();

// On each thread as it starts. A thread's priority is reported as it was then.
void NoteThreadStart();

// Of the processes that live, in the order of their ids.
std::vector<ProcessStatus> ReadProcessStatuses();
