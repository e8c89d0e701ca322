// The message queue of each thread, and how messages and input travel between threads.
#pragma once

#include "platform/window/windows.h"

namespace pm {

// Null when the thread has none.
std::shared_ptr<Queue> CurrentQueue();

void Post(Window& window, const Message& message);

// Runs the window's procedure on the window's own thread, and waits for the answer.
MRESULT Send(Window& window, const Message& message);

// Makes the window's thread look at its windows again.
void Wake(const Window& window);

// Dispatches the thread's messages until `isDone`, or until a WM_QUIT, which stays in the queue.
void DispatchUntil(const std::function<bool()>& isDone);

// The desktop's input handler. It takes the lock itself.
void QueueInput(const Input& input);

} // namespace pm
