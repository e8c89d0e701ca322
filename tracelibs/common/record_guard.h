// The records of a call, guarded against faults in reading the program's memory.
#pragma once

#include <cstddef>

#include "os2/exceptions.h"
#include "os2/process.h"
#include "runtime/runtime.h"

// Lives in the frame of the function that writes the record. While the record is open its handler
// heads the thread's chain.
struct OS2_PACKED RecordGuard {
    EXCEPTIONREGISTRATIONRECORD registration;
    ULONG ebx, esi, edi, ebp, esp, eip; // as BeginGuardedRecord returns
    ULONG fault;                        // 0, PassesOn or the exception that ended the record
    ULONG faultAddress;
};
static_assert(sizeof(RecordGuard) == 40);

// The program's handlers have been shown an exception inside the record: what follows may be
// theirs.
inline constexpr ULONG PassesOn = 1;

// BeginRecord. After a fault of the tracer's own inside the record it returns once more, with
// `fault` set: what was written stays, and EndGuardedRecord adds a note and ends the record.
[[gnu::returns_twice]] void BeginGuardedRecord(RecordGuard& guard);

void NoteFault(const RecordGuard& guard);

inline void EndGuardedRecord(RecordGuard& guard) {
    asm volatile("movl %0, %%fs:%c1"
                 :
                 : "r"(guard.registration.prev_structure), "i"(offsetof(TIB, tib_pexchain))
                 : "memory");
    if (guard.fault > PassesOn) [[unlikely]]
        NoteFault(guard);
    EndRecord();
}
