/*
 * Gives a thread its message queue, and brings messages, input and timers to the procedures of its
 * windows. The queues are shared between threads under one lock, which Sleep gives up while a
 * thread waits on its queue's semaphore; adding a message or input posts that semaphore. A message
 * sent to another thread's window lies in that thread's queue until it is answered, and meanwhile
 * the sender serves what is sent to itself. Input arrives through QueueInput, which holds the
 * desktop back until the thread has caught up. CloseQueue releases those who still wait for a
 * thread that ends.
 */
#include "platform/window/queues.h"

#include <semaphore.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <semaphore>
#include <utility>

#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/window/help.h"
#include "platform/window/hooks.h"
#include "platform/window/painting.h"
#include "platform/window/spaces.h"

namespace pm {

// Shared by the sender, who waits for the answer, and the receiver's queue. The answer is optional
// because a null MRESULT is a valid answer and must differ from none yet.
struct SentMessage {
    WindowPointer window;
    Message message;
    std::shared_ptr<Queue> sender;
    bool taken = false;
    std::optional<MRESULT> answer = {};
};

// Window and id together name a timer. The steady clock keeps it on time when the wall clock is
// changed.
struct Timer {
    HWND window;
    ULONG id;
    std::chrono::milliseconds interval;
    std::chrono::steady_clock::time_point due;
};

struct Queue {
    Queue() { sem_init(&wake, 0, 0); }

    // Taken when the queue is constructed, so a queue must be made on the thread that it is for.
    TID thread = CurrentThreadId();
    std::vector<Timer> timers;

