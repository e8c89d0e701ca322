// What each process of the system tells the others of itself, for DosQuerySysState: a file for
// each in the home's folder "status", rewritten whenever the process's threads or modules change.
// A reader takes away the files of processes that have gone.
#pragma once

#include <sys/types.h>

#include <map>
#include <vector>

#include "os2/types.h"

struct PublishedThread {
    TID id;
    ULONG priority;
    pid_t hostId;
};

// As the process's file begins.
struct ProcessFacts {
    PID id;
    PID parent;
    ULONG type;
    ULONG session;
    HMODULE program;
    pid_t hostId;
};

struct ProcessStatus : ProcessFacts {
    std::vector<PublishedThread> threads;
    std::vector<HMODULE> modules;                    // those that come from files
    std::map<HMODULE, std::vector<HMODULE>> imports; // of each, those that come from files
};

// Called as a module handle is taken or given up, and once the program is described.
void NoteModuleInUse(HMODULE handle, bool isInUse);
void PublishProcessStatus();

// Once a module is linked: the modules from files that it imports.
void NoteModuleImports(HMODULE handle, std::vector<HMODULE> imports);

// On each thread as it starts. A thread's priority is reported as it was then.
void NoteThreadStart();

// Of the processes that live, in the order of their ids.
std::vector<ProcessStatus> ReadProcessStatuses();
