// THREADS COUNT RECORDS [LONG]: COUNT threads write RECORDS records each, side by side. Each record
// names itself, the last record that had ended, by any thread, before it began, which the trace
// must hold earlier, and the thread that wrote it, whose id a thread that ended may have passed on.
// With LONG, every hundredth record of thread 1 is too long for a thread's buffer and goes to the
// file in its turn while the others write on.
#include <atomic>
#include <charconv>
#include <cstring>

#include "os2/process.h"
#include "tests/runtime/programs/traced_call.h"

namespace {

constexpr ULONG LongLines = 10000;

ULONG records = 0;
bool hasLong = false;
std::atomic<ULONG> lastEnded;

ULONG Number(const char* text) {
    ULONG number = 0;
    std::from_chars(text, text + std::strlen(text), number);
    return number;
}

void Write(ULONG thread) {
    for (ULONG index = 1; index <= records; ++index) {
        const ULONG name = thread << 16 | index;
        const ULONG earlier = lastEnded;
        BeginRecord();
        LogEntry32("Ordered");
        LogParameterHeader(1, TypeId::ULONG);
        FormatULong(name);
        LogParameterHeader(2, TypeId::ULONG);
        FormatULong(earlier);
        LogParameterHeader(3, TypeId::ULONG);
        FormatULong(CurrentThreadId());
        if (hasLong && thread == 1 && index % 100 == 0)
            for (ULONG line = 0; line < LongLines; ++line)
                LogApiReturn(0);
        EndRecord();
        lastEnded = name;
    }
}

} // namespace

int main(int argc, char** argv) {
    const ULONG count = Number(argv[1]);
    records = Number(argv[2]);
    hasLong = argc > 3;
    constexpr ULONG StackSize = 0x8000;
    TID others[64];
    for (ULONG thread = 2; thread <= count; ++thread)
        DosCreateThread(&others[thread], Write, thread, CREATE_READY, StackSize);
    Write(1);
    for (ULONG thread = 2; thread <= count; ++thread)
        DosWaitThread(&others[thread], DCWW_WAIT);
    return 0;
}