    sem_t wake;
    std::deque<std::shared_ptr<SentMessage>> sent; // each stays here until it is answered
    std::deque<QMSG> posted;
    std::deque<Input> inputs;
    std::shared_ptr<std::binary_semaphore> idle; // while the desktop waits for this thread
    // Windows and waiting calls may still hold the queue after it has left the map; this tells
    // them that nobody serves it any more.
    bool closed = false;
};

namespace {

// How long a busy thread may hold up the input of all others.
constexpr std::chrono::seconds InputPatience{2};

// Never deleted, so threads that end while the program exits still find it.
std::map<TID, std::shared_ptr<Queue>>& Queues() {
    static auto& queues = *new std::map<TID, std::shared_ptr<Queue>>;
    return queues;
}

HMQ HandleOfQueue(TID thread) {
    return 0x40000000 | thread;
}

// Needs at least one item. The item leaves the queue before it is handled, so a nested message
// loop cannot take it a second time.
template <class T>
T TakeFirst(std::deque<T>& items) {
    T first = items.front();
    items.pop_front();
    return first;
}

QMSG Stamped(HWND window, const Message& message) {
    using namespace std::chrono;
    // Counted by the steady clock, not from a calendar date: only the difference between two
    // stamps has a meaning.
    const auto now = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return {window, message.id, message.first, message.second, ULONG(now.count()), {}, 0};
}

void Post(Queue& queue, HWND window, const Message& message) {
    queue.posted.push_back(Stamped(window, message));
    sem_post(&queue.wake);
}

// May return early; the caller looks again. A timer that is due wakes it.
void Sleep(Queue& queue) {
    std::optional<std::chrono::steady_clock::time_point> until;
    for (const Timer& timer : queue.timers)
        until = until ? std::min(*until, timer.due) : timer.due;
    // The timers had to be read under the lock, but other threads need it to add anything. A post
    // that comes between giving up the lock and waiting is not lost, as the semaphore counts it.
    const Unlocked unlocked;
    const BlockingRegion blocking;
    if (!until)
        return void(sem_wait(&queue.wake));
    // sem_timedwait wants a time of the wall clock, so the time left is added to the present one
    // and split: 1500 ms become 1 s and 500000000 ns. A time already past does not block.
    const auto wall = std::chrono::system_clock::now() +
                      std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          *until - std::chrono::steady_clock::now());
    const auto since = wall.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    const timespec deadline{time_t(seconds.count()),
                            long(std::chrono::nanoseconds(since - seconds).count())};
    sem_timedwait(&queue.wake, &deadline);
}

// A timer that fell behind goes off once for all that it missed.
std::optional<QMSG> DueTimer(Queue& queue) {
    const auto now = std::chrono::steady_clock::now();
    for (Timer& timer : queue.timers) {
        if (timer.due <= now) {
            // With an interval of 100 and due at 1000, a look at 1030 sets 1100 and keeps the
            // beat. A look at 1350 sets 1350 instead of 1100, so the missed times are not made up
            // one by one.
            timer.due = std::max(timer.due + timer.interval, now);
            return Stamped(timer.window, {WM_TIMER, MPFROMLONG(timer.id)});
        }
    }
    return std::nullopt;
}

void ReleaseDesktop(Queue& queue) {
    // Moving the pointer out empties the field, so that each semaphore is released once; a binary
    // semaphore may not be raised above 1.
    if (const auto idle = std::move(queue.idle))
        idle->release();
}

void Answer(SentMessage& sent, MRESULT answer) {
    sent.answer = answer;
    sem_post(&sent.sender->wake);
}

bool ServeSentMessage(Queue& queue) {
    const auto found = std::ranges::find(queue.sent, false, &SentMessage::taken);
    if (found == queue.sent.end())
        return false;
    // The procedure may run a message loop of its own, which changes the deque and looks for sent
    // messages again. So the pointer is copied, the message marked as taken before the call, and
    // it is erased by value afterwards. Until then it stays listed, so that CloseQueue can answer
    // it if the thread ends in the procedure.
    const std::shared_ptr<SentMessage> sent = *found;
    sent->taken = true;
    Answer(*sent, sent->window->destroyed ? nullptr : Send(*sent->window, sent->message));
    std::erase(queue.sent, sent);
    return true;
}

WindowPointer WindowOf(const Input& input) {
    return FirstWindowWhere([&](const Window& window) { return window.handle == input.window; });
}

// Input for a window that is gone or disabled is dropped. Resize passes even a window blocked by a
// dialog. Closing is posted, so it waits behind the messages already there.
void ServeInput(const Input& input) {
    const WindowPointer window = WindowOf(input);
    if (!window || window->style & WS_DISABLED)
        return;
    // A menu may have been open when another thread's dialog came up.
    if (TopLevelOf(*window).blockedCount && input.gesture != Gesture::Resize)
        return;
    if (input.gesture == Gesture::Help)
        ShowContextHelp(TopLevelOf(*window), input.value ? input.value : window->id);
    else if (input.gesture == Gesture::Close)
        Post(*window, {WM_CLOSE});
    else if (window->onInput)
        window->onInput(*window, input);
}

// Sent messages come first, then posted ones, then input. Painting waits until nothing else does.
std::optional<QMSG> NextMessage(Queue& queue, const std::function<bool()>& isDone) {
    const auto needsPaint = [&](const Window& window) {
        return window.queue.get() == &queue && !IsEmpty(window.invalid);
    };
    // After anything is served, the search starts again from the top, since a procedure may have
    // closed the queue, met the caller's condition or caused new messages.
    while (!queue.closed && !isDone()) {
        if (ServeSentMessage(queue))
            continue;
        if (!queue.posted.empty())
            return TakeFirst(queue.posted);
        if (!queue.inputs.empty()) {
            ServeInput(TakeFirst(queue.inputs));
            continue;
        }
        // Done before timers and painting are looked at, so that neither can keep the desktop
        // waiting.
        ReleaseDesktop(queue);
        if (std::optional<QMSG> timer = DueTimer(queue))
            return timer;
        // WM_PAINT is never stored: it is made anew as long as the window has an invalid area.
        if (const WindowPointer window = FirstWindowWhere(needsPaint))
            return Stamped(window->handle, {WM_PAINT});
        PresentChanges();
        Sleep(queue);
    }
    return std::nullopt;
}

MRESULT Dispatch(const QMSG& message) {
    const WindowPointer window = message.hwnd ? FindWindow(message.hwnd) : nullptr;
    return window ? Send(*window, {message.msg, message.mp1, message.mp2}) : nullptr;
}

// The thread may be ending from inside a window procedure, so its windows are not told.
void CloseQueue(TID thread) {
    // Out of the map first, so the thread no longer has a current queue; the node keeps the queue
    // alive until the end of this function. Senders get a null answer, or they would wait forever.
    const auto node = Queues().extract(thread);
    if (!node)
        return;
    Queue& queue = *node.mapped();
    queue.closed = true;
    for (const auto& sent : std::exchange(queue.sent, {}))
        Answer(*sent, nullptr);
    const auto isOwn = [&](const Window& window) { return window.queue.get() == &queue; };
    while (const WindowPointer window = FirstWindowWhere(isOwn))
        DiscardWindow(*window);
    ReleaseDesktop(queue);
}

void CloseQueueOfEndedThread(TID thread) {
    const Locked locked;
    CloseQueue(thread);
}

} // namespace

