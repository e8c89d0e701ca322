// How traced processes and the front ends speak to each other while both run.
#pragma once

#include "os2/types.h"

// Pausing and resuming. A controller creates the queue, then posts and resets one of the two
// semaphores. Each traced process answers with an element whose length is its module handle.

inline constexpr char PauseSemaphoreName[] = "\\SEM32\\VARNOK\\PAUSE.SEM";
inline constexpr char ResumeSemaphoreName[] = "\\SEM32\\VARNOK\\RESUME.SEM";
inline constexpr char ControlQueueName[] = "\\QUEUES\\VARNOK\\CONTROL.QUE";

enum ControlReply : ULONG { TracePaused = 1, TraceResumed = 2 };

// Monitoring. The monitor creates the queue, and processes that start from then on write to it.

inline constexpr char MonitorQueueName[] = "\\QUEUES\\VARNOK\\MONITOR.QUE";

enum MonitorRequest : ULONG {
    ProcessStarted = 1, // the data is a MonitorStartBlock, given to the monitor for it to free
    ApiCount = 2,       // the data pointer is the count itself
    FileLength = 3,     // the data pointer is the length itself
    ProcessEnded = 4,
    StopMonitor = 5, // from the monitor to itself
};

// monitorFlags: notices that will not come.
inline constexpr ULONG NoApiCount = 0x2000;
inline constexpr ULONG NoFileLength = 0x4000;

struct OS2_PACKED MonitorStartBlock {
    ULONG monitorFlags;
    char executablePath[CCHMAXPATH];
    char logPath[CCHMAXPATH];
};
static_assert(sizeof(MonitorStartBlock) == 524);
