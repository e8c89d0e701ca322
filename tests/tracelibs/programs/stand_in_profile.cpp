// With a stand-in for PMSHAPI there is no profile, yet the runtime needs its options. They have
// their defaults, except for the level, which is in the environment variable LEVEL.
#include <cstring>

#include "common/trace_options.h"
#include "os2/errors.h"
#include "os2/system.h"

extern "C" ULONG QueryOption(ULONG, PCSZ, PCSZ key, PCSZ fallback, PSZ buffer, ULONG) {
    const size_t length = std::strlen(fallback);
    std::memcpy(buffer, fallback, length + 1);
    if (PCSZ level;
        std::strcmp(key, LevelOption.key) == 0 && DosScanEnv("LEVEL", &level) == NO_ERROR)
        buffer[length - 1] = *level;
    return length + 1;
}
