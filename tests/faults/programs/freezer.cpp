// FREEZER CALLS: threads write to NUL, traced, while the first thread freezes them, with a critical
// section and then by suspending one, and makes CALLS traced calls of its own each time. Were
// another thread frozen in the middle of a record, those calls would wait for it for good.
#include <atomic>
#include <charconv>
#include <cstring>

#include "os2/files.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"

namespace {

constexpr ULONG Workers = 4;
constexpr ULONG Rounds = 20;

HFILE nul = 0;
std::atomic<bool> isDone = false;

void Write() {
    ULONG written = 0;
    DosWrite(nul, "0123456789abcdef", 16, &written);
}

void Work(ULONG) {
    while (!isDone)
        Write();
}

} // namespace

int main(int, char** argv) {
    ULONG calls = 0;
    std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), calls);
    ULONG action = 0;
    if (DosOpen("NUL", &nul, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR)
        return 1;
    TID workers[Workers];
    for (TID& worker : workers)
        DosCreateThread(&worker, Work, 0, CREATE_READY, 0x4000);

    for (ULONG round = 0; round < Rounds; ++round) {
        DosSleep(1);
        DosEnterCritSec();
        for (ULONG call = 0; call < calls; ++call)
            Write();
        DosExitCritSec();

        DosSleep(1);
        const TID frozen = workers[round % Workers];
        DosSuspendThread(frozen);
        for (ULONG call = 0; call < calls; ++call)
            Write();
        DosResumeThread(frozen);
    }
    isDone = true;
    for (TID& worker : workers)
        DosWaitThread(&worker, DCWW_WAIT);
    Print("done\n");
    return 0;
}
