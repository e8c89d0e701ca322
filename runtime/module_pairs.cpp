// Which trace library stands in for which system library. Only the loader's thread adds to it.
#include <span>

#include "runtime/runtime.h"

namespace {

struct ModulePair {
    HMODULE systemModule;
    HMODULE traceModule;
};

ModulePair ModulePairTable[23];
ULONG pairCount = 0;

} // namespace

ULONG RegisterModulePair(HMODULE systemModule, HMODULE traceModule) {
    for (const ModulePair& pair : std::span(ModulePairTable, pairCount)) {
        if (pair.systemModule == systemModule && pair.traceModule == traceModule)
            return systemModule;
    }
    if (pairCount < std::size(ModulePairTable))
        ModulePairTable[pairCount++] = {systemModule, traceModule};
    return pairCount;
}

HMODULE FindTraceModule(HMODULE systemModule) {
    for (const ModulePair& pair : std::span(ModulePairTable, pairCount)) {
        if (pair.systemModule == systemModule)
            return pair.traceModule;
    }
    return NoTraceModule;
}
