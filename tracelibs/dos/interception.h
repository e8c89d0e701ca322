// Tracing the entries that a program looks up while it runs: in place of an address in a system
// library, it gets the address of the same entry in the trace library.
#pragma once

#include "tracelibs/common/record_guard.h"
#include "tracelibs/common/row.h"

// These run inside a record, after the real lookup.
void Intercept32(const Call& call);
void Intercept16(const Call& call);

// Interception does not depend on the lookups themselves being traced.
template <Row::Hook intercept>
void InterceptInOwnRecord(const Call& call) {
    if (TraceFlags & ApiInterception) {
        RecordGuard guard;
        BeginGuardedRecord(guard);
        if (!guard.fault)
            intercept(call);
        EndGuardedRecord(guard);
    }
}
