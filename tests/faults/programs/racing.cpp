// RACING CALLS free|guard: one thread frees and allocates a buffer again and again, or turns its
// pages into guard pages and back, while the other makes calls on it, from 32-bit and 16-bit code,
// whose records show what it holds. Says how many exceptions its own handler saw, which should be
// none, and then how many it saw of its own, which should be one.
#include <atomic>
#include <charconv>
#include <cstring>
#include <string_view>

#include "os2/exceptions.h"
#include "os2/files.h"
#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/system.h"

// os2run does not serve it, and so leaves the names to the tracer alone: the layer's own reads of
// them would race as well.
ENTRY(DOSCALLS, 258) APIRET DosCopy(PCSZ from, PCSZ to, ULONG options);

namespace {

// A dump of many lines and a string across two pages keep the tracer on the buffer for a while.
constexpr ULONG BufferSize = 2 * PageSize;
constexpr ULONG WriteSize = 1024;
constexpr ULONG NameLength = 200;

std::atomic<char*> buffer = nullptr;
std::atomic<bool> isDone = false;
std::atomic<ULONG> exceptionsSeen = 0;

ULONG CountException(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                     PVOID) {
    if (!(report->fHandlerFlags & (EH_UNWINDING | EH_EXIT_UNWIND)))
        ++exceptionsSeen;
    return XCPT_CONTINUE_SEARCH;
}

char* NewBuffer() {
    PVOID memory = nullptr;
    if (DosAllocMem(&memory, BufferSize, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        return nullptr;
    std::memset(memory, 'A', BufferSize);
    static_cast<char*>(memory)[PageSize + NameLength / 2] = '\0';
    return static_cast<char*>(memory);
}

// The buffer comes back at the same address each time, as no other thread allocates.
void Free(ULONG) {
    while (!isDone) {
        char* const memory = NewBuffer();
        if (!memory)
            break;
        buffer = memory;
        DosFreeMem(memory);
    }
}

void Guard(ULONG) {
    char* const memory = NewBuffer();
    buffer = memory;
    while (!isDone) {
        DosSetMem(memory, BufferSize, PAG_READ | PAG_WRITE | PAG_GUARD);
        DosSetMem(memory, BufferSize, PAG_READ | PAG_WRITE);
    }
}

} // namespace

int main(int, char** arguments) {
    const std::string_view text = arguments[1];
    ULONG calls = 0;
    std::from_chars(text.data(), text.data() + text.size(), calls);
    const bool guards = std::string_view(arguments[2]) == "guard";

    EXCEPTIONREGISTRATIONRECORD registration{nullptr, CountException};
    DosSetExceptionHandler(&registration);
    HFILE nul = 0;
    ULONG action = 0;
    DosOpen("NUL", &nul, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
            OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr);
    TID churning = 0;
    DosCreateThread(&churning, guards ? Guard : Free, 0, CREATE_READY, 0x4000);
    while (!buffer)
        DosSleep(0);

    for (ULONG call = 0; call < calls; call += 3) {
        const char* bytes = buffer;
        ULONG written = 0;
        DosWrite(nul, bytes, WriteSize, &written);
        USHORT written16 = 0;
        Call16(Dos16Write, USHORT(nul), ToFar16(bytes), USHORT(WriteSize), ToFar16(&written16));
        const char* const name = bytes + PageSize - NameLength / 2;
        DosCopy(name, name, 0);
    }
    isDone = true;
    DosWaitThread(&churning, DCWW_WAIT);

    // The program's own fault still comes to its own handler.
    const ULONG seenInRace = exceptionsSeen;
    volatile char* const own = NewBuffer();
    DosSetMem(const_cast<char*>(own), PageSize, PAG_READ | PAG_WRITE | PAG_GUARD);
    *own;
    DosUnsetExceptionHandler(&registration);
    Print("exceptions %lu, own %lu\n", seenInRace, exceptionsSeen - seenInRace);
    return 0;
}
