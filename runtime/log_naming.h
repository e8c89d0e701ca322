// Which trace information file a process gets.
#pragma once

// Sets runtime.logPath and creates the log mutex. TOOL.EXE writes TOOL.TRC beside itself, and a
// second instance, say process 1F, writes PROC001F.TRC. Failure is fatal.
void ChooseLogFile();
