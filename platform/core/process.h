// This process: its start, its information blocks and its end.
#pragma once

#include <string>

#include "os2/process.h"

// The first thing that main does. The calling thread becomes thread 1, with a guest stack on which
// libraries can be initialised. `reserved` is the id that a parent chose, or 0.
void StartProcess(PID reserved);

PID CurrentProcessId();

// Both lie in guest memory. The ids are filled in; the loader adds what it knows of the program.
PIB& ProcessInfoBlock();
LINFOSEG& LocalInfoSegment();

// The result of a process that a fault or the layer ends.
inline constexpr ULONG AbnormalResult = 255;

// Stops the other threads, runs the exit list and the hooks below, and leaves with `result`.
// The caller holds no lock of the layer.
[[noreturn]] void EndProcess(ULONG result, ULONG reason = TC_EXIT);

// Prints "os2run: <text>" as a line on standard error.
[[gnu::format(printf, 1, 2)]] void PrintDiagnostic(const char* format, ...);

// For what the layer cannot live without: prints the line and leaves at once, running nothing.
[[noreturn, gnu::format(printf, 1, 2)]] void AbandonProcess(const char* format, ...);

bool IsProcessEnding();

// Is called before each diagnostic line, so that a full-screen program's terminal can be put back
// first. It must take no lock.
void PrepareForDiagnostics(void (*prepare)());

// The reason (TC_EXIT and so on) and the result of a process that is ending, as its parent learns
// them.
RESULTCODES ProcessEndCodes();

// Has the host kill the process should its end take unreasonably long. Safe in a signal handler.
void LimitTimeToEnd();

// After the exit list come the hooks of each stage, the last added first. Guest code may run in the
// first stage only. When it faults or calls DosExit, the hook that called it is called afresh: a
// hook takes each piece of work off its list before doing it.
enum class EndStage { TerminateLibraries, ReleaseResources };
void AtProcessEnd(EndStage stage, void (*hook)());

// How a fault report names a flat code address, such as "PROG.EXE 1:000001A4"; empty for an address
// outside every module. Called with the other threads stopped, so it should take no lock.
void SetAddressDescriber(std::string (*describe)(ULONG address));
