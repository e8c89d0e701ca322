// ADDRESSES: prints where its memory lies. A trace must move none of it.
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/shared_memory.h"

namespace {

// Its traced call gives it a stack for the wrapper.
void Sleeper(ULONG) {
    DosSleep(0);
}

} // namespace

int main() {
    for (const ULONG size : {0x1000, 0x30000, 0x20}) {
        PVOID base = nullptr;
        const APIRET error = DosAllocMem(&base, size, PAG_COMMIT | PAG_READ | PAG_WRITE);
        Print("DosAllocMem(%lX) %lu at %lX\n", size, error, reinterpret_cast<ULONG>(base));
    }
    TID thread = 0;
    const APIRET created = DosCreateThread(&thread, Sleeper, 0, CREATE_READY, 0x4000);
    Print("DosCreateThread %lu %lu\n", created, DosWaitThread(&thread, DCWW_WAIT));
    PVOID shared = nullptr;
    const APIRET error = DosAllocSharedMem(&shared, nullptr, 0x1000,
                                           PAG_COMMIT | PAG_READ | PAG_WRITE | OBJ_GIVEABLE);
    Print("DosAllocSharedMem %lu at %lX\n", error, reinterpret_cast<ULONG>(shared));
    const char* const block = new char[0x20];
    Print("new at %lX\n", reinterpret_cast<ULONG>(block));
    return 0;
}
