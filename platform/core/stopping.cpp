// Stopping threads where they hold no lock: critical sections, suspension and the end of a process.
//
// Whoever stops a thread first records the reason and then waits to see it resting. A thread stops
// resting first and then looks for a reason. So one of the two always notices the other.
#include <sched.h>
#include <unistd.h>

#include <cerrno>

#include "os2/errors.h"
#include "platform/core/gates.h"
#include "platform/core/host_signals.h"
#include "platform/core/process.h"
#include "platform/core/signals.h"
#include "platform/core/thread_control.h"

namespace {

std::atomic<Thread*> soleThread;
ULONG soleDepth;

// Counts the occasions on which a parked thread may have become free.
std::atomic<int> releases;

// A suspended thread 1 goes on while a signal waits for it, so that the signal can end the process
// as any other would. Inside a must-complete section, such as a trace record, it goes on to the
// section's end, where it takes the signal. A critical section keeps it stopped all the same.
bool MustStop(const Thread& thread) {
    const Thread* const sole = soleThread;
    if (sole)
        return sole != &thread;
    return thread.isSuspended && !thread.isKilled &&
           !(thread.id == FirstThreadId && IsSignalWaiting());
}

// A thread busy in the layer comes to rest when its entry returns. One that never does is given up
// on in the end: it is not running guest code either, and will stop before it does.
void WaitUntilResting(const Thread& thread) {
    constexpr int Yields = 100;
    constexpr int Naps = 10'000;
    constexpr useconds_t NapMicroseconds = 500;
    const auto isRunning = [&] { return thread.isAlive && !thread.isResting && MustStop(thread); };
    for (int round = 0; round < Yields + Naps && isRunning(); ++round) {
        if (round < Yields)
            sched_yield();
        else
            usleep(NapMicroseconds);
    }
}

void AskToStop(const Thread& thread) {
    if (thread.isAlive && !thread.isResting && &thread != CurrentThread)
        Interrupt(thread);
}

} // namespace

void WakeParkedThreads() {
    ++releases;
    releases.notify_all();
}

void ParkWhileStopped() {
    Thread& self = *CurrentThread;
    for (self.isResting = false; MustStop(self); self.isResting = false) {
        const int releasesSeen = releases;
        self.isResting = true;
        if (MustStop(self))
            releases.wait(releasesSeen);
    }
}

void StopOtherThreads() {
    if (soleThread == CurrentThread) {
        ++soleDepth;
        return;
    }
    for (Thread* none = nullptr; !soleThread.compare_exchange_strong(none, CurrentThread);
         none = nullptr)
        ParkWhileStopped();
    soleDepth = 1;
    for (const Thread& thread : AllThreads())
        AskToStop(thread);
    for (const Thread& thread : AllThreads())
        WaitUntilResting(thread);
}

void ReleaseOtherThreadsIfHeld() {
    if (soleThread != CurrentThread || IsProcessEnding())
        return;
    soleThread = nullptr;
    WakeParkedThreads();
}

// A thread of the layer's own runs no guest code, and nothing stops it.
BlockingRegion::BlockingRegion() {
    if (!CurrentThread)
        return;
    CurrentThread->isResting = true;
    if (Gate.isAttentionDue)
        AskForAttention();
}

BlockingRegion::~BlockingRegion() {
    if (!CurrentThread)
        return;
    const int error = errno;
    ParkWhileStopped();
    errno = error;
}

APIRET DosEnterCritSec() {
    StopOtherThreads();
    return NO_ERROR;
}

APIRET DosExitCritSec() {
    if (soleThread != CurrentThread || soleDepth == 0)
        return ERROR_CRITSEC_UNDERFLOW;
    if (--soleDepth == 0)
        ReleaseOtherThreadsIfHeld();
    return NO_ERROR;
}

APIRET16 Dos16EnterCritSec() {
    return DosEnterCritSec();
}

APIRET16 Dos16ExitCritSec() {
    return DosExitCritSec();
}

APIRET DosSuspendThread(TID id) {
    Thread* const thread = FindThread(id);
    if (!thread)
        return ERROR_INVALID_THREADID;
    thread->isSuspended = true;
    AskToStop(*thread);

    // Resting lets two threads suspend each other, and this one suspend itself.
    const BlockingRegion region;
    WaitUntilResting(*thread);
    return NO_ERROR;
}

// The thread ends when it next runs guest code: at once if it does, or when the call that it is in
// returns. Thread 1 is the process, which DosExit ends.
APIRET DosKillThread(TID id) {
    Thread* const thread = FindThread(id);
    if (!thread || thread == CurrentThread || id == FirstThreadId)
        return ERROR_INVALID_THREADID;
    if (thread->isKilled.exchange(true))
        return ERROR_BUSY;
    // One that rests is told too, to see to it on its way out of the layer.
    Interrupt(*thread);
    WakeParkedThreads();
    return NO_ERROR;
}

APIRET DosResumeThread(TID id) {
    Thread* const thread = FindThread(id);
    if (!thread)
        return ERROR_INVALID_THREADID;
    if (!thread->isSuspended.exchange(false))
        return ERROR_NOT_FROZEN;
    WakeParkedThreads();
    return NO_ERROR;
}
