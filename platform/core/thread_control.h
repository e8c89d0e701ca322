// The core's own view of threads: their table, their guest stacks, and stopping them.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <span>

#include "platform/core/threads.h"

inline constexpr TID FirstThreadId = 1;

struct StackBounds {
    ULONG bottom;
    ULONG top;
};

// A thread writes its own row on every call that may wait, so no two rows share a cache line.
struct alignas(64) Thread {
    TID id;
    std::atomic<bool> isAlive;
    std::atomic<ULONG> endCount; // tells apart the threads that have had this id
    std::atomic<pid_t> hostId;

    // Parked, or in a BlockingRegion: it will run no guest code without asking first.
    std::atomic<bool> isResting;
    std::atomic<bool> isSuspended;
    std::atomic<bool> isKilled; // by DosKillThread, and ends when it next runs guest code

    TIB* tib;
    StackBounds ownStack;
    LINFOSEG* localInfo; // the thread's own copy, in a tile of its own; null until one is needed
};

extern constinit thread_local Thread* CurrentThread;

// Where a thread's TIB2 is followed by the address of its own local information segment.
inline constexpr ULONG OwnLocalInfoAfterTib2 = sizeof(TIB2);

// The stack that a 16-bit program started on; empty for any other.
inline StackBounds ProgramStack16;

inline TIB& CurrentTib() {
    return *CurrentThread->tib;
}

// The TIB2 that follows the TIB. The layer never follows the TIB's pointer to it, which the program
// may have changed.
inline TIB2& CurrentTib2() {
    return *reinterpret_cast<TIB2*>(CurrentThread->tib + 1);
}

// Every slot that has been used, thread 1 first. A slot outlives its thread.
std::span<Thread> AllThreads();
Thread* FindThread(TID id);

void StartFirstThread();

// Gives every thread, and every thread to come, its own local information segment.
bool GiveThreadsLocalInfo();

// Makes `stack` the one that guest code is called on, with no exception handlers.
void UseGuestStack(StackBounds stack);

// Not for thread 1, whose end is that of the process.
[[noreturn]] void EndThread();
void RunThreadEndHooks(TID id);

// Returns when the caller is the only thread that runs. Calls nest.
void StopOtherThreads();
void ReleaseOtherThreadsIfHeld();

// Waits for as long as the calling thread is to stay stopped. Safe in a signal handler.
void ParkWhileStopped();

// Has parked threads look again at whether they are still to stay stopped.
void WakeParkedThreads();
