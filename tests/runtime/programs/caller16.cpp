// Returns through each of the stubs. Prints the caller's return address, and then what went wrong.
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "runtime/runtime.h"

extern "C" const Pointer16 Caller16Address, ReturnPointAddress;

int main(int, char**) {
    Print("0x%04X:%04X", ReturnPointAddress.selector, ReturnPointAddress.offset);
    for (USHORT bytes = 0; bytes <= MaximumArgumentBytes16; bytes += 2) {
        if (const USHORT faults = CallFar16(Caller16Address, &bytes, sizeof bytes))
            Print("\n%u bytes: faults %X", bytes, faults);
    }
    return 0;
}
