// Pausing and resuming at a controller's request. The protocol is in common/notices.h.
#pragma once

// Starts the control thread, or warns and returns false.
[[nodiscard]] bool SetUpTraceControl();

// Asks the thread to end, if there is one, and does not wait.
void EndTraceControl();
