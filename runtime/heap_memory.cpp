// The runtime's heap lies in the shared arena, out of the program's way as its code and data are:
// taken from the private arena, it would move every block that the traced program allocates after
// it, and a program that reads or writes past its own blocks would meet other memory than it does
// untraced. No other process can reach an unnamed block unless it is told the address. Where the
// shared arena has no room (a full disk may leave it none), moved blocks are better than a trace
// that stops.
#include "os2/errors.h"
#include "os2/lib/start.h"
#include "os2/memory.h"
#include "os2/shared_memory.h"

void* HeapMemory(ULONG size) {
    void* memory = nullptr;
    if (DosAllocSharedMem(&memory, nullptr, size,
                          PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GETTABLE) == NO_ERROR)
        return memory;
    return DosAllocMem(&memory, size, PAG_READ | PAG_WRITE | PAG_COMMIT) == NO_ERROR ? memory
                                                                                     : nullptr;
}
