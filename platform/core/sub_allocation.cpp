// Sub-allocation. Everything that describes a pool lies inside it, at its start and in its free
// blocks, so a pool in shared memory is one heap for every process that attaches to it. That also
// means the guest can overwrite any of it: every offset is checked before it is followed.

#include <algorithm>
#include <atomic>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/segments.h"
#include "os2/semaphores.h"
#include "platform/core/address_space.h"
#include "platform/core/tiles.h"
#include "platform/ipc/futex.h"

namespace {

constexpr ULONG Signature = 0x42555350; // "PSUB"
constexpr ULONG Granule = 8;
constexpr ULONG KeptFlags = DOSSUB_SPARSE_OBJ | DOSSUB_SERIALIZE;

struct Pool {
    ULONG signature;
    ULONG size; // header included; a multiple of Granule
    ULONG flags;
    ULONG firstFree; // offset of the lowest free block, 0 when there is none
    ULONG lock;      // 0 free, 1 held, 2 held and awaited
    BYTE reserved[44];
};
static_assert(sizeof(Pool) == 64);

// Free blocks are listed in rising order, never touching one another.
struct FreeBlock {
    ULONG next;
    ULONG size;
};
static_assert(sizeof(FreeBlock) == Granule);

constexpr ULONG SmallestPool = sizeof(Pool) + Granule;

BYTE* At(Pool* pool, ULONG offset) {
    return reinterpret_cast<BYTE*>(pool) + offset;
}

// Commits the pages of the range that are not yet committed in this process.
bool Commit(BYTE* start, ULONG size) {
    for (ULONG page = AddressOf(start) & -PageSize; page < AddressOf(start) + size;
         page += PageSize)
        if (!IsWritable(PointerTo(page), 1) &&
            DosSetMem(PointerTo(page), PageSize, PAG_COMMIT | PAG_DEFAULT) != NO_ERROR)
            return false;
    return IsWritable(start, size);
}

// A sparse pool's pages are committed when the allocator first needs them. In shared memory
// another process may have committed a page that this one has not.
bool Reach(Pool* pool, ULONG offset, ULONG size) {
    BYTE* const start = At(pool, offset);
    return IsWritable(start, size) || (pool->flags & DOSSUB_SPARSE_OBJ && Commit(start, size));
}

// Gives back the pages that lie wholly inside a free block, short of its first granule. Shared
// pages stay, because another process may be using them.
void Release(Pool* pool, ULONG offset, ULONG size) {
    const ULONG start = RoundUp(AddressOf(At(pool, offset + Granule)), PageSize);
    const ULONG end = AddressOf(At(pool, offset + size)) & -PageSize;
    if (!(pool->flags & DOSSUB_SPARSE_OBJ) || end >= SharedArenaStart)
        return;
    for (ULONG page = start; page < end; page += PageSize)
        if (IsWritable(PointerTo(page), 1))
            DosSetMem(PointerTo(page), PageSize, PAG_DECOMMIT);
}

// Whether the range is memory of the process, committed or not.
bool IsAllocated(const BYTE* start, ULONG size) {
    for (ULONG done = 0; done < size;) {
        ULONG length = size - done, flags;
        if (DosQueryMem(start + done, &length, &flags) != NO_ERROR || flags & PAG_FREE)
            return false;
        done += length;
    }
    return true;
}

// Pools lie in guest memory; the checks of callers' pointers would also let the layer's own pass.
bool IsInGuestMemory(const void* base) {
    return AddressOf(base) >= PrivateArenaStart && AddressOf(base) < TiledLimit;
}

// Another process may have set up a sparse pool in shared memory, and committed its header there.
bool IsSetUp(Pool* pool) {
    if (!IsInGuestMemory(pool))
        return false;
    auto* const base = reinterpret_cast<BYTE*>(pool);
    const bool isReached =
        IsWritable(pool) || (AddressOf(pool) >= SharedArenaStart &&
                             IsAllocated(base, sizeof(Pool)) && Commit(base, sizeof(Pool)));
    return isReached && pool->signature == Signature && pool->size >= SmallestPool &&
           pool->size % Granule == 0 && pool->size <= TiledLimit - AddressOf(pool);
}

class Serialized {
public:
    explicit Serialized(Pool* pool) : word(pool->flags & DOSSUB_SERIALIZE ? &pool->lock : nullptr) {
        if (!word)
            return;
        std::atomic_ref<ULONG> lock(*word);
        ULONG expected = 0;
        if (lock.compare_exchange_strong(expected, 1))
            return;
        while (lock.exchange(2) != 0)
            ipc::SleepWhileEqual(word, 2, SEM_INDEFINITE_WAIT);
    }
    Serialized(const Serialized&) = delete;
    ~Serialized() {
        if (word && std::atomic_ref<ULONG>(*word).exchange(0) == 2)
            ipc::WakeSleepers(word, 1);
    }

private:
    ULONG* word;
};

// Walks the free list, checking each step. `visit` gets the link that leads to each block and
// returns true to stop there.
template <class Visit>
APIRET Walk(Pool* pool, Visit visit) {
    ULONG* link = &pool->firstFree;
    ULONG lowest = sizeof(Pool);
    while (*link) {
        const ULONG offset = *link;
        if (offset < lowest || offset % Granule || offset >= pool->size ||
            !Reach(pool, offset, Granule))
            return ERROR_DOSSUB_CORRUPTED;
        auto* block = reinterpret_cast<FreeBlock*>(At(pool, offset));
        if (block->size == 0 || block->size % Granule || block->size > pool->size - offset)
            return ERROR_DOSSUB_CORRUPTED;
        if (visit(link, block))
            return NO_ERROR;
        lowest = offset + block->size;
        link = &block->next;
    }
    visit(link, nullptr);
    return NO_ERROR;
}

FreeBlock* BlockAt(Pool* pool, ULONG offset) {
    return reinterpret_cast<FreeBlock*>(At(pool, offset));
}

ULONG OffsetOf(Pool* pool, const FreeBlock* block) {
    return AddressOf(block) - AddressOf(pool);
}

// Puts [offset, offset + size) on the free list, merged with the free blocks beside it.
APIRET AddFree(Pool* pool, ULONG offset, ULONG size) {
    FreeBlock* before = nullptr;
    ULONG* link = nullptr;
    FreeBlock* after = nullptr;
    const APIRET error = Walk(pool, [&](ULONG* at, FreeBlock* block) {
        if (block && OffsetOf(pool, block) < offset) {
            before = block;
            return false;
        }
        link = at;
        after = block;
        return true;
    });
    if (error)
        return error;
    const ULONG end = offset + size;
    if ((before && OffsetOf(pool, before) + before->size > offset) ||
        (after && OffsetOf(pool, after) < end))
        return ERROR_DOSSUB_OVERLAP;

    FreeBlock* merged;
    if (before && OffsetOf(pool, before) + before->size == offset) {
        merged = before;
        merged->size += size;
    } else {
        if (!Reach(pool, offset, Granule))
            return ERROR_DOSSUB_CORRUPTED;
        merged = BlockAt(pool, offset);
        *merged = {*link, size};
        *link = offset;
    }
    if (after && OffsetOf(pool, after) == end) {
        merged->size += after->size;
        merged->next = after->next;
    }
    Release(pool, OffsetOf(pool, merged), merged->size);
    return NO_ERROR;
}

APIRET SetUp(BYTE* base, ULONG flags, ULONG size) {
    if (flags & ~(DOSSUB_INIT | DOSSUB_GROW | KeptFlags) ||
        (flags & DOSSUB_INIT && flags & DOSSUB_GROW) || !IsInGuestMemory(base))
        return ERROR_INVALID_PARAMETER;
    auto* pool = reinterpret_cast<Pool*>(base);
    size -= size % Granule;
    if (!(flags & DOSSUB_INIT)) {
        if (!IsSetUp(pool))
            return ERROR_INVALID_PARAMETER;
        if (!(flags & DOSSUB_GROW))
            return NO_ERROR;
        const Serialized serialized(pool);
        const ULONG old = pool->size;
        if (size < old)
            return ERROR_DOSSUB_SHRINK;
        if (size == old)
            return NO_ERROR;
        const bool isSparse = pool->flags & DOSSUB_SPARSE_OBJ;
        if (size > TiledLimit - AddressOf(base) ||
            !(isSparse ? IsAllocated(base + old, size - old) : IsWritable(base + old, size - old)))
            return ERROR_INVALID_PARAMETER;
        pool->size = size;
        const APIRET error = AddFree(pool, old, size - old);
        if (error)
            pool->size = old;
        return error;
    }

    if (size < SmallestPool || size > TiledLimit - AddressOf(base))
        return ERROR_INVALID_PARAMETER;
    const bool isSparse = flags & DOSSUB_SPARSE_OBJ;
    if (!(isSparse ? IsAllocated(base, size) : IsWritable(base, size)))
        return ERROR_INVALID_PARAMETER;
    if (isSparse && !Commit(base, SmallestPool))
        return ERROR_DOSSUB_NOMEM;
    *pool = {Signature, size, flags & KeptFlags, sizeof(Pool), 0, {}};
    *BlockAt(pool, sizeof(Pool)) = {0, size - ULONG(sizeof(Pool))};
    Release(pool, sizeof(Pool), size - sizeof(Pool));
    return NO_ERROR;
}

APIRET Allocate(BYTE* base, ULONG* offset, ULONG size) {
    auto* pool = reinterpret_cast<Pool*>(base);
    if (!IsSetUp(pool) || size == 0)
        return ERROR_INVALID_PARAMETER;
    if (size > pool->size)
        return ERROR_DOSSUB_NOMEM;
    const ULONG wanted = RoundUp(size, Granule);
    const Serialized serialized(pool);
    ULONG found = 0;
    APIRET failure = NO_ERROR;
    const APIRET error = Walk(pool, [&](ULONG* link, FreeBlock* block) {
        if (!block || block->size < wanted)
            return false;
        const ULONG at = *link;
        if (block->size == wanted) {
            *link = block->next;
        } else {
            if (!Reach(pool, at + wanted, Granule)) {
                failure = ERROR_DOSSUB_NOMEM;
                return true;
            }
            *BlockAt(pool, at + wanted) = {block->next, block->size - wanted};
            *link = at + wanted;
        }
        found = at;
        return true;
    });
    if (error || failure)
        return error ? error : failure;
    if (!found)
        return ERROR_DOSSUB_NOMEM;
    if (!Reach(pool, found, wanted)) {
        AddFree(pool, found, wanted);
        return ERROR_DOSSUB_NOMEM;
    }
    *offset = found;
    return NO_ERROR;
}

APIRET Free(BYTE* base, ULONG offset, ULONG size) {
    auto* pool = reinterpret_cast<Pool*>(base);
    if (!IsSetUp(pool) || size == 0 || offset < sizeof(Pool) || offset % Granule ||
        offset >= pool->size)
        return ERROR_INVALID_PARAMETER;
    const ULONG rounded = RoundUp(std::min(size, pool->size), Granule);
    if (rounded > pool->size - offset || size > pool->size)
        return ERROR_DOSSUB_BADSIZE;
    const Serialized serialized(pool);
    return AddFree(pool, offset, rounded);
}

BYTE* SegmentBase(SEL selector) {
    return IsTileSelector(selector) && SegmentSize(selector) ? PointerTo<BYTE>(TileOf(selector))
                                                             : nullptr;
}

} // namespace

