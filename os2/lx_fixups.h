// The records of an LX file's fixup record table, which the loader applies and the enablers check.
// A record's fields vary in width with its flags, and a file may lie about all of them.
#pragma once

#include <cstring>
#include <span>

#include "os2/lx_format.h"

struct LxFixupRecord {
    BYTE source;    // an LxSource, with LxSourceAlias and LxSourceList
    BYTE flags;     // an LxTarget, with the widths of the fields
    USHORT sources; // the places that it patches, in its page
    ULONG number;   // of the object, the imported module or the entry, as the file counts them
    ULONG value;    // the offset within the object, the ordinal, or where the name lies
    ULONG additive;
    ULONG offsets; // where the offsets of the places lie in the table, or the only offset
    ULONG end;     // where the next record begins
};

// Reads the record that begins at `at`, and says whether all of it lies within the table.
inline bool DecodeLxFixup(std::span<const BYTE> table, ULONG at, LxFixupRecord& record) {
    uint64_t position = at;
    // Fields of a fixed width each, which the compiler reads in one move. Past the end they read
    // as 0, and the record is refused at its end.
    const auto take = [&]<class Field>(Field) -> ULONG {
        Field value = 0;
        if (position + sizeof value <= table.size())
            std::memcpy(&value, table.data() + position, sizeof value);
        position += sizeof value;
        return value;
    };
    const auto byte = [&] { return take(BYTE()); };
    const auto word = [&] { return take(USHORT()); };
    const auto wordOrLong = [&](bool isLong) { return isLong ? take(ULONG()) : word(); };

    record.source = byte();
    record.flags = byte();
    const bool isList = record.source & LxSourceList;
    if (isList) {
        record.sources = byte();
    } else {
        record.sources = 1;
        record.offsets = word();
    }
    record.number = record.flags & LxTargetIndex16 ? word() : byte();
    record.value = 0;
    record.additive = 0;
    const auto target = LxTarget(record.flags & LxTargetMask);
    const bool isLong = record.flags & LxTargetOffset32;
    if (target == LxTarget::Internal) {
        if (LxSource(record.source & LxSourceMask) != LxSource::Selector)
            record.value = wordOrLong(isLong);
        // An internal target takes no additive, whatever its flags say.
    } else {
        if (target == LxTarget::ImportOrdinal)
            record.value = record.flags & LxTargetOrdinal8 ? byte() : wordOrLong(isLong);
        else if (target == LxTarget::ImportName)
            record.value = wordOrLong(isLong);
        if (record.flags & LxTargetAdditive)
            record.additive = wordOrLong(record.flags & LxTargetAdditive32);
    }
    if (isList) {
        record.offsets = position;
        position += record.sources * sizeof(USHORT);
    }
    record.end = position;
    return position <= table.size();
}

// The offset in its page of the record's place `index`, which may lie before the page.
inline SHORT LxFixupOffset(std::span<const BYTE> table, const LxFixupRecord& record, ULONG index) {
    if (!(record.source & LxSourceList))
        return SHORT(record.offsets);
    SHORT offset;
    std::memcpy(&offset, table.data() + record.offsets + index * sizeof offset, sizeof offset);
    return offset;
}
