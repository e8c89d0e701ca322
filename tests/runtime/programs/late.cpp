// A library that ends after the runtime, because it was loaded first, and calls back as it does.
#include "os2/types.h"

namespace {

PFN callback = nullptr;

} // namespace

ENTRY(LATE, 1) void CallAtTermination(PFN function) {
    callback = function;
}

extern "C" ULONG InitTerm(HMODULE, ULONG isEnding) {
    if (isEnding && callback)
        callback();
    return TRUE;
}
