// DosBeep. A terminal's bell has no pitch and no length, so the frequency is only checked; the
// call still takes as long as it was asked to, because on OS/2 it returns when the tone ends, and
// programs play tunes by calling it in turn.

#include <unistd.h>

#include <initializer_list>

#include "os2/process.h"
#include "os2/system.h"

namespace {

constexpr ULONG LowestFrequency = 0x25;
constexpr ULONG HighestFrequency = 0x7FFF;

// A bell goes to whichever of the standard streams is a terminal; with both redirected, to none.
void RingBell() {
    for (const int descriptor : {STDERR_FILENO, STDOUT_FILENO})
        if (isatty(descriptor)) {
            [[maybe_unused]] const ssize_t written = write(descriptor, "\a", 1);
            return;
        }
}

} // namespace

APIRET DosBeep(ULONG frequency, ULONG milliseconds) {
    if (frequency < LowestFrequency || frequency > HighestFrequency)
        return ERROR_INVALID_FREQUENCY;
    RingBell();
    return DosSleep(milliseconds);
}

APIRET16 Dos16Beep(USHORT frequency, USHORT milliseconds) {
    return DosBeep(frequency, milliseconds);
}
