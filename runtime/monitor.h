// Notices to the monitor of PMVARNOK. The protocol is in common/notices.h.
#pragma once

#include "os2/queues.h"

// Tells the monitor of this process, if there is a monitor now. One that starts later never hears.
void AnnounceToMonitor();

extern HQUEUE monitorQueue;

inline bool IsMonitored() {
    return monitorQueue != 0;
}

// These two send their notice when it is due. The caller holds the log mutex.
void CountExit();
void ReportFileLength();
