// Reading tables from a file whose offsets, counts and lengths are not to be trusted.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "frontends/common/failure.h"
#include "os2/types.h"

// Wide enough that sums and products of a file's 32-bit values neither overflow nor wrap.
using FileOffset = int64_t;

struct FileSource {
    std::string name; // for messages
    ULONG length = 0;

    // Is only ever asked for bytes that lie within the length.
    std::function<bool(ULONG offset, void* bytes, ULONG count)> read;

    bool Holds(FileOffset offset, FileOffset count) const {
        return offset >= 0 && count >= 0 && offset + count <= length;
    }

    bool ReadAt(FileOffset offset, void* bytes, FileOffset count) const {
        return Holds(offset, count) && (count == 0 || read(offset, bytes, count));
    }

    // "<problem>: <name>"
    Failure Fail(PCSZ problem) const;

    // "Unable to read <table>: <name>", which is also what a damaged table gets.
    Failure Unreadable(PCSZ table) const;
};

// A stretch of the file, in memory.
struct FileTable {
    PCSZ title = ""; // for messages
    ULONG offset = 0;
    ULONG size = 0;
    std::unique_ptr<char[]> bytes;

    std::string_view View() const { return {bytes.get(), size}; }

    // These two give nothing for what does not lie wholly within the table.
    template <class T>
    std::optional<T> At(FileOffset position) const {
        if (position + FileOffset(sizeof(T)) > size)
            return {};
        T value;
        std::memcpy(&value, &bytes[position], sizeof value);
        return value;
    }
    std::optional<std::string_view> CountedNameAt(FileOffset position) const;
};

// Allocates only when the file holds the whole table.
[[nodiscard]] Failure ReadTable(const FileSource& file, PCSZ title, FileOffset offset,
                                FileOffset size, FileTable& table);
