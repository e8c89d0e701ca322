// An executable file as the loader needs it, whichever format it came in.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "os2/types.h"
#include "platform/core/rounding.h"

using Bytes = std::span<const BYTE>;

// A stretch of an object that lies in the file as it is to be loaded, as most pages do. It is
// copied straight into place, sparing the loader a copy of every page and the memory to hold it.
struct Piece {
    ULONG offset;
    Bytes data;
};

// An LX object or an NE segment.
struct ImageObject {
    ULONG linkedBase = 0;
    ULONG size = 0;
    bool writable = false;
    bool executable = false;
    bool is32Bit = false;
    bool holdsResources = false; // and so no addresses
    ULONG committedSize = ~0u;   // the rest is only reserved, for the program to commit
    std::vector<BYTE> contents;  // zeros follow
    std::vector<Piece> pieces;   // laid over the contents; they lie in Image::file
};

inline ULONG MappedSize(const ImageObject& object) {
    return RoundUp(std::max<ULONG>(object.size, 1), PageSize);
}

// The address space that an object takes when it has its tiles to itself.
inline ULONG SpanOf(const ImageObject& object) {
    return RoundUp(MappedSize(object), TileSize);
}

struct Location {
    ULONG object; // counted from 0
    ULONG offset;
};

// An entry of some module, wanted by ordinal or, when that is 0, by name.
struct Import {
    static constexpr ULONG OwnModule = 0;

    ULONG module; // OwnModule, or a place in Image::importedModules counted from 1
    ULONG ordinal;
    std::string name;
};

struct Export {
    enum Kind : BYTE { Unused, Entry, Constant, Forwarder };

    Kind kind = Unused;
    ULONG object = 0;
    ULONG value = 0; // the offset, the constant, or the forwarder's index in Image::imports
};

struct ExportName {
    std::string name;
    ULONG ordinal;
};

struct Fixup {
    enum Kind : BYTE { Byte, Selector, Offset16, Pointer16, Offset32, Pointer48, Relative32 };

    Kind kind;
    bool toAlias; // wants the 16:16 form even of a 32-bit target
    bool imported;
    Location source;
    ULONG target; // an index in Image::imports if imported, else in Image::objects
    ULONG addend;
};

// At namespace scope, so that a call reads the table in place and does not build it on the stack.
inline constexpr BYTE FixupWidths[] = {1, 2, 2, 4, 4, 6, 4};

constexpr ULONG WidthOf(Fixup::Kind kind) {
    return FixupWidths[kind];
}

// A 16-bit site is bound to the 16-bit form of an entry.
constexpr bool Wants16Bit(Fixup::Kind kind) {
    return kind == Fixup::Pointer16 || kind == Fixup::Selector || kind == Fixup::Offset16;
}

struct Resource {
    ULONG type;
    ULONG id;
    Location start;
    ULONG size;
};

// Every index and source location in an Image has been checked, so its user checks none.
struct Image {
    ULONG applicationType = 0; // FAPPTYP_ bits
    bool isLibrary = false;
    bool isPrelinked = false; // its contents suit the addresses that it was linked for

    std::vector<ImageObject> objects;
    ULONG span = 0; // of all objects
    std::optional<Location> entry;
    std::optional<Location> stackTop; // programs have both
    std::optional<ULONG> autoDataObject;
    ULONG stackSize = 0;
    ULONG heapSize = 0;

    std::vector<std::string> importedModules;
    std::vector<Import> imports;
    std::vector<Fixup> fixups;
    std::vector<Export> exports; // by ordinal
    std::vector<ExportName> exportNames;
    std::vector<Resource> resources;

    std::shared_ptr<const void> file; // what the pieces lie in, where the image has to keep it
};

// What the two functions below throw.
struct BadImage {
    APIRET code;
    const char* reason;
};

Image ParseImage(Bytes file);

// FAPPTYP_ bits, from the headers alone.
ULONG ApplicationTypeOf(Bytes file);
