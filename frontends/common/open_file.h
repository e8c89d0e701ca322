// Opening a file that must exist.
#pragma once

#include <optional>

#include "os2/files.h"

// `mode` is an OPEN_ACCESS and an OPEN_SHARE value.
inline std::optional<HFILE> OpenExistingFile(PCSZ name, ULONG mode) {
    HFILE handle = 0;
    ULONG action = 0;
    if (DosOpen(name, &handle, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                mode | OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT, nullptr) != NO_ERROR)
        return {};
    return handle;
}
