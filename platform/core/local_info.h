// Each thread's own local information segment.
//
// OS/2 gives every thread of a process the same selector for it, and each thread finds its own id
// and priority there. Host threads share one local descriptor table, so one local selector cannot
// reach different memory in different threads. Where the kernel gives each host thread global
// descriptors of its own, the selector is one of those, whose base is each thread's copy, and a
// load costs nothing. Elsewhere (qemu keeps one table for all threads) the selector is the
// segment's local one, marked absent: each load of it into a segment register faults, and the
// thread gets its own copy's selector instead, made current at that moment.
#pragma once

#include <sys/ucontext.h>

#include "os2/types.h"

struct Thread;

// What Dos16GetInfoSeg gave for the segment; 0 until a program has asked. The flat form of a
// pointer with it is the calling thread's own copy.
extern "C" SEL LocalInfoSelector;

// Keeps the flat place that tiling gives the global selector for the segment, where the kernel
// gives threads descriptors of their own: 16-bit programs allocate their segments among the lowest
// tiles, and would otherwise have taken it by the time that they ask for the segment.
void KeepPlaceForLocalInfo();

// Makes the selector of the process's local information segment reach each thread's own copy, and
// returns it; 0 when there is no memory for the copies.
SEL HideLocalInfoSegment();

// The selector of the calling thread's own copy, brought up to date.
SEL OwnLocalInfoSelector();

// Writes what the process and the thread now are into the thread's copy, where it has one.
void RefreshLocalInfo(Thread& thread);

// Gives the calling thread, as it starts, its own descriptor for the segment's selector, or none
// where it has no copy: it would otherwise keep the one that it inherited from its creator.
void UseOwnLocalInfo();

// A pointer that a program passes to the layer reaches the calling thread's copy, as a load of
// its selector would.
inline SEL ReachableSelector(SEL selector) {
    constexpr SEL IndexBits = SEL(~3u);
    return LocalInfoSelector && (selector & IndexBits) == (LocalInfoSelector & IndexBits)
               ? OwnLocalInfoSelector()
               : selector;
}

// Whether the fault was code loading that selector into a segment register, now done with the
// thread's own: a load of the absent local selector, or a thread's first load of the global one.
bool ServeLocalInfoLoad(mcontext_t& machine);

// Whether the fault was 32-bit code reading the segment at the flat address that tiling gives for
// the global selector, now done with the thread's own copy.
bool ServeLocalInfoRead(mcontext_t& machine, ULONG address);
