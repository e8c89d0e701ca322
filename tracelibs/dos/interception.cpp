#include "tracelibs/dos/interception.h"

#include <cstring>

#include "os2/errors.h"
#include "os2/lib/call16.h"
#include "os2/modules.h"

namespace {

HMODULE StandIn(const Call& call) {
    const bool wanted = (TraceFlags & ApiInterception) && call.result == NO_ERROR;
    return wanted ? FindTraceModule(call.Parameter(1)) : NoTraceModule;
}

// The real lookup has just stored its own answer there.
void ReplaceAnswer(const Call& call, int parameter, const auto& entry) {
    if (call.Pointee(parameter))
        std::memcpy(const_cast<void*>(call.Flat(call.Parameter(parameter))), &entry, sizeof entry);
}

} // namespace

void Intercept32(const Call& call) {
    const HMODULE standIn = StandIn(call);
    const ULONG ordinal = call.Parameter(2);
    const auto name = static_cast<PCSZ>(call.Flat(call.Parameter(3)));
    PFN entry = nullptr;
    if (standIn != NoTraceModule && DosQueryProcAddr(standIn, ordinal, name, &entry) == NO_ERROR) {
        LogInterception32(call.Parameter(1), ordinal, name);
        ReplaceAnswer(call, 4, entry);
    }
}

void Intercept16(const Call& call) {
    const HMODULE standIn = StandIn(call);
    const auto name = Far16<const char>::FromBits(call.Parameter(2));
    alignas(4) Pointer16 entry{}; // aligned, so that it lies within one tile
    if (standIn != NoTraceModule &&
        Call16(Dos16GetProcAddr, USHORT(standIn), name, ToFar16(&entry)) == NO_ERROR) {
        LogInterception16(call.Parameter(1), name);
        ReplaceAnswer(call, 3, entry);
    }
}
