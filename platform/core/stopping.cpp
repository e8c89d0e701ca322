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

// A critical section keeps thread 1 stopped all the same, and a must-complete section keeps the
// signal waiting.
bool MayTakeSignals(const Thread& thread) {
    return thread.id == FirstThreadId && IsSignalWaiting() &&
           thread.tib->tib_ptib2->tib2_usMCCount == 0;
}

bool MustStop(const Thread& thread, bool canTakeSignals = false) {
    const Thread* const sole = soleThread;
    if (sole)
        return sole != &thread;
    return thread.isSuspended && !(canTakeSignals && MayTakeSignals(thread));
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

void ParkWhileStopped(bool canTakeSignals) {
    Thread& self = *CurrentThread;
    for (self.isResting = false; MustStop(self, canTakeSignals); self.isResting = false) {
        const int releasesSeen = releases;
        self.isResting = true;
        if (MustStop(self, canTakeSignals))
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

BlockingRegion::BlockingRegion() {
    CurrentThread->isResting = true;
    if (Gate.isAttentionDue)
        AskForAttention();
}

BlockingRegion::~BlockingRegion() {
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

APIRET DosResumeThread(TID id) {
    Thread* const thread = FindThread(id);
    if (!thread)
        return ERROR_INVALID_THREADID;
    if (!thread->isSuspended.exchange(false))
        return ERROR_NOT_FROZEN;
    WakeParkedThreads();
    return NO_ERROR;
}
