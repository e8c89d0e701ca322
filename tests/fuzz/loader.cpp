// Any file is either refused or gives an image that can be loaded without further checks.
#include "platform/loader/formats/image.h"
#include "tests/fuzz/verify.h"

namespace {

// The input is parsed as an executable image, and each place, index and size in the result is
// checked against the objects, imports and modules it refers to. An input that the parser refuses
// with `BadImage` passes as well. Code that uses an image can therefore index by these values
// without testing them again, and a new field that refers to something else needs its own check
// here.
bool Holds(const Image& image, Location start, ULONG size) {
    // Widening comes before the addition: offset FFFFFFFF with size 2 would otherwise wrap to 1
    // and seem to fit.
    return start.object < image.objects.size() &&
           uint64_t(start.offset) + size <= MappedSize(image.objects[start.object]);
}

void VerifyImage(const Image& image) {
    const size_t objects = image.objects.size(), imports = image.imports.size();
    for (const ImageObject& object : image.objects) {
        Verify(object.contents.size() <= MappedSize(object), "contents fit their object");
        for (const Piece& piece : object.pieces)
            Verify(uint64_t(piece.offset) + piece.data.size() <= MappedSize(object),
                   "pieces fit their object");
    }
    for (const Fixup& fixup : image.fixups) {
        Verify(Holds(image, fixup.source, WidthOf(fixup.kind)), "a fixup stays in its object");
        Verify(fixup.target < (fixup.imported ? imports : objects), "a fixup has a target");
    }
    // The limit itself is allowed, since modules are numbered from 1.
    for (const Import& import : image.imports)
        Verify(import.module <= image.importedModules.size(), "an import has a module");
    for (const Export& entry : image.exports) {
        Verify(entry.kind != Export::Entry || entry.object < objects, "an entry has an object");
        Verify(entry.kind != Export::Forwarder || entry.value < imports, "a forwarder leads on");
    }
    for (const Resource& resource : image.resources)
        Verify(Holds(image, resource.start, resource.size), "a resource stays in its object");
    Verify(!image.autoDataObject || *image.autoDataObject < objects, "automatic data exists");
    Verify(image.entry ? Holds(image, *image.entry, 1) : image.isLibrary, "a program can start");
    // A size of 0 lets the stack start right at the end of its object. The entry is looked into
    // only for a program, which the check before requires to have one.
    Verify(image.stackTop ? Holds(image, *image.stackTop, 0)
                          : image.isLibrary || !image.objects[image.entry->object].is32Bit,
           "a 32-bit program has a stack");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // Only `BadImage` counts as a refusal; any other exception leaves the function and ends
        // the fuzzing run as a failure.
        VerifyImage(ParseImage({data, size}));
    } catch (const BadImage&) {
    }
    return 0;
}
