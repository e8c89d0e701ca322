// The stacks on which 32-bit wrappers run, one for each thread, so that a traced call leaves below
// the caller's stack pointer only what the real call leaves there (see entry32.S).
#include "tracelibs/common/wrapper_stacks.h"

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/process.h"
#include "os2/shared_memory.h"

namespace {

// Frames of the wrapper and the runtime, formatters included, with room to spare.
constexpr ULONG StackSize = 0x10000;
constexpr ULONG HighestThreadId = 4095;
constexpr ULONG Busy = 1;

ULONG CurrentThreadSlot() {
    TIB2* tib2;
    asm("movl %%fs:%c1, %0" : "=r"(tib2) : "i"(offsetof(TIB, tib_ptib2)));
    return tib2->tib2_ultid;
}

} // namespace

// By thread id: the top of the thread's stack, with Busy set while a wrapper runs on it, or 0.
extern "C" ULONG WrapperStacks[HighestThreadId + 1];
ULONG WrapperStacks[HighestThreadId + 1];

namespace {

// The first thread's stack is part of the library, which lies with the other modules, high in the
// arena; memory that is shared costs a traced call more, and is only for the threads after it.
alignas(16) BYTE firstThreadStack[StackSize];
bool isFirstStackTaken = false;

// 16-bit code cannot cross the bottom of a tile, so the top is where the larger part of the
// stack lies within one tile.
ULONG TopOfFirstThreadStack() {
    constexpr ULONG TileSize = 0x10000;
    const ULONG base = reinterpret_cast<ULONG>(firstThreadStack);
    const ULONG end = base + StackSize;
    const ULONG tileStart = end & ~(TileSize - 1);
    return end - tileStart >= StackSize / 2 || tileStart <= base ? end : tileStart;
}

} // namespace

// A thread that cannot have a stack keeps it busy, and so runs its wrappers on its own.
//
// The stacks lie outside the private arena's low part, which is the program's: memory allocated
// there would move what the program allocates after it, and a program that reads or writes past
// its own blocks would then meet other memory than it does untraced. The others lie in the shared
// arena, which no other process can reach without a name.
void GiveThreadAWrapperStack() {
    ULONG& slot = WrapperStacks[CurrentThreadSlot()];
    if (slot != 0)
        return;
    if (!__atomic_exchange_n(&isFirstStackTaken, true, __ATOMIC_ACQ_REL)) {
        slot = TopOfFirstThreadStack();
        return;
    }
    PVOID base = nullptr;
    slot = DosAllocSharedMem(&base, nullptr, StackSize,
                             PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GETTABLE) == NO_ERROR
               ? reinterpret_cast<ULONG>(base) + StackSize
               : Busy;
}
