// A segment is a memory object of whole tiles, whose selectors reach only as far as its size. It
// can therefore grow in place.

#include "os2/segments.h"

#include <algorithm>

#include "os2/errors.h"
#include "os2/shared_memory.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/tiles.h"
#include "platform/ipc/shared_memory.h"

namespace {

constexpr ULONG ReadWrite = PAG_READ | PAG_WRITE;

// A size of 0 asks for a whole tile.
ULONG SegmentBytes(USHORT size) {
    return size ? size : TileSize;
}

// 2 segments and a rest of 100 make two full tiles and 100 bytes of a third.
ULONG HugeBytes(USHORT segments, USHORT rest) {
    return segments * TileSize + rest;
}

// Null for a selector that belongs to no tile; the callers pass that on and leave the refusal to
// the memory calls.
BYTE* BaseOf(SEL selector) {
    return IsTileSelector(selector) ? PointerTo<BYTE>(TileOf(selector)) : nullptr;
}

// Counts whole pages from the base up to the first unreadable one or the end of the object, so
// pages beyond a gap would not be included.
ULONG CommittedBytes(const BYTE* base) {
    const ULONG room = ObjectSize(base);
    ULONG size = 0;
    while (size < room && IsReadable(base + size))
        size += PageSize;
    return size;
}

APIRET Resize(BYTE* base, ULONG size) {
    const ULONG room = ObjectSize(base), committed = CommittedBytes(base);
    // A fresh object from Allocate has nothing committed yet, so being writable is demanded only
    // where there are pages already.
    if (room == 0 || (committed && !IsWritable(base)))
        return ERROR_ACCESS_DENIED;
    if (size == 0 || size > room)
        return size ? ERROR_NOT_ENOUGH_MEMORY : ERROR_INVALID_PARAMETER;

    // Shared pages stay committed: another process may still be using them.
    const ULONG wanted = RoundUp(size, PageSize);
    APIRET error = NO_ERROR;
    // Only the difference is committed, which leaves existing contents alone. With pages of 4096
    // bytes, going from 5000 to 9000 bytes adds just the third page.
    if (wanted > committed)
        error = DosSetMem(base + committed, wanted - committed, ReadWriteMemory);
    else if (wanted < committed && AddressOf(base) < SharedArenaStart)
        error = DosSetMem(base + wanted, committed - wanted, PAG_DECOMMIT);
    // Each tile gets its own limit: two tiles and 100 bytes are described as full, full and 100.
    // This is what Dos16SizeSeg adds up later.
    for (ULONG offset = 0; offset < size && !error; offset += TileSize)
        DescribeTile(AddressOf(base + offset), SegmentKind::Data,
                     std::min(size - offset, TileSize));
    return error;
}

// Reserves `room` in whole tiles but commits only `size`, so that Resize can later grow the
// segment without moving it.
APIRET Allocate(ULONG size, ULONG room, USHORT flags, SEL* selector) {
    // A refused call allocates nothing, as far as can be told before the answer is written.
    if (!IsWritable(selector) || size == 0)
        return ERROR_INVALID_PARAMETER;
    const ULONG sharing =
        (flags & SEG_GIVEABLE ? OBJ_GIVEABLE : 0) | (flags & SEG_GETTABLE ? OBJ_GETTABLE : 0);
    // Tested before rounding, since a value near the top of a ULONG could wrap round to a small
    // one.
    if (std::max(size, room) > TiledLimit)
        return ERROR_NOT_ENOUGH_MEMORY;
    room = RoundUp(std::max(size, room), TileSize);

    PVOID base;
    if (const APIRET error = sharing ? DosAllocSharedMem(&base, nullptr, room, ReadWrite | sharing)
                                     : DosAllocMem(&base, room, ReadWrite))
        return error;
    APIRET error = Resize(static_cast<BYTE*>(base), size);
    if (!error && !WriteGuest(selector, SEL(SelectorOf(AddressOf(base)))))
        error = ERROR_INVALID_PARAMETER;
    // Covers both a failed Resize and a failed answer; in either case the caller has no selector
    // with which to free the object.
    if (error)
        DosFreeMem(base);
    return error;
}

} // namespace

APIRET16 Dos16AllocSeg(USHORT size, Far16<SEL> selector, USHORT flags) {
    return Allocate(SegmentBytes(size), TileSize, flags, selector.Flat());
}

