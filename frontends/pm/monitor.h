// Monitoring: the queue to which traced programs report, and the thread that reads it.
#pragma once

// Switches it on or off, and returns whether it is on now.
bool SwitchMonitoring();
