// Messages beyond sending and posting to one window: peeking, broadcasting, timers, and the waits
// of a thread that others may send to.
#include <chrono>

#include "os2/errors.h"
#include "os2/semaphores.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

// How often a waiting thread looks for messages sent to it.
constexpr ULONG SentMessageSlice = 20;

// A queue handle is this mark with the thread in the low 16 bits, so thread 3 has 0x40000003.
constexpr HMQ QueueMark = 0x40000000;

// Only the form of the handle is checked; whether the thread has a queue is left to the callers.
std::optional<TID> ThreadOfHandle(HMQ queue) {
    if ((queue & 0xFFFF0000) != QueueMark)
        return std::nullopt;
    return TID(queue & 0xFFFF);
}

// Waits in slices, and between them answers what other threads send.
template <class Wait>
APIRET WaitAnswering(ULONG timeout, Wait wait) {
    // The start is taken once, so time spent answering messages counts towards the timeout.
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        ULONG slice = SentMessageSlice;
        // A timeout of 50 is waited for in slices of at most 20, 20 and 10, and then a slice of 0
        // polls a last time. A timeout of 0 polls once. An indefinite wait never has a slice of 0,
        // so it never ends with ERROR_TIMEOUT.
        if (timeout != SEM_INDEFINITE_WAIT) {
            const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
            if (ULONG(spent) >= timeout)
                slice = 0;
            else
                slice = std::min<ULONG>(slice, timeout - spent);
        }
        // The wait runs outside the lock taken below, which is held only while messages are
        // answered. Holding it here would keep other threads from the window calls that may have
        // to come before the semaphore is posted.
        const APIRET result = wait(slice);
        if (result != ERROR_TIMEOUT || slice == 0)
            return result;
        const Locked locked;
        ServeSentMessages();
    }
}

void Broadcast(HWND parent, const Message& message, ULONG options) {
    const auto isTarget = [&](const Window& window) {
        // Top-level windows have no parent, which is how the children of the desktop are known.
        const bool below = parent == HWND_DESKTOP
                               ? !window.parent
                               : window.parent && window.parent->handle == parent;
        return below && (!(options & BMSG_FRAMEONLY) || window.kind == ViewKind::Frame ||
                         window.kind == ViewKind::Dialog);
    };
    for (const WindowPointer& window : WindowsWhere(isTarget)) {
        // The windows were gathered before the first send, and a procedure that has run since may
        // have destroyed some of them.
        if (window->destroyed)
            continue;
        if (options & BMSG_SEND)
            Send(*window, message);
        else
            Post(*window, message);
        // BMSG_FRAMEONLY chooses among the first level alone: below a chosen frame every child
        // gets the message. Nothing below a window that was left out is visited.
        if (options & BMSG_DESCENDANTS)
            Broadcast(window->handle, message, options & ~BMSG_FRAMEONLY);
    }
}

} // namespace
} // namespace pm

using namespace pm;

BOOL WinPeekMsg(HAB, QMSG* message, HWND filter, ULONG first, ULONG last, ULONG options) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    const std::optional<QMSG> next = PeekMessage(filter, first, last, options & PM_REMOVE);
    // An empty queue is an ordinary FALSE, reported without an error.
    if (!next)
        return FALSE;
    return WriteGuest(message, *next) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

BOOL WinPostQueueMsg(HMQ queue, ULONG message, MPARAM first, MPARAM second) {
    const Locked locked;
    const std::optional<TID> thread = ThreadOfHandle(queue);
    if (!thread || !PostToThread(*thread, {message, first, second}))
        return Fail(PMERR_INVALID_HMQ);
    return TRUE;
}

BOOL WinBroadcastMsg(HWND parent, ULONG message, MPARAM first, MPARAM second, ULONG options) {
    const Locked locked;
    if (parent != HWND_DESKTOP && !FindWindow(parent))
        return FALSE;
    // This goes to queues and not to windows, so beyond the check above neither the parent nor the
    // other options matter.
    if (options & BMSG_POSTQUEUE) {
        PostToEveryQueue({message, first, second});
        return TRUE;
    }
    Broadcast(parent, {message, first, second}, options);
    return TRUE;
}

BOOL WinQueryQueueInfo(HMQ queue, MQINFO* info, ULONG size) {
    const Locked locked;
    const std::optional<TID> thread = ThreadOfHandle(queue);
    if (!thread || (*thread == CurrentThreadId() && !CurrentQueue()))
        return Fail(PMERR_INVALID_HMQ);
    const MQINFO value{
        sizeof(MQINFO), ULONG(CurrentProcessId()), *thread, ULONG(CountOfMessages(*thread)), {}};
    // A program that gives a smaller size gets only the first bytes of the structure, and nothing
    // past its buffer is written.
    return WriteGuest(info, &value, std::min<ULONG>(size, sizeof value)) ||
           Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// There is no shutdown of the system here, so no queue is ever asked to end by one.
BOOL WinCancelShutdown(HMQ queue, BOOL) {
    const Locked locked;
    const std::optional<TID> thread = ThreadOfHandle(queue);
    return thread && *thread == CurrentThreadId() && CurrentQueue() ? TRUE
                                                                    : Fail(PMERR_INVALID_HMQ);
}

ULONG WinStartTimer(HAB, HWND window, ULONG id, ULONG milliseconds) {
    const Locked locked;
    // A null window is allowed and is passed on as it is. Any other handle must belong to a
    // window, or the answer is 0.
    if (window && !FindWindow(window))
        return 0;
    return StartTimer(window, id, milliseconds);
}

BOOL WinStopTimer(HAB, HWND window, ULONG id) {
    const Locked locked;
    return StopTimer(window, id) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

ULONG WinGetCurrentTime(HAB) {
    using namespace std::chrono;
    // The count has no tie to the time of day and wraps after about 49.7 days, when the low 32
    // bits run out. An unsigned difference of two readings stays right across one wrap.
    return ULONG(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The thread that is to post the event may first send a message here and wait for the answer. A
// plain DosWaitEventSem would then leave both waiting.
APIRET WinWaitEventSem(LHANDLE event, ULONG timeout) {
    return WaitAnswering(timeout, [&](ULONG slice) { return DosWaitEventSem(event, slice); });
}

// The request is made on the calling thread itself, which must be the one to own the mutex.
APIRET WinRequestMutexSem(LHANDLE mutex, ULONG timeout) {
    return WaitAnswering(timeout, [&](ULONG slice) { return DosRequestMutexSem(mutex, slice); });
}

APIRET WinWaitMuxWaitSem(LHANDLE muxWait, ULONG timeout, ULONG* user) {
    return WaitAnswering(timeout,
                         [&](ULONG slice) { return DosWaitMuxWaitSem(muxWait, slice, user); });
}
