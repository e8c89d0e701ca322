// Each thread's own local information segment.
//
// OS/2 gives every thread of a process the same selector for it, and each thread finds its own id
// and priority there. Host threads share one local descriptor table, so one selector cannot reach
// different memory in different threads. Its descriptor is therefore marked absent, and each load
// of it into a segment register faults; the thread then gets its own copy's selector instead, made
// current at that moment.
#pragma once

#include <sys/ucontext.h>

#include "os2/types.h"

// Makes loading the selector of the process's local information segment fault, and returns it; 0
// when there is no memory for the threads' own copies.
SEL HideLocalInfoSegment();

// The selector of the calling thread's own copy, brought up to date.
SEL OwnLocalInfoSelector();

// Whether the fault was 16-bit code loading that selector into a segment register, now done with
// the thread's own.
bool ServeLocalInfoLoad(mcontext_t& machine);
