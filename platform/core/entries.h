// The entries that the layer serves, and stand-ins for those it does not.
//
// Defining a function that a header of os2/ declares with ENTRY or ENTRY16 is all it takes to serve
// it: the build finds it among the symbols. Arguments are 32-bit words or, for ENTRY16, 16-bit and
// 32-bit values; a 16-bit entry returns AX, or DX:AX when its result has 32 bits.
#pragma once

#include <optional>
#include <string_view>

#include "os2/types.h"

// Code in guest memory. For a 16-bit entry, ToFar16(PointerTo(flat)) is the address to far-call.
struct EntryAddress {
    ULONG flat;
    bool is16Bit;
};

// `module` is in upper case. An entry has the same address each time it is asked for.
std::optional<EntryAddress> FindServedEntry(std::string_view module, ULONG ordinal);

// The ordinal of a served entry, or 0. Dos16Open answers to DOSOPEN, and DosOpen to DosOpen and
// DOS32OPEN.
ULONG FindServedOrdinal(std::string_view module, std::string_view name);

// Each call of these makes a new entry.
EntryAddress MakeFailingEntry32(ULONG result, USHORT removedBytes);

// Returns `result` in AX, or in DX:AX when `isLongResult`.
EntryAddress MakeFailingEntry16(ULONG result, USHORT argumentBytes, bool isLongResult = false);

// Calling it ends the process with a message that names the module and the ordinal.
EntryAddress MakeFatalEntry(std::string_view module, ULONG ordinal, bool is16Bit);
