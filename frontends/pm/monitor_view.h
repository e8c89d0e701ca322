// The lines that the main window shows for each monitored program.
//
// The monitor thread changes the list and the main thread paints it, both under one mutex. Neither
// waits for the user or for the other thread while it owns that.
#pragma once

#include "common/notices.h"
#include "os2/pm_messages.h"

// For the monitor thread.

[[nodiscard]] bool AddMonitorEntry(PID process, const MonitorStartBlock& block);
void UpdateMonitorEntry(PID process, MonitorRequest notice, ULONG value);
void RemoveMonitorEntry(PID process);
void ClearMonitorView(); // also after an exception in one of the others

// For the main thread.

void SetUpMonitorView(HPS space);
void ResizeMonitorView(LONG clientHeight);
void PaintMonitorView(HPS space);

// Posted to the client when the lines no longer fit, for it to call OfferRoomForMonitorView.
inline constexpr ULONG MonitorOverflowMessage = WM_USER;
void OfferRoomForMonitorView();
