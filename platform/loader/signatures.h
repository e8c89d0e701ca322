// What is known of entries that the layer does not serve: enough to fail them properly.
#pragma once

#include <span>
#include <string_view>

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

// The signature of one entry of a system library, or null.
const Signature* FindSignature(std::string_view library, ULONG ordinal);
