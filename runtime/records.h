// The log mutex, which keeps records whole and, by its name, reserves the name of the file.
#pragma once

#include "os2/types.h"

// Fails while another process has a mutex of this name.
[[nodiscard]] bool CreateLogMutex(PCSZ name);

// Clears up after a record that was begun and never ended. For the holder of the mutex, or for the
// last thread of the process.
void CloseAbandonedRecord();

// From here on BeginRecord and EndRecord take no lock.
void CloseLogMutex();
