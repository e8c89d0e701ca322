// The heap behind operator new. Small blocks come from one free list for each power of two, large
// ones straight from the system.
//
// There is no lock: the end of a process stops its other threads wherever they are, and exit
// handlers must still be able to allocate.
#include <bit>
#include <new>

#include "os2/errors.h"
#include "os2/lib/start.h"
#include "os2/memory.h"

namespace {

// Stands before every block and every chunk. Its size keeps blocks aligned for any type.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
    Header* next;
    ULONG sizeClass; // the block, with its header, has 2^sizeClass bytes
};

constexpr ULONG LargestClass = 14;
constexpr ULONG SystemClass = LargestClass + 1;
constexpr ULONG ChunkSize = TileSize; // a smaller object would still take a tile of addresses

// A stack that is changed by compare-and-swap. The count of changes tells a thread that the top it
// saw has been taken and put back meanwhile, with another successor.
struct alignas(uint64_t) Stack {
    Header* top;
    ULONG changes;
};

Stack freeBlocks[LargestClass + 1];
Stack chunks;

Stack Load(const Stack& stack) {
    const ULONG changes = __atomic_load_n(&stack.changes, __ATOMIC_ACQUIRE);
    return {__atomic_load_n(&stack.top, __ATOMIC_ACQUIRE), changes};
}

bool ReplaceTop(Stack& stack, Stack seen, Header* top) {
    return __sync_bool_compare_and_swap(reinterpret_cast<uint64_t*>(&stack),
                                        std::bit_cast<uint64_t>(seen),
                                        std::bit_cast<uint64_t>(Stack{top, seen.changes + 1}));
}

void Push(Stack& stack, Header* header) {
    Stack seen;
    do {
        seen = Load(stack);
        header->next = seen.top;
    } while (!ReplaceTop(stack, seen, header));
}

Header* Pop(Stack& stack) {
    Stack seen;
    do {
        seen = Load(stack);
    } while (seen.top && !ReplaceTop(stack, seen, seen.top->next));
    return seen.top;
}

Header* FromSystem(ULONG size) {
    void* const memory = HeapMemory(size);
    return memory ? new (memory) Header{nullptr, SystemClass} : nullptr;
}

// What is left of the chunk that a size class is being cut from. Blocks are cut as they are wanted,
// so that a chunk's later pages stay untouched until then: every module has a heap of its own, and
// a process that starts many of them would otherwise touch every page of every chunk at once.
struct alignas(uint64_t) Uncut {
    char* next;
    char* end;
};

Uncut uncut[LargestClass + 1];

bool ReplaceUncut(Uncut& rest, Uncut seen, Uncut now) {
    return __sync_bool_compare_and_swap(reinterpret_cast<uint64_t*>(&rest),
                                        std::bit_cast<uint64_t>(seen),
                                        std::bit_cast<uint64_t>(now));
}

// A chunk that another thread has beaten this one to is given back unseen, so a pair of addresses
// never comes round again while a thread may still hold it.
Header* CutBlock(ULONG sizeClass) {
    const ULONG size = ULONG(1) << sizeClass;
    Uncut& rest = uncut[sizeClass];
    for (;;) {
        const Uncut seen{__atomic_load_n(&rest.next, __ATOMIC_ACQUIRE),
                         __atomic_load_n(&rest.end, __ATOMIC_ACQUIRE)};
        if (seen.next && ULONG(seen.end - seen.next) >= size) {
            if (ReplaceUncut(rest, seen, {seen.next + size, seen.end}))
                return new (seen.next) Header{nullptr, sizeClass};
            continue;
        }
        Header* const chunk = FromSystem(ChunkSize);
        if (!chunk)
            return nullptr;
        char* const first = reinterpret_cast<char*>(chunk + 1);
        if (!ReplaceUncut(rest, seen, {first + size, reinterpret_cast<char*>(chunk) + ChunkSize})) {
            DosFreeMem(chunk);
            continue;
        }
        Push(chunks, chunk);
        return new (first) Header{nullptr, sizeClass};
    }
}

Header* AllocateBlock(size_t size) {
    if (size > TiledLimit)
        return nullptr;
    const ULONG sizeClass = std::bit_width(size + sizeof(Header) - 1);
    if (sizeClass > LargestClass)
        return FromSystem(size + sizeof(Header));
    Header* const block = Pop(freeBlocks[sizeClass]);
    return block ? block : CutBlock(sizeClass);
}

} // namespace

void* AllocateOutOfTheWay(ULONG size) {
    constexpr ULONG Access = PAG_COMMIT | PAG_READ | PAG_WRITE;
    void* memory = nullptr;
    APIRET result = DosAllocMem(&memory, size, Access | OBJ_ANY);
    if (result == ERROR_INVALID_PARAMETER)
        result = DosAllocMem(&memory, size, Access);
    return result == NO_ERROR ? memory : nullptr;
}

__attribute__((weak)) void* HeapMemory(ULONG size) {
    void* memory = nullptr;
    return DosAllocMem(&memory, size, PAG_COMMIT | PAG_READ | PAG_WRITE) == NO_ERROR ? memory
                                                                                     : nullptr;
}

void StopLibrary() {
    for (Stack& list : freeBlocks)
        list = {};
    for (Uncut& rest : uncut)
        rest = {};
    while (Header* const chunk = Pop(chunks))
        DosFreeMem(chunk);
}

const std::nothrow_t std::nothrow{};

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    Header* const block = AllocateBlock(size);
    return block ? block + 1 : nullptr;
}

void* operator new(size_t size) {
    void* const memory = operator new(size, std::nothrow);
    if (!memory)
        AbortProcess("out of memory");
    return memory;
}

void operator delete(void* memory) noexcept {
    if (!memory)
        return;
    Header* const block = static_cast<Header*>(memory) - 1;
    if (block->sizeClass == SystemClass)
        DosFreeMem(block);
    else
        Push(freeBlocks[block->sizeClass], block);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void* operator new[](size_t size) {
    return operator new(size);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory) noexcept {
    operator delete(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    operator delete(memory);
}
