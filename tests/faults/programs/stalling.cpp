// Takes the place of DOSCALLS. Whoever posts an event says so, and stalls until its input ends.
#include <string_view>

#include "os2/files.h"
#include "os2/semaphores.h"

ENTRY(DOSCALL1, 281) APIRET RealRead(HFILE file, PVOID buffer, ULONG size, ULONG* actual);
ENTRY(DOSCALL1, 282) APIRET RealWrite(HFILE file, PCVOID buffer, ULONG size, ULONG* actual);
ENTRY(DOSCALL1, 328) APIRET RealPostEventSem(HEV event);

APIRET DosPostEventSem(HEV event) {
    const APIRET result = RealPostEventSem(event);
    constexpr std::string_view Word = "posted\n";
    char input = 0;
    ULONG count = 0;
    RealWrite(StandardOutput, Word.data(), Word.size(), &count);
    RealRead(StandardInput, &input, sizeof input, &count);
    return result;
}
