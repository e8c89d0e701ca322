// The order of records in the file, and the log mutex, which by its name reserves the file's name.
#pragma once

#include "os2/types.h"

// Fails while another process has a mutex of this name.
[[nodiscard]] bool CreateLogMutex(PCSZ name);

// Before the first record. Failure is fatal.
void SetUpRecords();

// Clears up after a record of the running thread that was begun and never ended.
void CloseAbandonedRecord();

// For the last thread of the process: others that are in the middle of a record will not finish it.
void CloseAllRecords();

// Where the running thread's record may keep the name of a module.
char* ModuleNameBuffer();

// From here on records are dropped.
void CloseLogMutex();
