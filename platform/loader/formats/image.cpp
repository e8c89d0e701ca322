// Telling the formats apart, and the checks that hold for both.

#include <algorithm>

#include "os2/lx_format.h"
#include "os2/modules.h"
#include "os2/ne_format.h"
#include "platform/loader/formats/parts.h"

namespace {

constexpr USHORT MzSignature = 'M' | 'Z' << 8;
constexpr USHORT LxSignature = 'L' | 'X' << 8;

constexpr size_t MaximumOrdinal = 0xFFFF;
constexpr size_t MaximumFixups = 0x400000;

// Both formats keep the FAPPTYP_ number in these bits of their flags.
constexpr unsigned ApplicationTypeShift = 8;

struct NewHeader {
    USHORT signature; // MzSignature when the stub is all there is
    ULONG offset;
};

// A file too short to hold a word there yields 0, which matches none of the signatures, so callers
// need no length check of their own.
USHORT SignatureAt(Bytes file, uint64_t offset) {
    return offset + sizeof(USHORT) <= file.size() ? Reader(file, offset, HeaderCutOff).Word() : 0;
}

NewHeader FindNewHeader(Bytes file) {
    const USHORT first = SignatureAt(file, 0);
    if (first == LxSignature || first == NeSignature)
        return {first, 0};
    if (first != MzSignature)
        throw BadImage{ERROR_INVALID_EXE_SIGNATURE, "it is not an executable file"};
    if (file.size() >= sizeof(MzHeader)) {
        const ULONG offset = Reader(file, 0, HeaderCutOff).Read<MzHeader>().newHeader;
        if (const USHORT next = SignatureAt(file, offset);
            next == LxSignature || next == NeSignature)
            return {next, offset};
    }
    // Not an error yet: ParseImage refuses such a file, while ApplicationTypeOf reports it as a
    // DOS program.
    return {MzSignature, 0};
}

// Relies on the object indexes having been checked already, as the format readers do through
// ObjectIndex.
void CheckStartingPoint(const Image& image) {
    if (image.entry) {
        const ImageObject& object = image.objects[image.entry->object];
        Require(object.executable && image.entry->offset < object.size,
                "its entry point lies outside its code");
    }
    if (image.isLibrary)
        return;
    Require(image.entry.has_value(), "it has no entry point");
    // 16-bit start-up code may set up a stack of its own, even where there is no data to put it in.
    Require(image.stackTop || !image.objects[image.entry->object].is32Bit, "it has no stack");
    if (!image.stackTop)
        return;
    const ImageObject& stack = image.objects[image.stackTop->object];
    // What the loader itself puts there: a 16-bit program gets only its return address.
    const ULONG smallestStack =
        image.objects[image.entry->object].is32Bit ? 32 : sizeof(Far16<const void>);
    // The stack pointer may equal the mapped size, since a push lowers it before writing. The rest
    // of the last page counts as stack, whereas the entry point has to lie below the unrounded
    // size.
    Require(stack.writable && image.stackTop->offset >= smallestStack &&
                image.stackTop->offset <= MappedSize(stack),
            "its stack lies outside its data");
}

} // namespace

Image ParseImage(Bytes file) {
    const auto [signature, offset] = FindNewHeader(file);
    if (signature == MzSignature)
        throw BadImage{ERROR_INVALID_EXE_SIGNATURE, "it is not an OS/2 executable file"};
    Image image = signature == LxSignature ? ParseLx(file, offset) : ParseNe(file, offset);
    image.applicationType = ApplicationTypeOf(file);
    CheckStartingPoint(image);
    return image;
}

