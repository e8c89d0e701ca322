// Which module, object and offset a code address lies in, as DosQueryModFromEIP tells it.
#pragma once

#include "os2/types.h"

struct CodePlace {
    PCSZ moduleName; // valid until the thread's next lookup
    ULONG object;    // counted from 0
    ULONG offset;
};

// False where the system cannot tell.
bool LookUpCodePlace(ULONG address, CodePlace& place);
