#include "tracelibs/common/wrapper_stack.h"

#include <atomic>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/process.h"

extern "C" ULONG CallOnStack(ULONG (*function)(), ULONG stackTop); // in entry16.S

namespace {

constexpr ULONG StackSize = 0x4000;
constexpr ULONG Ordinals = 4096; // thread ordinals count from 1 and stay below this
constexpr ULONG FirstThread = 1;
constexpr ULONG BlockVersion = 20;

WrapperStack stacks[Ordinals];

// The first thread's is in the library, so a program that makes no thread of its own finds its
// memory laid out as it would be untraced. 16-bit code cannot cross the bottom of a tile, and this
// alignment keeps the stack in one.
alignas(StackSize) BYTE firstThreadStack[StackSize];

// The calls below run before the thread has its stack apart, while the caller's may have no more
// room than a system call needs. They go to this stack when no other thread is on it.
alignas(sizeof(ULONG)) BYTE lookUpStack[0x400];
std::atomic<bool> isLookUpStackBusy;

ULONG FlatAddressOf(const void* pointer) {
    return reinterpret_cast<ULONG>(pointer);
}

ULONG CallSparingly(ULONG (*function)()) {
    if (isLookUpStackBusy.exchange(true, std::memory_order_acquire))
        return function();
    const ULONG result = CallOnStack(function, FlatAddressOf(lookUpStack + sizeof lookUpStack));
    isLookUpStackBusy.store(false, std::memory_order_release);
    return result;
}

ULONG FindInformationBlock() {
    TIB* tib;
    PIB* pib;
    DosGetInfoBlocks(&tib, &pib);
    return FlatAddressOf(tib);
}

ULONG AllocateStack() {
    PVOID base;
    const ULONG flags = PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_TILE;
    return DosAllocMem(&base, StackSize, flags) == NO_ERROR ? FlatAddressOf(base) : 0;
}

ULONG ThreadOrdinal() {
    ULONG ordinal;
    asm("movl %%fs:%c1, %0" : "=r"(ordinal) : "i"(offsetof(TIB, tib_ordinal)));
    return ordinal;
}

// 16-bit code may use FS for anything, and the wrapper and the runtime need it for the thread's
// information block. What FS holds is taken for that block when it reads as one.
bool FsHoldsInformationBlock() {
    ULONG limit = 0;
    asm("movw %%fs, %%ax\n"
        "lsll %%eax, %0\n"
        "jz 1f\n"
        "xorl %0, %0\n"
        "1:"
        : "+r"(limit)
        :
        : "eax", "cc");
    if (limit < sizeof(TIB) - 1)
        return false;
    ULONG version;
    asm("movl %%fs:%c1, %0" : "=r"(version) : "i"(offsetof(TIB, tib_version)));
    return version == BlockVersion && ThreadOrdinal() - 1 < Ordinals - 1;
}

void LoadInformationBlock() {
    const USHORT selector = USHORT(CallSparingly(FindInformationBlock) >> 13 | 7);
    asm volatile("movw %0, %%fs" : : "r"(selector));
}

} // namespace

WrapperStack* ThisThreadsWrapperStack() {
    const ULONG ordinal = ThreadOrdinal();
    if (ordinal == 0 || ordinal >= Ordinals)
        return nullptr;
    WrapperStack& own = stacks[ordinal];
    if (own.top == 0) {
        const ULONG base =
            ordinal == FirstThread ? FlatAddressOf(firstThreadStack) : CallSparingly(AllocateStack);
        if (base == 0)
            return nullptr;
        own.bottom = base;
        own.top = own.current = base + StackSize;
    }
    return &own;
}

namespace {

// A real entry that went out to the caller's stack and never came back was left by a long jump, or
// ended its thread. Then the caller's stack is higher now than it was, or another thread's.
ULONG StackApartFrom(ULONG callerStack) {
    WrapperStack* const own = ThisThreadsWrapperStack();
    if (!RunsApart(own, callerStack))
        return callerStack;
    if (own->caller != 0 && (callerStack >= own->caller || own->callerLimit != StackLimit())) {
        own->current = own->top;
        own->caller = 0;
    }
    return own->current;
}

} // namespace

ULONG StackLimit() {
    ULONG limit;
    asm("movl %%fs:%c1, %0" : "=r"(limit) : "i"(offsetof(TIB, tib_pstacklimit)));
    return limit;
}

// Called by entry16.S on the caller's stack, with the flat address of the caller's EntryFrame16,
// after it saved the caller's FS. Makes FS that of the thread's information block, and returns the
// stack that the wrapper is to run on. A wrapper that is entered from the stack apart stays there:
// a signal handler interrupted the wrapper below.
extern "C" [[gnu::regparm(1)]] ULONG StackForWrapper16(ULONG callerStack) {
    if (!FsHoldsInformationBlock())
        LoadInformationBlock();
    return StackApartFrom(callerStack);
}

// The same for a 32-bit caller, whose FS holds the information block already.
extern "C" [[gnu::regparm(1)]] ULONG StackForWrapper32(ULONG callerStack) {
    return StackApartFrom(callerStack);
}
