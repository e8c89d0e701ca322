// Linux signals: faults become exceptions, Ctrl+C, SIGQUIT (Ctrl+\ for Ctrl+Break), SIGTERM and
// three real-time signals for the flags of DosFlagProcess become OS/2 signals, and one more makes a
// thread look up from its work.
#pragma once

#include <span>

#include "platform/core/thread_control.h"

void CatchHostSignals();

// A thread of the layer's own blocks every signal; one that reads or writes a program's memory must
// still take the faults that end a guarded copy, or the first of them ends the process.
void TakeCopyFaults();

// The host signal that carries each OS/2 signal from one process to another, or 0. A flag's
// argument is the signal's value.
int HostSignalOf(ULONG signal);

// Handlers cannot run on a guest stack, which may be a 16-bit one or full. An empty span is none.
void UseSignalStack(std::span<BYTE> stack);

// At its next safe point the thread stops if it must, and thread 1 takes the signals that are due.
void Interrupt(const Thread& thread);
