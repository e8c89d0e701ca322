// SWEEP LIBRARY: calls every wrapper of a system library, once with a result of zero
// and once with another, and prints what was not passed on unchanged.
#include <initializer_list>

#include "os2/lib/text_file.h"
#include "tests/tracelibs/programs/wrapper_calls.h"

namespace {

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
    if (!seen.gaveBackLeft)
        return "the caller did not get the registers that the real entry left";
    return nullptr;
}

} // namespace

int main(int, char** argv) {
    int wrappers = 0;
    for (const Signature& api : AllSignatures()) {
        if (std::strcmp(api.library, argv[1]) != 0)
            continue;
        ++wrappers;
        for (const ULONG result : {0x00000000, 0x76543210})
            if (const PCSZ fault = FindFault(api, result))
                Print("%s: %s\n", api.label, fault);
    }
    Print("%d wrappers\n", wrappers);
    return 0;
}
