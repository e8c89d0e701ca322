// What is known of entries that the layer does not serve: enough to fail them properly.
#pragma once

#include <span>

#include "os2/types.h"

struct Signature {
    const char* library;
    const char* name; // empty for most
    ULONG failure;
    USHORT ordinal;
    USHORT removedBytes; // of arguments, by the callee
    bool is16Bit;
};

std::span<const Signature> AllSignatures();
