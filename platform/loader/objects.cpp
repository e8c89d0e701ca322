// Putting a module's objects into memory.

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/tiles.h"
#include "platform/loader/failure.h"
#include "platform/loader/module.h"

namespace {

// A 16-bit program may grow its data segments, so each reserves its whole tile.
ULONG AllocationSize(const ImageObject& object) {
    return object.writable && !object.is32Bit ? SpanOf(object) : MappedSize(object);
}

ULONG AllocateAsLinked(const ImageObject& object) {
    // An empty object may have been given the address of the next.
    if (object.size == 0 || (!object.is32Bit && object.linkedBase % TileSize != 0))
        return 0;
    return AddressOf(AllocateMemoryAt(object.linkedBase, AllocationSize(object), ReadWriteMemory,
                                      Tiles::LeftToCaller));
}

template <class T>
void Store(ULONG address, T value) {
    std::memcpy(PointerTo(address), &value, sizeof value);
}

struct FarAddress {
    SEL selector;
    ULONG offset;
};

FarAddress ToFar(Target target, ULONG addend, bool toAlias) {
    const ULONG sum = target.value + addend;
    if (target.kind == Target::Constant)
        return {SEL(target.value), sum};
    if (target.kind == Target::Segmented)
        return {SelectorOf(target.value), target.value % TileSize + addend};
    if (toAlias)
        return {SelectorOf(sum), sum % TileSize};
    return {target.kind == Target::FlatCode ? FlatCodeSelector() : FlatDataSelector(), sum};
}

void Apply(const Fixup& fixup, ULONG site, Target target, ULONG addend) {
    const ULONG flat = target.value + addend;
    switch (fixup.kind) {
    case Fixup::Byte:
        return Store<BYTE>(site, flat);
    case Fixup::Offset16:
        return Store<USHORT>(site, flat);
    case Fixup::Offset32:
        return Store<ULONG>(site, fixup.toAlias ? ToFar(target, addend, true).offset : flat);
    case Fixup::Relative32:
        return Store<ULONG>(site, flat - (site + sizeof(ULONG)));
    case Fixup::Selector:
        return Store<SEL>(site, ToFar(target, addend, fixup.toAlias).selector);
    case Fixup::Pointer16:
        return Store(site, Pointer16{USHORT(flat), ToFar(target, addend, true).selector});
    case Fixup::Pointer48:
        const FarAddress far = ToFar(target, addend, fixup.toAlias);
        Store<ULONG>(site, far.offset);
        return Store<SEL>(site + sizeof(ULONG), far.selector);
    }
}

// The tiles of a 32-bit object serve to pass its data to 16-bit code, and to run the 16-bit thunks
// that lie among its code. A tile that code shares with data is data. An object's allocation left
// all of its tiles to this, so each selector is written once.
void DescribeTiles(const ImageObject& object, ULONG base) {
    const ULONG end = base + AllocationSize(object);
    const bool isCode32 = object.is32Bit && object.executable && !object.writable;
    ULONG tile = RoundUp(base, TileSize);
    if (!object.is32Bit) {
        const SegmentKind data = object.writable ? SegmentKind::Data : SegmentKind::ReadOnlyData;
        DescribeTile(base, object.executable ? SegmentKind::Code16 : data,
                     std::clamp<ULONG>(object.size, 1, TileSize));
        tile = RoundUp(base + 1, TileSize);
    } else if (!isCode32) {
        DescribeTile(base, SegmentKind::Data);
    }
    for (; tile < end; tile += TileSize)
        DescribeTile(tile, isCode32 && tile < base + object.size ? SegmentKind::Code16
                                                                 : SegmentKind::Data);
}

// The pages that are about to be filled are made in one go, which costs less than a fault for each.
// A kernel that cannot do that makes them as they are written.
void MakePagesFor(const ImageObject& object, ULONG base) {
    ULONG filled = object.contents.size();
    for (const Piece& piece : object.pieces)
        filled = std::max<ULONG>(filled, piece.offset + piece.data.size());
    if (filled != 0)
        madvise(PointerTo(base), RoundUp(filled, PageSize), MADV_POPULATE_WRITE);
}

} // namespace

void PlaceObjects(Module& module) {
    const Image& image = module.image;
    module.bases.resize(image.objects.size());
    if (!image.isLibrary || image.isPrelinked)
        for (size_t i = 0; i < image.objects.size(); ++i)
            module.bases[i] = AllocateAsLinked(image.objects[i]);

    // Linkers leave the fixups that they have applied out of a program, but not out of a library.
    const bool mustStay = image.isPrelinked && !image.isLibrary;

    // High memory is given out downwards. Taking the last object first puts them in adjacent tiles
    // in their own order, as linkers do, so that one offset relocates all symbols for a debugger.
    for (size_t i = image.objects.size(); i-- > 0;) {
        const ImageObject& object = image.objects[i];
        ULONG& base = module.bases[i];
        if (base == 0 && mustStay && !object.holdsResources && object.size != 0)
            throw LoadFailure{ERROR_BAD_EXE_FORMAT, module.name,
                              "cannot load " + module.path + " at the address it was linked for"};
        if (base == 0)
            base = AddressOf(
                AllocateHighMemory(AllocationSize(object), ReadWriteMemory, Tiles::LeftToCaller));
        if (base == 0)
            throw LoadFailure{ERROR_NOT_ENOUGH_MEMORY, module.name,
                              "there is not enough memory for " + module.path};
        MakePagesFor(object, base);
        std::memcpy(PointerTo(base), object.contents.data(), object.contents.size());
        for (const Piece& piece : object.pieces)
            std::memcpy(PointerTo(base + piece.offset), piece.data.data(), piece.data.size());
    }

    // What is in memory now is all that is wanted of the file.
    for (ImageObject& object : module.image.objects) {
        object.contents = {};
        object.pieces = {};
    }
    module.image.file.reset();
}

Target TargetAt(const Module& module, Location location) {
    const ImageObject& object = module.image.objects[location.object];
    const Target::Kind flatKind = object.executable ? Target::FlatCode : Target::FlatData;
    return {object.is32Bit ? flatKind : Target::Segmented, module.FlatAddress(location)};
}

void ApplyFixups(const Module& module, const std::vector<Target>& imports) {
    for (const Fixup& fixup : module.image.fixups) {
        const ULONG site = module.FlatAddress(fixup.source);
        if (fixup.imported)
            Apply(fixup, site, imports[fixup.target], fixup.addend);
        else
            Apply(fixup, site, TargetAt(module, {fixup.target, fixup.addend}), 0);
    }
}

void ProtectObjects(const Module& module) {
    for (size_t i = 0; i < module.bases.size(); ++i) {
        const ImageObject& object = module.image.objects[i];
        const ULONG base = module.bases[i];
        const ULONG size = std::min(MappedSize(object), object.committedSize);
        if (AllocationSize(object) > size)
            DosSetMem(PointerTo(base + size), AllocationSize(object) - size, PAG_DECOMMIT);
        if ((object.executable || !object.writable) && size != 0)
            DosSetMem(PointerTo(base), size,
                      PAG_READ | (object.writable ? PAG_WRITE : 0) |
                          (object.executable ? PAG_EXECUTE : 0));
        DescribeTiles(object, base);
    }
}

void RemoveObjects(Module& module) {
    for (const ULONG base : module.bases)
        if (base != 0)
            FreeMemory(PointerTo(base));
    module.bases.clear();
}
