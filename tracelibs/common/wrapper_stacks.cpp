// The stacks on which wrappers run, one for each thread, so that a traced call leaves below the
// caller's stack pointer only what the real call leaves there (see entry32.S). The caller's stack
// may be a few hundred bytes that a program's start-up code set aside.
#include "tracelibs/common/wrapper_stacks.h"

#include <atomic>
#include <cstddef>

#include "os2/errors.h"
#include "os2/lib/start.h"
#include "os2/memory.h"
#include "os2/process.h"

extern "C" ULONG CallOnStack(ULONG (*function)(), ULONG stackTop); // in entry16.S

namespace {

// Frames of the wrapper and the runtime, formatters included, with room to spare.
constexpr ULONG StackSize = 0x10000;
constexpr ULONG Threads = 4096; // thread ids stay below this
constexpr ULONG Busy = 1;

ULONG CurrentThreadSlot() {
    TIB2* tib2;
    asm("movl %%fs:%c1, %0" : "=r"(tib2) : "i"(offsetof(TIB, tib_ptib2)));
    return tib2->tib2_ultid;
}

ULONG StackLimit() {
    ULONG limit;
    asm("movl %%fs:%c1, %0" : "=r"(limit) : "i"(offsetof(TIB, tib_pstacklimit)));
    return limit;
}

// A thread's row, which entry32.S and entry16.S know: the top of the thread's stack, with Busy set
// while a wrapper runs on it, or 0; the caller's stack pointer, flat, as the busy wrapper found it;
// and the top of the thread's stack, as its information block had it then. Each has a cache line
// of its own, since every traced call writes its row.
struct alignas(64) WrapperStackRow {
    ULONG stackTop;
    ULONG busyCaller;
    ULONG busyStackLimit;
};

// The first threads' rows lie in the library, and later ones' at the top of their stacks. A
// thread finds its row by its offset from the first, which is that of thread 0: a thread that has
// no stack yet has offset 0, and a top of 0. The last row in the library is for the threads that
// cannot have a stack.
constexpr ULONG RowsInLibrary = 512;
constexpr ULONG NoStackRow = RowsInLibrary - 1;

struct WrapperStackTable {
    ULONG offsets[Threads]; // by thread id
    WrapperStackRow rows[RowsInLibrary];
};
static_assert(offsetof(WrapperStackTable, rows) == 0x4000); // ROWS in entry32.S and entry16.S

} // namespace

extern "C" WrapperStackTable WrapperStacks;
WrapperStackTable WrapperStacks;

// While a 16-bit real entry runs on the caller's stack: where its wrapper's stack is, as a 16:32
// pointer for LSS, by thread id (entry16.S).
extern "C" ULONG InPlace16[Threads][2];
ULONG InPlace16[Threads][2];

namespace {

WrapperStackRow& RowOf(ULONG thread) {
    return *reinterpret_cast<WrapperStackRow*>(reinterpret_cast<ULONG>(WrapperStacks.rows) +
                                               WrapperStacks.offsets[thread]);
}

void GiveRow(ULONG thread, const WrapperStackRow& row) {
    WrapperStacks.offsets[thread] =
        reinterpret_cast<ULONG>(&row) - reinterpret_cast<ULONG>(WrapperStacks.rows);
}

ULONG& StackTop(ULONG thread) {
    return RowOf(thread).stackTop;
}

ULONG& BusyCaller(ULONG thread) {
    return RowOf(thread).busyCaller;
}

ULONG& BusyStackLimit(ULONG thread) {
    return RowOf(thread).busyStackLimit;
}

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

// A thread's first traced call comes before it has its stack, while the caller's may have no more
// room than a system call needs. The system calls go to this stack when no other thread is on it.
alignas(sizeof(ULONG)) BYTE lookUpStack[0x400];
std::atomic<bool> isLookUpStackBusy;

ULONG CallSparingly(ULONG (*function)()) {
    if (isLookUpStackBusy.exchange(true, std::memory_order_acquire))
        return function();
    const ULONG top = reinterpret_cast<ULONG>(lookUpStack + sizeof lookUpStack);
    const ULONG result = CallOnStack(function, top);
    isLookUpStackBusy.store(false, std::memory_order_release);
    return result;
}

// The stacks after the first lie out of the way of the program's blocks: memory allocated among
// them would move what the program allocates after it, and a program that reads or writes past its
// own blocks would then meet other memory than it does untraced. The shared arena would move the
// program's shared blocks.
ULONG AllocateStack() {
    void* const base = AllocateOutOfTheWay(StackSize);
    return base ? reinterpret_cast<ULONG>(base) + StackSize : Busy;
}

} // namespace

// The heap keeps out of the way of the program's blocks, private and shared, as the stacks do.
void* HeapMemory(ULONG size) {
    return AllocateOutOfTheWay(size);
}

namespace {

ULONG FindInformationBlock() {
    TIB* tib;
    PIB* pib;
    DosGetInfoBlocks(&tib, &pib);
    return reinterpret_cast<ULONG>(tib);
}

} // namespace

// A thread that cannot have a stack keeps it busy, and so runs its wrappers on its own.
void GiveThreadAWrapperStack() {
    const ULONG thread = CurrentThreadSlot();
    if (StackTop(thread) != 0)
        return;
    ULONG top = !__atomic_exchange_n(&isFirstStackTaken, true, __ATOMIC_ACQ_REL)
                    ? TopOfFirstThreadStack()
                    : CallSparingly(AllocateStack);
    if (thread < NoStackRow) {
        GiveRow(thread, WrapperStacks.rows[thread]);
    } else if (top == Busy) {
        GiveRow(thread, WrapperStacks.rows[NoStackRow]);
    } else {
        top = (top - sizeof(WrapperStackRow)) & -sizeof(WrapperStackRow);
        GiveRow(thread, *reinterpret_cast<WrapperStackRow*>(top));
    }
    StackTop(thread) = top;
}

// Called by entry32.S and entry16.S, on the caller's stack, when the thread's stack is missing or
// busy. Returns the top of the stack that the wrapper is to run on, or 0 for the caller's.
//
// A busy stack whose wrapper never came back was left by a long jump out of the real call, or by
// the end of its thread, whose id another thread has now: then the caller's stack is higher than it
// was, or another thread's. Otherwise a handler called an API in the middle of a traced call.
extern "C" [[gnu::regparm(1)]] ULONG ClaimWrapperStack(ULONG callerStack) {
    const ULONG thread = CurrentThreadSlot();
    GiveThreadAWrapperStack();
    const ULONG top = StackTop(thread) & ~Busy;
    if (top == 0)
        return 0;
    if (StackTop(thread) & Busy) {
        const bool onWrapperStack = top - StackSize < callerStack && callerStack <= top;
        const bool isNested =
            callerStack < BusyCaller(thread) && BusyStackLimit(thread) == StackLimit();
        if (onWrapperStack || isNested)
            return 0;
        StackTop(thread) = top;
    }
    return top;
}

// 16-bit code may use FS for anything, and the wrapper and the runtime need it for the thread's
// information block. entry16.S calls this with the caller's FS kept, when FS does not hold one.
extern "C" void LoadInformationBlock() {
    const USHORT selector = USHORT(CallSparingly(FindInformationBlock) >> 13 | 7);
    asm volatile("movw %0, %%fs" : : "r"(selector));
}
