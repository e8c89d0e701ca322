// The processes of one OS/2 system. A process is alive while it holds the file lock on its id, so
// however it dies, nothing is left to clean up.
#pragma once

#include <string>

#include "os2/types.h"

inline constexpr PID HighestProcessId = 0xFFFF;

struct ProcessIds {
    PID own;
    PID parent;
};
ProcessIds JoinProcessTable();

// Costs a host system call. Ids are given out in turn, so one comes back only after all the others.
bool IsProcessAlive(PID id);

// An id for a process that is about to be started. It takes the id, and is alive from then on,
// when it finds `environmentEntry` ("NAME=value") in its host environment.
struct ChildIdentity {
    PID id;
    std::string environmentEntry;
};
ChildIdentity ReserveChildIdentity();