std::shared_ptr<Queue> CurrentQueue() {
    const auto found = Queues().find(CurrentThreadId());
    return found == Queues().end() ? nullptr : found->second;
}

void Post(Window& window, const Message& message) {
    Post(*window.queue, window.handle, message);
}

MRESULT Send(Window& window, const Message& message) {
    RunSendHooks(window.handle, message);
    const std::shared_ptr<Queue> own = CurrentQueue();
    // Within one thread, sending is a plain call of the procedure. Across threads the sender needs
    // a queue too, because the answer wakes it through its own semaphore.
    if (own == window.queue)
        return window.procedure(window, message);
    if (!own || window.queue->closed)
        return MPFROMLONG(Fail(PMERR_NO_MSG_QUEUE));

    const auto sent =
        std::make_shared<SentMessage>(SentMessage{window.shared_from_this(), message, own});
    window.queue->sent.push_back(sent);
    Wake(window);
    // The other thread may be sending to this one at the same moment.
    while (!sent->answer) {
        if (!ServeSentMessage(*own))
            Sleep(*own);
    }
    return *sent->answer;
}

// Looks in the same order as NextMessage but does not wait. Sent messages and input are served
// whatever the filter says; it applies only to what is returned.
std::optional<QMSG> PeekMessage(HWND filter, ULONG first, ULONG last, bool remove) {
    const std::shared_ptr<Queue> queue = CurrentQueue();
    if (!queue)
        return std::nullopt;
    while (ServeSentMessage(*queue)) {
    }
    while (!queue->inputs.empty())
        ServeInput(TakeFirst(queue->inputs));
    const auto matches = [&](const QMSG& message) {
        // Two zeros let every message through; otherwise both ends of the range are included.
        return (!filter || message.hwnd == filter) &&
               (!first && !last ? true : message.msg >= first && message.msg <= last);
    };
    const auto found = std::ranges::find_if(queue->posted, matches);
    if (found != queue->posted.end()) {
        const QMSG message = *found;
        if (remove)
            queue->posted.erase(found);
        return message;
    }
    // Asking DueTimer moves the timer on to its next time, so a mere look must not do it.
    if (remove) {
        if (std::optional<QMSG> timer = DueTimer(*queue); timer && matches(*timer))
            return timer;
    }
    const WindowPointer paint = FirstWindowWhere([&](const Window& window) {
        return window.queue == queue && !IsEmpty(window.invalid) &&
               (!filter || window.handle == filter);
    });
    if (paint && matches(Stamped(paint->handle, {WM_PAINT})))
        return Stamped(paint->handle, {WM_PAINT});
    PresentChanges();
    return std::nullopt;
}

bool PostToThread(TID thread, const Message& message) {
    const auto found = Queues().find(thread);
    if (found == Queues().end())
        return false;
    Post(*found->second, NULLHANDLE, message);
    return true;
}

void PostToEveryQueue(const Message& message) {
    for (const auto& [thread, queue] : Queues())
        Post(*queue, NULLHANDLE, message);
}

// Counts posted messages only, not sent ones, input, timers or painting.
size_t CountOfMessages(TID thread) {
    const auto found = Queues().find(thread);
    return found == Queues().end() ? 0 : found->second->posted.size();
}

TID ThreadOfQueue(const Queue& queue) {
    return queue.thread;
}

void ServeSentMessages() {
    if (const std::shared_ptr<Queue> own = CurrentQueue()) {
        while (ServeSentMessage(*own)) {
        }
    }
}

ULONG StartTimer(HWND window, ULONG id, ULONG milliseconds) {
    const std::shared_ptr<Queue> queue = CurrentQueue();
    if (!queue)
        return Fail(PMERR_NO_MSG_QUEUE);
    // The count is shared by all threads. A timer without a window ignores the id passed in, and
    // the first one gets 0x8000.
    static ULONG lastId = 0x7FFF; // above the ids that programs choose
    if (!window)
        id = ++lastId;
    // Starting a timer again replaces it and begins its interval afresh. An interval of 0 is
    // raised to 1, as it would otherwise be due at every look.
    std::erase_if(queue->timers,
                  [&](const Timer& timer) { return timer.window == window && timer.id == id; });
    const std::chrono::milliseconds interval{std::max<ULONG>(milliseconds, 1)};
    queue->timers.push_back({window, id, interval, std::chrono::steady_clock::now() + interval});
    sem_post(&queue->wake);
    return id;
}