ULONG ApplicationTypeOf(Bytes file) {
    const auto [signature, offset] = FindNewHeader(file);
    Reader header(file, offset, HeaderCutOff);
    if (signature == MzSignature)
        return FAPPTYP_DOS;
    if (signature == NeSignature) {
        const USHORT flags = header.Read<NeHeader>().flags;
        return (flags & NeApplicationTypeMask) >> ApplicationTypeShift |
               (flags & NeLibrary ? FAPPTYP_DLL : 0);
    }
    const ULONG flags = header.Read<LxHeader>().moduleFlags;
    const ULONG type = FAPPTYP_32BIT | (flags & LxWindowMask) >> ApplicationTypeShift;
    switch (flags & LxModuleTypeMask) {
    case LxLibrary:
        return type | FAPPTYP_DLL;
    case LxProtectedLibrary:
        return type | FAPPTYP_DLL | FAPPTYP_PROTDLL;
    case LxPhysicalDriver:
        return type | FAPPTYP_PHYSDRV;
    case LxVirtualDriver:
        return type | FAPPTYP_VIRTDRV;
    }
    return type;
}

// Each record is a name and then its ordinal. The ordinal is read even when it is 0, or the next
// name would start two bytes early. An empty name ends the table, and so does the end of the data.
void ReadNameTable(Reader table, Image& image) {
    while (!table.AtEnd()) {
        std::string name = table.Name();
        if (name.empty())
            break;
        // Under ordinal 0 stand the module's own name and its description.
        if (const USHORT ordinal = table.Word(); ordinal != 0)
            image.exportNames.push_back({std::move(name), ordinal});
    }
}

// OS/2 reads this table only to look for a name, so a program runs whatever state it is in.
void ReadNonResidentNames(Bytes file, ULONG offset, ULONG size, Image& image) {
    if (image.isLibrary && offset != 0 && size != 0)
        ReadNameTable(Reader(file, offset, NamesCutOff).Part(size), image);
}

// The size is tested by itself first, because the rounded span is held in 32 bits and could wrap
// for a huge object. Even an object of size 0 maps one page and spans a whole tile.
void AddObject(Image& image, ImageObject object) {
    Require(object.size <= TiledLimit && image.span + SpanOf(object) <= TiledLimit,
            "it is larger than the address space");
    image.span += SpanOf(object);
    image.objects.push_back(std::move(object));
}

ULONG AddImport(Image& image, Import import) {
    Require(import.module <= image.importedModules.size(), "an import names no module");
    Require(image.imports.size() < MaximumFixups, "it has too many imports");
    image.imports.push_back(std::move(import));
    return image.imports.size() - 1;
}

void AddExport(Image& image, Export entry) {
    if (image.exports.empty())
        image.exports.emplace_back(); // there is no ordinal 0
    // The size before the push is the ordinal that the entry gets: the first real one finds size 1
    // and becomes ordinal 1.
    Require(image.exports.size() <= MaximumOrdinal, "it has too many entries");
    image.exports.push_back(entry);
}

// The 64-bit sum matters for a site before the start of the object: offset 0xFFFFFFFE plus width 4
// would wrap to 2 in 32 bits and pass.
void AddFixup(Image& image, const Fixup& fixup) {
    Require(uint64_t(fixup.source.offset) + WidthOf(fixup.kind) <=
                MappedSize(image.objects[fixup.source.object]),
            "a fixup lies outside its object");
    Require(image.fixups.size() < MaximumFixups, "it has too many fixups");
    image.fixups.push_back(fixup);
}

// Files count objects from 1. Number 0 wraps to 0xFFFFFFFF here and fails the same test as a
// number that is too large.
ULONG ObjectIndex(const Image& image, ULONG number) {
    Require(number - 1 < image.objects.size(), "it refers to an object that it does not have");
    return number - 1;
}

// The heap gets at most what is left of the object's first 64 KB tile: size 0xF000 with a heap of
// 0x2000 ends at size 0x10000 and heapSize 0x1000, and a larger object gets none. As this growth
// never needs another tile, the span that AddObject counted stays right.
void SetAutoData(Image& image, ULONG number, ULONG heapSize) {
    image.autoDataObject = ObjectIndex(image, number);
    ULONG& size = image.objects[*image.autoDataObject].size;
    image.heapSize = std::min(heapSize, TileSize - std::min(size, TileSize));
    size += image.heapSize;
}
