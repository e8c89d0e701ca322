// The buffers of the debugging and profiling calls.
#pragma once

#include "os2/types.h"

// Fixes the byte layout of the buffers that the debugging and profiling calls exchange with the
// system. The 32-bit debug buffer pairs a command with a thread's registers, while the 16-bit
// trace buffer has a smaller header of its own. Profiling takes its address ranges and options in
// one record and hands its data back in another.
struct OS2_PACKED DebugSegment {
    ULONG Lim;
    ULONG Base;
    UCHAR Acc;
    UCHAR Atr;
    SEL selector;
};
static_assert(sizeof(DebugSegment) == 12);

struct OS2_PACKED DebugBuffer {
    ULONG Pid;
    ULONG Tid;
    LONG Cmd;
    LONG Value;
    ULONG Addr;
    ULONG Buffer;
    ULONG Len;
    ULONG Index;
    ULONG MTE;
    ULONG EAX;
    ULONG ECX;
    ULONG EDX;
    ULONG EBX;
    ULONG ESP;
    ULONG EBP;
    ULONG ESI;
    ULONG EDI;
    ULONG EFlags;
    ULONG EIP;
    DebugSegment CS;
    DebugSegment DS;
    DebugSegment ES;
    DebugSegment FS;
    DebugSegment GS;
    DebugSegment SS;
};
static_assert(sizeof(DebugBuffer) == 148);

struct OS2_PACKED PTRACEBUF {
    USHORT PID;
    USHORT TID;
    USHORT Cmd;
    USHORT Value;
    USHORT OffV;
    USHORT SegV;
    USHORT MTE;
};
static_assert(sizeof(PTRACEBUF) == 14);

struct OS2_PACKED PROF_RANGE {
    ULONG laddrRange;
    ULONG cbRange;
    ULONG fFullCollection;
};
static_assert(sizeof(PROF_RANGE) == 12);

// How DosProfile is to start.
struct OS2_PACKED PIR {
    PROF_RANGE* aRange;
    USHORT cRange;
    USHORT fsOptions;
    ULONG cbRecordBuffer;
    USHORT sSamplePeriod;
    UCHAR* aRandomCount;
    UCHAR cRandomCount;
};
// Packing and four-byte pointers give 4 + 2 + 2 + 4 + 2 + 4 + 1 = 19, which leaves aRandomCount at
// the unaligned offset 14.
static_assert(sizeof(PIR) == 19);

// The data that DosProfile is to return.
struct OS2_PACKED PDR {
    UCHAR bFunc;
    USHORT iThread;
    ULONG laddrModule;
    ULONG cbDumpData;
    UCHAR* abDumpData;
};
static_assert(sizeof(PDR) == 15);
