// SWEEP LIBRARY: calls every wrapper of a system library, once with a result of zero
// and once with another, and prints what was not passed on unchanged.
#include <initializer_list>

#include "os2/lib/text_file.h"
#include "tests/tracelibs/programs/wrapper_calls.h"
#include "tracelibs/common/row.h"

namespace {

// The system's gate writes 40 bytes below a 32-bit caller's arguments, and so may a wrapper, but
// no more: what it keeps lies on a stack of its own, from the thread's first call on. The same
// holds for 16-bit callers, whose arguments and return address count here too. A wrapper that jumps
// to its real entry keeps the caller's registers on the caller's stack meanwhile.
constexpr ULONG GateDepth32 = 40;
constexpr ULONG GateDepth16 = 48;
constexpr ULONG FarReturnBytes = 4;

PCSZ FindFault(const Signature& api, ULONG result) {
    BYTE arguments[ARGUMENT_LIMIT];
    for (ULONG i = 0; i < sizeof arguments; ++i)
        arguments[i] = api.ordinal + 37 * i + result;
    const Observation seen = Observe(api, arguments, result);

    if (seen.realCalls != 1)
        return "the real entry was not called once with the same arguments";
    if (seen.result != result)
        return "the result changed";
    if (!seen.keptStack)
        return "the stack pointer is wrong, or the stack overflowed";
    if (!seen.keptRegisters)
        return "a register changed";
    if (seen.givenCallers != seen.realCalls)
        return "the real entry did not get the caller's registers";
    if (!api.is16 && RowOf(api).linkage != Linkage::Jump32 && seen.writtenBelow > GateDepth32)
        return "the call wrote deeper below the caller's stack pointer than the system does";
    if (api.is16 && seen.stackUsed > api.argumentBytes + FarReturnBytes + GateDepth16)
        return "the call used more of the caller's stack than the system does";
    if (!seen.gaveBackLeft)
        return "the caller did not get the registers that the real entry left";
    return nullptr;
}

} // namespace

int main(int, char** argv) {
    int wrappers = 0;
    for (const ULONG result : {0x00000000, 0x76543210}) {
        wrappers = 0;
        for (const Signature& api : AllSignatures()) {
            if (std::strcmp(api.library, argv[1]) != 0)
                continue;
            ++wrappers;
            if (const PCSZ fault = FindFault(api, result))
                Print("%s: %s\n", api.label, fault);
        }
    }
    Print("%d wrappers\n", wrappers);
    return 0;
}