bool StopTimer(HWND window, ULONG id) {
    // The timer may belong to another thread than the one that stops it, so every queue is
    // searched.
    for (const auto& [thread, queue] : Queues()) {
        if (std::erase_if(queue->timers, [&](const Timer& timer) {
                return timer.window == window && timer.id == id;
            }))
            return true;
    }
    return false;
}

void Wake(const Window& window) {
    sem_post(&window.queue->wake);
}

void DispatchUntil(const std::function<bool()>& isDone) {
    const std::shared_ptr<Queue> queue = CurrentQueue();
    while (const std::optional<QMSG> message = queue ? NextMessage(*queue, isDone) : std::nullopt) {
        // Put back at the front, so that the loop around this one finds WM_QUIT next and ends as
        // well.
        if (message->msg == WM_QUIT)
            return queue->posted.push_front(*message);
        Dispatch(*message);
    }
}

// The next key may be meant for a dialog that this one opens, so the desktop waits until the thread
// has nothing left to do.
void QueueInput(const Input& input) {
    const auto idle = std::make_shared<std::binary_semaphore>(0);
    {
        const Locked locked;
        const WindowPointer window = WindowOf(input);
        if (!window)
            return;
        window->queue->inputs.push_back(input);
        window->queue->idle = idle;
        Wake(*window);
    }
    // The lock is given up by now, or the thread could not serve the input. Both sides share the
    // semaphore, so a thread that finishes after the patience has run out can still release it.
    if (input.gesture != Gesture::Resize)
        idle->try_acquire_for(InputPatience);
}

} // namespace pm

using namespace pm;

HMQ WinCreateMsgQueue(HAB, LONG) {
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    // Registered once for the whole process, on the first call that gets here. It closes the queue
    // of a thread that ends without destroying it.
    [[maybe_unused]] static const bool isHooked = (AtThreadEnd(CloseQueueOfEndedThread), true);
    const Locked locked;
    if (!Queues().emplace(CurrentThreadId(), std::make_shared<Queue>()).second)
        return Fail(PMERR_MSG_QUEUE_ALREADY_EXISTS);
    return HandleOfQueue(CurrentThreadId());
}

BOOL WinDestroyMsgQueue(HMQ queue) {
    const Locked locked;
    if (queue != HandleOfQueue(CurrentThreadId()) || !CurrentQueue())
        return Fail(PMERR_INVALID_HMQ);
    CloseQueue(CurrentThreadId());
    return TRUE;
}

// With a filter, only the messages that it lets through are taken; the others wait their turn.
BOOL WinGetMsg(HAB, QMSG* message, HWND filter, ULONG first, ULONG last) {
    const Locked locked;
    for (;;) {
        const std::shared_ptr<Queue> queue = CurrentQueue();
        // Checked on each round, since a procedure served in the last one may have closed the
        // queue.
        if (!queue || queue->closed)
            return Fail(PMERR_NO_MSG_QUEUE);
        std::optional<QMSG> next;
        if (filter || first || last) {
            next = PeekMessage(filter, first, last, true);
            if (!next) {
                Sleep(*queue);
                continue;
            }
        } else {
            next = NextMessage(*queue, [] { return false; });
            if (!next)
                return Fail(PMERR_NO_MSG_QUEUE);
        }
        if (!WriteGuest(message, *next))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        // The hooks are given the program's own copy, so it has to be written first. When they
        // take the message, the next one is fetched. WM_QUIT goes past them, and is the message
        // for which the result is FALSE.
        if (next->msg != WM_QUIT && RunInputHooks(message, true))
            continue;
        return next->msg != WM_QUIT;
    }
}

MRESULT WinDispatchMsg(HAB, QMSG* message) {
    const Locked locked;
    QMSG copy;
    return ReadGuest(message, copy) ? Dispatch(copy)
                                    : MPFROMLONG(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
}

// With no window, the message goes to the thread's own queue.
BOOL WinPostMsg(HWND handle, ULONG message, MPARAM first, MPARAM second) {
    const Locked locked;
    const WindowPointer window = handle ? FindWindow(handle) : nullptr;
    if (handle && !window)
        return FALSE;
    const std::shared_ptr<Queue> queue = window ? window->queue : CurrentQueue();
    if (!queue)
        return Fail(PMERR_NO_MSG_QUEUE);
    Post(*queue, handle, {message, first, second});
    return TRUE;
}

MRESULT WinSendMsg(HWND handle, ULONG message, MPARAM first, MPARAM second) {
    return WithWindow(handle, [&](Window& window) {
        return Send(window, {message, first, second});
    });
}
