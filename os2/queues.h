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

// The 16-bit forms. A queue has one handle in each form; elements that a 16-bit writer gave carry
// a 16:16 address, which a 32-bit reader gets in the flat form if the queue says
// QUE_CONVERT_ADDRESS.
using HQUEUE16 = USHORT;

struct OS2_PACKED QUEUERESULT {
    USHORT pidProcess;
    USHORT usEventCode;
};
static_assert(sizeof(QUEUERESULT) == 4);

ENTRY16(QUECALLS, 1)
APIRET16 Dos16ReadQueue(HQUEUE16 queue, Far16<QUEUERESULT> request, Far16<USHORT> length,
                        Far16<Far16<void>> data, USHORT element, UCHAR noWait, Far16<BYTE> priority,
                        HSEM16 semaphore);
ENTRY16(QUECALLS, 2) APIRET16 Dos16PurgeQueue(HQUEUE16 queue);
ENTRY16(QUECALLS, 3) APIRET16 Dos16CloseQueue(HQUEUE16 queue);
ENTRY16(QUECALLS, 4) APIRET16 Dos16QueryQueue(HQUEUE16 queue, Far16<USHORT> count);
ENTRY16(QUECALLS, 5)
APIRET16 Dos16PeekQueue(HQUEUE16 queue, Far16<QUEUERESULT> request, Far16<USHORT> length,
                        Far16<Far16<void>> data, Far16<USHORT> element, UCHAR noWait,
                        Far16<BYTE> priority, HSEM16 semaphore);
ENTRY16(QUECALLS, 6)
APIRET16 Dos16WriteQueue(HQUEUE16 queue, USHORT request, USHORT length, Far16<const void> data,
                         UCHAR priority);
ENTRY16(QUECALLS, 7)
APIRET16 Dos16OpenQueue(Far16<USHORT> owner, Far16<HQUEUE16> queue, Far16<const char> name);
ENTRY16(QUECALLS, 8)
APIRET16 Dos16CreateQueue(Far16<HQUEUE16> queue, USHORT order, Far16<const char> name);
