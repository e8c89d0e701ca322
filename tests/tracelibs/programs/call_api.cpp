// CALLAPI [-e ERROR] LABEL RESULT ARGUMENT...: makes one call through a wrapper onto a stand-in,
// which answers with RESULT, and prints what comes back. An argument is
//
//     7, -1 or 0x80    a ULONG
//     7w               a USHORT
//     [1,2,3]          a pointer in the API's form to these ULONGs, at the next test address
//     !                a pointer to memory that cannot be read
//
// ERROR becomes the thread's last error before the call; the one left after it is printed too.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "os2/lib/text_file.h"
#include "os2/modules.h"
#include "os2/pm.h"
#include "tests/programs/test_memory.h"
#include "tests/tracelibs/programs/wrapper_calls.h"

namespace {

// Takes a number, and the character behind it, from the start of the text.
ULONG TakeNumber(std::string_view& text) {
    const bool isNegative = text.starts_with('-');
    const bool isHex = text.starts_with("0x");
    ULONG value = 0;
    const PCSZ end =
        std::from_chars(text.begin() + isNegative + 2 * isHex, text.end(), value, isHex ? 16 : 10)
            .ptr;
    text = {std::min(end + 1, text.end()), text.end()};
    return isNegative ? -value : value;
}

ULONG NumberIn(std::string_view text) {
    return TakeNumber(text);
}

PVOID PlaceList(std::string_view text) {
    ULONG values[32]{};
    for (ULONG* value = values; !text.empty();)
        *value++ = TakeNumber(text);
    return Place(values);
}

ULONG ValueOf(std::string_view argument, bool is16) {
    if (argument != "!" && !argument.starts_with('['))
        return NumberIn(argument);
    const PVOID pointer = argument == "!" ? Unreadable : PlaceList(argument.substr(1));
    return is16 ? ToFar16(pointer).Bits() : reinterpret_cast<ULONG>(pointer);
}

ULONG Call(char** words) {
    const Signature& api = SignatureOf(words[0]);
    BYTE block[ARGUMENT_LIMIT];
    ULONG used = 0;
    for (char** word = words + 2; *word; ++word) {
        const ULONG value = ValueOf(*word, api.is16);
        const ULONG size = std::string_view(*word).ends_with('w') ? sizeof(USHORT) : sizeof(ULONG);
        std::memmove(block + size, block, api.is16 ? used : 0);
        std::memcpy(block + (api.is16 ? 0 : used), &value, size);
        used += size;
    }
    return CallWithBlock(api, block, used, NumberIn(words[1]));
}

} // namespace

int main(int, char** argv) {
    ResetTestMemory();
    if (std::string_view(argv[1]) != "-e") {
        Print("%ld", Call(argv + 1));
        return 0;
    }
    // The runtime clears the last error as it starts.
    HMODULE runtime = NULLHANDLE;
    DosLoadModule(nullptr, 0, "VARNOKRT", &runtime);
    const HAB anchor = WinInitialize(0);
    WinSetErrorInfo(NumberIn(argv[2]));
    Print("%ld", Call(argv + 3));
    Print(" 0x%lX", WinGetLastError(anchor));
    return 0;
}
