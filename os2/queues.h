// Queues: any process writes elements, and the process that created the queue reads them.
#pragma once

#include "os2/process.h"
#include "os2/semaphores.h"
#include "os2/types.h"

using HQUEUE = LHANDLE;

inline constexpr ULONG QUE_FIFO = 0;
inline constexpr ULONG QUE_LIFO = 1;
inline constexpr ULONG QUE_PRIORITY = 2;
inline constexpr ULONG QUE_CONVERT_ADDRESS = 4;

struct OS2_PACKED REQUESTDATA {
    PID pid;
    ULONG ulData;
};
static_assert(sizeof(REQUESTDATA) == 8);

// An element carries the values of `length` and `data`; the queue never looks at what they
// describe.
ENTRY(QUECALLS, 9)
APIRET DosReadQueue(HQUEUE queue, REQUESTDATA* request, ULONG* length, PVOID* data, ULONG element,
                    BOOL32 noWait, BYTE* priority, HEV event);
ENTRY(QUECALLS, 10) APIRET DosPurgeQueue(HQUEUE queue);
ENTRY(QUECALLS, 11) APIRET DosCloseQueue(HQUEUE queue);
ENTRY(QUECALLS, 12) APIRET DosQueryQueue(HQUEUE queue, ULONG* count);
ENTRY(QUECALLS, 13)
APIRET DosPeekQueue(HQUEUE queue, REQUESTDATA* request, ULONG* length, PVOID* data, ULONG* element,
                    BOOL32 noWait, BYTE* priority, HEV event);
ENTRY(QUECALLS, 14)
APIRET DosWriteQueue(HQUEUE queue, ULONG request, ULONG length, PVOID data, ULONG priority);
ENTRY(QUECALLS, 15) APIRET DosOpenQueue(PID* owner, HQUEUE* queue, PCSZ name);
ENTRY(QUECALLS, 16) APIRET DosCreateQueue(HQUEUE* queue, ULONG order, PCSZ name);
