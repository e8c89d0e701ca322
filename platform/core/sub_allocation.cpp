// Sub-allocation. Everything that describes a pool lies inside it, at its start and in its free
// blocks, so a pool in shared memory is one heap for every process that attaches to it. That also
// means the guest can overwrite any of it, or take its pages away: every offset is checked before
// it is followed, and every word is copied in and out.

#include <algorithm>
#include <atomic>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/segments.h"
#include "os2/semaphores.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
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

// Every word of a pool is read and written through these: another thread may decommit its pages
// at any moment, and a pool in shared memory may be changed by another process.
template <class T>
bool Load(Pool* pool, ULONG offset, T& value) {
    return ReadGuest(reinterpret_cast<const T*>(At(pool, offset)), value);
}

template <class T>
bool Save(Pool* pool, ULONG offset, const T& value) {
    return WriteGuest(reinterpret_cast<T*>(At(pool, offset)), value);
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
// another process may have committed a page that this one has not. Only the copies of Load and
// Save tell for certain whether the pages are there.
bool Reach(Pool* pool, const Pool& header, ULONG offset, ULONG size) {
    BYTE* const start = At(pool, offset);
    return IsWritable(start, size) || (header.flags & DOSSUB_SPARSE_OBJ && Commit(start, size));
}

// Gives back the pages that lie wholly inside a free block, short of its first granule. Shared
// pages stay, because another process may be using them.
void Release(Pool* pool, const Pool& header, ULONG offset, ULONG size) {
    const ULONG start = RoundUp(AddressOf(At(pool, offset + Granule)), PageSize);
    const ULONG end = AddressOf(At(pool, offset + size)) & -PageSize;
    if (!(header.flags & DOSSUB_SPARSE_OBJ) || end >= SharedArenaStart)
        return;
    for (ULONG page = start; page < end; page += PageSize)
        if (IsWritable(PointerTo(page), 1))
            DosSetMem(PointerTo(page), PageSize, PAG_DECOMMIT);
}

// Whether the range is memory of the process, committed or not.
bool IsAllocated(const BYTE* start, ULONG size) {
    for (ULONG done = 0; done < size;) {
        ULONG length = size - done, flags;
        if (QueryPages(start + done, &length, &flags) != NO_ERROR || flags & PAG_FREE)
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
// `header` gets a copy of the pool's header.
bool IsSetUp(Pool* pool, Pool& header) {
    if (!IsInGuestMemory(pool))
        return false;
    auto* const base = reinterpret_cast<BYTE*>(pool);
    if (!Load(pool, 0, header) &&
        !(AddressOf(pool) >= SharedArenaStart && IsAllocated(base, sizeof(Pool)) &&
          Commit(base, sizeof(Pool)) && Load(pool, 0, header)))
        return false;
    return header.signature == Signature && header.size >= SmallestPool &&
           header.size % Granule == 0 && header.size <= TiledLimit - AddressOf(pool);
}

// Holds a serialised pool's lock, if its word can be reached. What the header says of the pool
// is read again under the lock.
class Serialized {
public:
    Serialized(Pool* pool, Pool& header)
        : word(header.flags & DOSSUB_SERIALIZE ? &pool->lock : nullptr) {
        if (!word)
            return;
        ULONG previous = 0;
        if (!CompareExchangeGuest(word, 0, 1, previous)) {
            word = nullptr;
            isReached = false;
            return;
        }
        while (previous != 0) {
            if (!ExchangeGuest(word, 2, previous)) {
                word = nullptr;
                isReached = false;
                return;
            }
            if (previous != 0)
                ipc::SleepWhileEqual(word, 2, SEM_INDEFINITE_WAIT);
        }
        isReached = Load(pool, 0, header);
    }
    Serialized(const Serialized&) = delete;
    ~Serialized() {
        ULONG previous = 0;
        if (word && ExchangeGuest(word, 0, previous) && previous == 2)
            ipc::WakeSleepers(word, 1);
    }

    // False when the pool's memory went away under it.
    bool IsReached() const { return isReached; }

private:
    ULONG* word;
    bool isReached = true;
};

// Walks the free list, checking each step. `visit` gets the offset of the link that leads to each
// block, the block's offset and a copy of the block, and returns true to stop there.
template <class Visit>
APIRET Walk(Pool* pool, const Pool& header, Visit visit) {
    ULONG link = offsetof(Pool, firstFree);
    ULONG lowest = sizeof(Pool);
    for (ULONG offset; Load(pool, link, offset);) {
        if (offset == 0) {
            visit(link, 0, FreeBlock{});
            return NO_ERROR;
        }
        FreeBlock block;
        if (offset < lowest || offset % Granule || offset >= header.size ||
            !Reach(pool, header, offset, Granule) || !Load(pool, offset, block))
            return ERROR_DOSSUB_CORRUPTED;
        if (block.size == 0 || block.size % Granule || block.size > header.size - offset)
            return ERROR_DOSSUB_CORRUPTED;
        if (visit(link, offset, block))
            return NO_ERROR;
        lowest = offset + block.size;
        link = offset + offsetof(FreeBlock, next);
    }
    return ERROR_DOSSUB_CORRUPTED;
}

// Puts [offset, offset + size) on the free list, merged with the free blocks beside it.
APIRET AddFree(Pool* pool, const Pool& header, ULONG offset, ULONG size) {
    ULONG beforeAt = 0, link = 0, afterAt = 0;
    FreeBlock before{}, after{};
    const APIRET error = Walk(pool, header, [&](ULONG at, ULONG blockAt, const FreeBlock& block) {
        if (blockAt && blockAt < offset) {
            beforeAt = blockAt;
            before = block;
            return false;
        }
        link = at;
        afterAt = blockAt;
        after = block;
        return true;
    });
    if (error)
        return error;
    const ULONG end = offset + size;
    if ((beforeAt && beforeAt + before.size > offset) || (afterAt && afterAt < end))
        return ERROR_DOSSUB_OVERLAP;

    ULONG mergedAt;
    FreeBlock merged;
    if (beforeAt && beforeAt + before.size == offset) {
        mergedAt = beforeAt;
        merged = {before.next, before.size + size};
    } else {
        if (!Reach(pool, header, offset, Granule))
            return ERROR_DOSSUB_CORRUPTED;
        mergedAt = offset;
        merged = {afterAt, size};
    }
    if (afterAt && afterAt == end)
        merged = {after.next, merged.size + after.size};
    if (!Save(pool, mergedAt, merged) || (mergedAt == offset && !Save(pool, link, offset)))
        return ERROR_DOSSUB_CORRUPTED;
    Release(pool, header, mergedAt, merged.size);
    return NO_ERROR;
}

APIRET SetUp(BYTE* base, ULONG flags, ULONG size) {
    if (flags & ~(DOSSUB_INIT | DOSSUB_GROW | KeptFlags) ||
        (flags & DOSSUB_INIT && flags & DOSSUB_GROW) || !IsInGuestMemory(base))
        return ERROR_INVALID_PARAMETER;
    auto* pool = reinterpret_cast<Pool*>(base);
    size -= size % Granule;
    if (!(flags & DOSSUB_INIT)) {
        Pool header;
        if (!IsSetUp(pool, header))
            return ERROR_INVALID_PARAMETER;
        if (!(flags & DOSSUB_GROW))
            return NO_ERROR;
        const Serialized serialized(pool, header);
        if (!serialized.IsReached())
            return ERROR_INVALID_PARAMETER;
        const ULONG old = header.size;
        if (size < old)
            return ERROR_DOSSUB_SHRINK;
        if (size == old)
            return NO_ERROR;
        const bool isSparse = header.flags & DOSSUB_SPARSE_OBJ;
        if (size > TiledLimit - AddressOf(base) ||
            !(isSparse ? IsAllocated(base + old, size - old) : IsWritable(base + old, size - old)))
            return ERROR_INVALID_PARAMETER;
        header.size = size;
        if (!Save(pool, offsetof(Pool, size), size))
            return ERROR_INVALID_PARAMETER;
        const APIRET error = AddFree(pool, header, old, size - old);
        if (error)
            Save(pool, offsetof(Pool, size), old);
        return error;
    }

    if (size < SmallestPool || size > TiledLimit - AddressOf(base))
        return ERROR_INVALID_PARAMETER;
    const bool isSparse = flags & DOSSUB_SPARSE_OBJ;
    if (!(isSparse ? IsAllocated(base, size) : IsWritable(base, size)))
        return ERROR_INVALID_PARAMETER;
    if (isSparse && !Commit(base, SmallestPool))
        return ERROR_DOSSUB_NOMEM;
    const Pool header{Signature, size, flags & KeptFlags, sizeof(Pool), 0, {}};
    if (!Save(pool, 0, header) ||
        !Save(pool, sizeof(Pool), FreeBlock{0, size - ULONG(sizeof(Pool))}))
        return ERROR_INVALID_PARAMETER;
    Release(pool, header, sizeof(Pool), size - sizeof(Pool));
    return NO_ERROR;
}

APIRET Allocate(BYTE* base, ULONG* offset, ULONG size) {
    auto* pool = reinterpret_cast<Pool*>(base);
    Pool header;
    if (!IsSetUp(pool, header) || size == 0)
        return ERROR_INVALID_PARAMETER;
    if (size > header.size)
        return ERROR_DOSSUB_NOMEM;
    const ULONG wanted = RoundUp(size, Granule);
    const Serialized serialized(pool, header);
    if (!serialized.IsReached())
        return ERROR_INVALID_PARAMETER;
    ULONG found = 0;
    APIRET failure = NO_ERROR;
    const APIRET error = Walk(pool, header, [&](ULONG link, ULONG at, const FreeBlock& block) {
        if (!at || block.size < wanted)
            return false;
        if (block.size == wanted) {
            if (!Save(pool, link, block.next))
                failure = ERROR_DOSSUB_CORRUPTED;
        } else if (!Reach(pool, header, at + wanted, Granule)) {
            failure = ERROR_DOSSUB_NOMEM;
        } else if (!Save(pool, at + wanted, FreeBlock{block.next, block.size - wanted}) ||
                   !Save(pool, link, at + wanted)) {
            failure = ERROR_DOSSUB_CORRUPTED;
        }
        found = failure ? 0 : at;
        return true;
    });
    if (error || failure)
        return error ? error : failure;
    if (!found)
        return ERROR_DOSSUB_NOMEM;
    if (!Reach(pool, header, found, wanted)) {
        AddFree(pool, header, found, wanted);
        return ERROR_DOSSUB_NOMEM;
    }
    *offset = found;
    return NO_ERROR;
}

APIRET Free(BYTE* base, ULONG offset, ULONG size) {
    auto* pool = reinterpret_cast<Pool*>(base);
    Pool header;
    if (!IsSetUp(pool, header) || size == 0 || offset < sizeof(Pool) || offset % Granule ||
        offset >= header.size)
        return ERROR_INVALID_PARAMETER;
    const ULONG rounded = RoundUp(std::min(size, header.size), Granule);
    if (rounded > header.size - offset || size > header.size)
        return ERROR_DOSSUB_BADSIZE;
    const Serialized serialized(pool, header);
    if (!serialized.IsReached())
        return ERROR_INVALID_PARAMETER;
    return AddFree(pool, header, offset, rounded);
}

BYTE* SegmentBase(SEL selector) {
    return IsTileSelector(selector) && SegmentSize(selector) ? PointerTo<BYTE>(TileOf(selector))
                                                             : nullptr;
}

} // namespace

APIRET DosSubSetMem(PVOID base, ULONG flags, ULONG size) {
    return SetUp(static_cast<BYTE*>(base), flags, size);
}

// A block that cannot be handed over is freed again.
APIRET DosSubAllocMem(PVOID base, PVOID* block, ULONG size) {
    ULONG offset;
    if (const APIRET error = Allocate(static_cast<BYTE*>(base), &offset, size))
        return error;
    if (!WriteGuest(block, PVOID(static_cast<BYTE*>(base) + offset))) {
        Free(static_cast<BYTE*>(base), offset, size);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosSubFreeMem(PVOID base, PVOID block, ULONG size) {
    if (AddressOf(block) < AddressOf(base))
        return ERROR_INVALID_PARAMETER;
    return Free(static_cast<BYTE*>(base), AddressOf(block) - AddressOf(base), size);
}

APIRET DosSubUnsetMem(PVOID base) {
    auto* pool = static_cast<Pool*>(base);
    Pool header;
    if (!IsSetUp(pool, header))
        return ERROR_INVALID_PARAMETER;
    const Serialized serialized(pool, header);
    return serialized.IsReached() && Save(pool, offsetof(Pool, signature), 0ul)
               ? NO_ERROR
               : ERROR_INVALID_PARAMETER;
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
    ULONG found;
    if (const APIRET error = Allocate(base, &found, size))
        return error;
    if (!WriteGuest(offset.Flat(), USHORT(found))) {
        Free(base, found, size);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET16 Dos16SubFree(SEL selector, USHORT offset, USHORT size) {
    BYTE* const base = SegmentBase(selector);
    return base ? Free(base, offset, size) : ERROR_DOSSUB_BADSELECTOR;
}