APIRET16 Dos16AllocHuge(USHORT segments, USHORT rest, Far16<SEL> selector, USHORT mostSegments,
                        USHORT flags) {
    // `mostSegments` sets how far Dos16ReallocHuge can grow the segment; when it is less than the
    // size, the room is just the size in whole tiles.
    return Allocate(HugeBytes(segments, rest), HugeBytes(mostSegments, 0), flags, selector.Flat());
}

APIRET16 Dos16ReallocSeg(USHORT size, SEL selector) {
    return Resize(BaseOf(selector), SegmentBytes(size));
}

APIRET16 Dos16ReallocHuge(USHORT segments, USHORT rest, SEL selector) {
    // Unlike Dos16ReallocSeg, 0 and 0 mean no bytes at all here, which Resize refuses.
    return Resize(BaseOf(selector), HugeBytes(segments, rest));
}

APIRET16 Dos16FreeSeg(SEL selector) {
    return DosFreeMem(BaseOf(selector)) == NO_ERROR ? NO_ERROR : ERROR_ACCESS_DENIED;
}

APIRET16 Dos16SizeSeg(SEL selector, Far16<ULONG> size) {
    const BYTE* const base = BaseOf(selector);
    if (!IsReadable(base))
        return ERROR_ACCESS_DENIED;

    // A huge segment goes on into the next tile for as long as the last one was full.
    const ULONG committed = CommittedBytes(base);
    // With limits of full, full and 100 the sum stops at the third tile, which is not full. A
    // segment of exactly one tile stops because nothing is committed beyond it.
    ULONG total = 0;
    do
        total += SegmentSize(SelectorOf(AddressOf(base + total)));
    while (total && total % TileSize == 0 && total < committed);
    return WriteGuest(size.Flat(), total) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16CreateCSAlias(SEL data, Far16<SEL> code) {
    if (!IsWritable(code.Flat()))
        return ERROR_INVALID_PARAMETER;
    // The data segment must be writable and private; one in the shared arena gets no alias.
    if (!IsWritable(BaseOf(data)) || TileOf(data) >= SharedArenaStart)
        return ERROR_ACCESS_DENIED;
    const void* const tile = AllocateMemory(TileSize, PAG_READ);
    if (!tile)
        return ERROR_NOT_ENOUGH_MEMORY;
    // The tile is described only once the caller has its selector, so a failure here has just the
    // memory to give back.
    if (!WriteGuest(code.Flat(), SEL(SelectorOf(AddressOf(tile))))) {
        FreeMemory(const_cast<void*>(tile));
        return ERROR_INVALID_PARAMETER;
    }
    DescribeCodeAlias(AddressOf(tile), data);
    return NO_ERROR;
}

APIRET16 Dos16AllocShrSeg(USHORT size, Far16<const char> name, Far16<SEL> selector) {
    if (!IsWritable(selector.Flat()) || !name)
        return ERROR_INVALID_PARAMETER;
    PVOID base;
    if (const APIRET error =
            ipc::AllocateSharedMemory(base, name.Flat(), SegmentBytes(size), ReadWriteMemory))
        return error;
    if (!WriteGuest(selector.Flat(), SEL(SelectorOf(AddressOf(base))))) {
        DosFreeMem(base);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET16 Dos16GetShrSeg(Far16<const char> name, Far16<SEL> selector) {
    if (!IsWritable(selector.Flat()))
        return ERROR_INVALID_PARAMETER;
    PVOID base;
    if (const APIRET error = DosGetNamedSharedMem(&base, name.Flat(), ReadWrite))
        return error;
    // Without the selector the caller could not free this mapping, so it is dropped again.
    if (!WriteGuest(selector.Flat(), SEL(SelectorOf(AddressOf(base))))) {
        DosFreeMem(base);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET16 Dos16GiveSeg(SEL selector, USHORT receiver, Far16<SEL> given) {
    // Tested before giving, because a gift is not taken back if the answer cannot be written
    // afterwards.
    if (!IsWritable(given.Flat()))
        return ERROR_INVALID_PARAMETER;
    if (const APIRET error = DosGiveSharedMem(BaseOf(selector), receiver, ReadWrite))
        return error;
    // The receiver uses the same selector as the giver.
    return WriteGuest(given.Flat(), selector) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16GetSeg(SEL selector) {
    return DosGetSharedMem(BaseOf(selector), ReadWrite);
}