APIRET DosSubSetMem(PVOID base, ULONG flags, ULONG size) {
    return SetUp(static_cast<BYTE*>(base), flags, size);
}

APIRET DosSubAllocMem(PVOID base, PVOID* block, ULONG size) {
    if (!IsWritable(block))
        return ERROR_INVALID_PARAMETER;
    ULONG offset;
    const APIRET error = Allocate(static_cast<BYTE*>(base), &offset, size);
    if (!error)
        *block = static_cast<BYTE*>(base) + offset;
    return error;
}

APIRET DosSubFreeMem(PVOID base, PVOID block, ULONG size) {
    if (AddressOf(block) < AddressOf(base))
        return ERROR_INVALID_PARAMETER;
    return Free(static_cast<BYTE*>(base), AddressOf(block) - AddressOf(base), size);
}

APIRET DosSubUnsetMem(PVOID base) {
    auto* pool = static_cast<Pool*>(base);
    if (!IsSetUp(pool))
        return ERROR_INVALID_PARAMETER;
    const Serialized serialized(pool);
    pool->signature = 0;
    return NO_ERROR;
}

// A segment's pool starts at offset 0 and may take all of the segment's size.
APIRET16 Dos16SubSet(SEL selector, USHORT flags, USHORT size) {
    BYTE* const base = SegmentBase(selector);
    const ULONG bytes = size ? size : TileSize;
    if (!base)
        return ERROR_DOSSUB_BADSELECTOR;
    if (flags > 1)
        return ERROR_DOSSUB_BADFLAG;
    if (bytes > SegmentSize(selector) || bytes < SmallestPool)
        return ERROR_DOSSUB_BADSIZE;
    const APIRET error = SetUp(base, flags ? DOSSUB_INIT : DOSSUB_GROW, bytes);
    return error == ERROR_INVALID_PARAMETER ? ERROR_DOSSUB_BADSIZE : error;
}

APIRET16 Dos16SubAlloc(SEL selector, Far16<USHORT> offset, USHORT size) {
    BYTE* const base = SegmentBase(selector);
    if (!base)
        return ERROR_DOSSUB_BADSELECTOR;
    if (!IsWritable(offset.Flat()))
        return ERROR_INVALID_PARAMETER;
    ULONG found;
    const APIRET error = Allocate(base, &found, size);
    if (!error)
        *offset.Flat() = USHORT(found);
    return error;
}

APIRET16 Dos16SubFree(SEL selector, USHORT offset, USHORT size) {
    BYTE* const base = SegmentBase(selector);
    return base ? Free(base, offset, size) : ERROR_DOSSUB_BADSELECTOR;
}
