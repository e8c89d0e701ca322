#include "tracelibs/common/wrapper_stack16.h"

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/process.h"

namespace {

constexpr ULONG StackSize = 0x4000;
constexpr ULONG Ordinals = 4096; // thread ordinals count from 1 and stay below this
constexpr ULONG FirstThread = 1;

WrapperStack16 stacks[Ordinals];

// The first thread's is in the library, so a program that makes no thread of its own finds its
// memory laid out as it would be untraced. 16-bit code cannot cross the bottom of a tile, and this
// alignment keeps the stack in one.
alignas(StackSize) BYTE firstThreadStack[StackSize];

ULONG ThreadOrdinal() {
    ULONG ordinal;
    asm("movl %%fs:%c1, %0" : "=r"(ordinal) : "i"(offsetof(TIB, tib_ordinal)));
    return ordinal;
}

// 16-bit code may use FS for anything, and the wrapper and the runtime need it for the thread's
// information block. What FS holds is taken for that block when it reads as one.
bool FsHoldsInformationBlock() {
    constexpr ULONG BlockVersion = 20;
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
    TIB* tib;
    PIB* pib;
    DosGetInfoBlocks(&tib, &pib);
    const USHORT selector = USHORT(reinterpret_cast<ULONG>(tib) >> 13 | 7);
    asm volatile("movw %0, %%fs" : : "r"(selector));
}

ULONG FlatAddressOf(const void* pointer) {
    return reinterpret_cast<ULONG>(pointer);
}

bool IsInTileOf(ULONG address, ULONG other) {
    return address >> 16 == other >> 16;
}

} // namespace

WrapperStack16* ThisThreadsWrapperStack16() {
    const ULONG ordinal = ThreadOrdinal();
    if (ordinal == 0 || ordinal >= Ordinals)
        return nullptr;
    WrapperStack16& own = stacks[ordinal];
    if (own.top == 0) {
        PVOID base = ordinal == FirstThread ? firstThreadStack : nullptr;
        if (!base &&
            DosAllocMem(&base, StackSize, PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_TILE) != NO_ERROR)
            return nullptr;
        own.bottom = FlatAddressOf(base);
        own.top = own.current = own.bottom + StackSize;
    }
    return &own;
}

// Called by entry16.S on the caller's stack, with the flat address of the caller's EntryFrame16,
// after it saved the caller's FS. Makes FS that of the thread's information block, and returns the
// stack that the wrapper is to run on. A wrapper that is entered from the stack apart stays there:
// a signal handler interrupted the wrapper below.
extern "C" [[gnu::regparm(1)]] ULONG StackForWrapper16(ULONG callerStack) {
    if (!FsHoldsInformationBlock())
        LoadInformationBlock();
    WrapperStack16* const own = ThisThreadsWrapperStack16();
    if (!RunsApart(own, callerStack))
        return callerStack;
    // A real entry that went out to the caller's stack and never came back was left by a long
    // jump, when that stack is higher now than it was then.
    if (own->caller != 0 && IsInTileOf(callerStack, own->caller) && callerStack >= own->caller) {
        own->current = own->top;
        own->caller = 0;
    }
    return own->current;
}
