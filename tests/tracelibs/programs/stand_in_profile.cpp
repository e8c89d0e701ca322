// With a stand-in for PMSHAPI there is no profile, yet the runtime needs its options. Each has its
// default, unless there is an environment variable with the name of its key.
#include <cstring>

#include "os2/errors.h"
#include "os2/system.h"

extern "C" ULONG QueryOption(ULONG, PCSZ, PCSZ key, PCSZ fallback, PSZ buffer, ULONG) {
    PCSZ text = nullptr;
    if (DosScanEnv(key, &text) != NO_ERROR)
        text = fallback;
    const size_t size = std::strlen(text) + 1;
    std::memcpy(buffer, text, size);
    return size;
}
