// OS/2 threads as the rest of the layer sees them.
//
// Data of the layer's own can be `thread_local`: each OS/2 thread is one host thread.
//
// A thread is stopped (by DosEnterCritSec, by DosSuspendThread, or for good when the process ends)
// only in guest code or in a BlockingRegion. It must hold no lock of the layer in either.
#pragma once

#include "os2/process.h"

inline constexpr TID HighestThreadId = 4095;

// 0 on a thread of the layer's own, which runs no guest code.
TID CurrentThreadId();

// What WinGetLastError will report to this thread.
ULONG& LastPmError();

// `hook` is told of each thread that ends: on that thread, or, for those that the end of the
// process stops, on the thread that goes on to run the exit list.
void AtThreadEnd(void (*hook)(TID id));

// Marks a host call that may wait for long: read, poll, a futex, a sleep. Put only the bare call in
// it, because Ctrl+C runs guest code on top of it, and call again after EINTR. It preserves errno.
class BlockingRegion {
public:
    BlockingRegion();
    BlockingRegion(const BlockingRegion&) = delete;
    ~BlockingRegion();
};
