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
    void* memory = nullptr;
    if (DosAllocMem(&memory, size, PAG_COMMIT | PAG_READ | PAG_WRITE) != NO_ERROR)
        return nullptr;
    return new (memory) Header{nullptr, SystemClass};
}

bool AddChunk(ULONG sizeClass) {
    Header* const chunk = FromSystem(ChunkSize);
    if (!chunk)
        return false;
    Push(chunks, chunk);
    const ULONG size = ULONG(1) << sizeClass;
    for (ULONG at = sizeof(Header); at + size <= ChunkSize; at += size)
        Push(freeBlocks[sizeClass],
             new (reinterpret_cast<char*>(chunk) + at) Header{nullptr, sizeClass});
    return true;
}

Header* AllocateBlock(size_t size) {
    if (size > TiledLimit)
        return nullptr;
    const ULONG sizeClass = std::bit_width(size + sizeof(Header) - 1);
    if (sizeClass > LargestClass)
        return FromSystem(size + sizeof(Header));
    Header* block;
    while (!(block = Pop(freeBlocks[sizeClass])) && AddChunk(sizeClass)) {
    }
    return block;
}

} // namespace

void StopLibrary() {
    for (Stack& list : freeBlocks)
        list = {};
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
