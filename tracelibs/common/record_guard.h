// The records of a call, guarded against faults in reading the program's memory.
#pragma once

#include "os2/exceptions.h"
#include "runtime/runtime.h"

// Lives in the frame of the function that writes the record. While the record is open its handler
// heads the thread's chain.
struct OS2_PACKED RecordGuard {
    EXCEPTIONREGISTRATIONRECORD registration;
    ULONG ebx, esi, edi, ebp, esp, eip; // as BeginGuardedRecord returns
    ULONG fault;                        // the exception that ended the record, or 0
    ULONG faultAddress;
    BOOL passesOn; // the program's handlers have been shown an exception inside the record
};

// BeginRecord, returning FALSE. After a fault of the tracer's own inside the record it returns
// again, with TRUE: what was written stays, and EndGuardedRecord adds a note and ends the record.
[[gnu::returns_twice]] BOOL BeginGuardedRecord(RecordGuard& guard);
void EndGuardedRecord(RecordGuard& guard);
