// WORKER idle|steady|frantic|suspended: says "ready", and makes calls until its input ends. The
// last suspends thread 1, says "suspended", and then makes calls steadily.
#include <string_view>

#include "os2/files.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"
#include "os2/system.h"

namespace {

constexpr ULONG StackSize = 0x4000;
constexpr int Burst = 20;

void CallInBursts(ULONG rests) {
    for (;;) {
        DATETIME now;
        for (int call = 0; call < Burst; ++call)
            DosGetDateTime(&now);
        if (rests)
            DosSleep(1);
    }
}

void SuspendFirstThread(ULONG) {
    DosSuspendThread(1);
    Print("suspended\n");
    CallInBursts(1);
}

} // namespace

int main(int, char** arguments) {
    const std::string_view pace = arguments[1];
    TID thread = 0;
    for (int threads = pace == "idle" ? 0 : 2; threads > 0; --threads)
        DosCreateThread(&thread, CallInBursts, pace == "steady", CREATE_READY, StackSize);
    Print("ready\n");
    if (pace == "suspended")
        DosCreateThread(&thread, SuspendFirstThread, 0, CREATE_READY, StackSize);

    char input = 0;
    ULONG count = 0;
    return DosRead(StandardInput, &input, sizeof input, &count);
}
