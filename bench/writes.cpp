// WRITES CALLS [THREADS]: writes 16 bytes to NUL that many times, shared out among the threads.
#include <charconv>
#include <cstring>
#include <vector>

#include "os2/errors.h"
#include "os2/files.h"
#include "os2/process.h"

namespace {

HFILE nul;

void Write(ULONG calls) {
    for (ULONG written = 0; calls != 0; --calls)
        if (DosWrite(nul, "0123456789abcdef", 16, &written) != NO_ERROR || written != 16)
            DosExit(EXIT_PROCESS, 1);
}

ULONG Number(const char* text) {
    ULONG number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}

} // namespace

int main(int argc, char** argv) {
    const ULONG threadCount = argc > 2 ? Number(argv[2]) : 1;
    ULONG action = 0;
    if (argc < 2 || threadCount == 0 ||
        DosOpen("NUL", &nul, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR)
        return 1;

    constexpr ULONG StackSize = 0x8000;
    const ULONG share = Number(argv[1]) / threadCount;
    std::vector<TID> others(threadCount - 1);
    for (TID& thread : others)
        if (DosCreateThread(&thread, Write, share, 0, StackSize) != NO_ERROR)
            return 1;
    Write(share);
    for (TID& thread : others)
        DosWaitThread(&thread, DCWW_WAIT);
    return 0;
}
