// The message queue of each thread, and how messages and input travel between threads.
#pragma once

#include <optional>

#include "platform/window/windows.h"

namespace pm {

// Null when the thread has none.
std::shared_ptr<Queue> CurrentQueue();

void Post(Window& window, const Message& message);

// Runs the window's procedure on the window's own thread, and waits for the answer.
MRESULT Send(Window& window, const Message& message);

TID ThreadOfQueue(const Queue& queue);

// The next message that WinGetMsg would take, without waiting: none when there is none.
std::optional<QMSG> PeekMessage(HWND filter, ULONG first, ULONG last, bool remove);

// Posts to the queue of a thread, without a window. False when it has none.
bool PostToThread(TID thread, const Message& message);
void PostToEveryQueue(const Message& message);
size_t CountOfMessages(TID thread);

// Answers the messages that other threads have sent to the calling one.
void ServeSentMessages();

// WM_TIMER goes to the window, or to the queue of the calling thread when there is none, which
// then gets an id of its own. Returns the id, or 0.
ULONG StartTimer(HWND window, ULONG id, ULONG milliseconds);
bool StopTimer(HWND window, ULONG id);

// Makes the window's thread look at its windows again.
void Wake(const Window& window);

// Dispatches the thread's messages until `isDone`, or until a WM_QUIT, which stays in the queue.
void DispatchUntil(const std::function<bool()>& isDone);

// The desktop's input handler. It takes the lock itself.
void QueueInput(const Input& input);

} // namespace pm
