// The processes of one OS/2 system. A process is alive while it holds the file lock on its id, so
// however it dies, nothing is left to clean up.
#pragma once

#include "os2/types.h"

inline constexpr PID HighestProcessId = 0xFFFF;

struct ProcessIds {
    PID own;
    PID parent;
};

// `reserved` comes from the parent, or is 0.
ProcessIds JoinProcessTable(PID reserved);

// Costs a host system call. Ids are given out in turn, so one comes back only after all the others.
bool IsProcessAlive(PID id);

// An id for a child that is about to be started. It is alive once it has joined the table.
PID ReserveProcessId();
