// Pausing and resuming at a controller's request. The protocol is in common/notices.h.
#pragma once

// Starts the control thread, paused if the options say so. Failure is only a warning.
void StartTraceControl();

// Asks the thread to end, if there is one, and does not wait.
void EndTraceControl();
