// Reading a file that may lie about its own layout.
#pragma once

#include <cstring>

#include "os2/errors.h"
#include "platform/loader/formats/image.h"

inline void Require(bool condition, const char* reason) {
    if (!condition) [[unlikely]]
        throw BadImage{ERROR_BAD_EXE_FORMAT, reason};
}

// A position in a stretch of bytes. Going past the end throws a BadImage with the given complaint.
class Reader {
public:
    Reader(Bytes bytes, uint64_t offset, const char* complaint) : complaint(complaint) {
        Require(offset <= bytes.size(), complaint);
        rest = bytes.subspan(offset);
    }

    bool AtEnd() const { return rest.empty(); }
    size_t Remaining() const { return rest.size(); }

    Bytes Take(size_t count) {
        Require(count <= rest.size(), complaint);
        const Bytes taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    // The next `count` bytes as a stretch of their own.
    Reader Part(size_t count) { return {Take(count), 0, complaint}; }

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    BYTE Byte() { return Read<BYTE>(); }
    USHORT Word() { return Read<USHORT>(); }
    ULONG Long() { return Read<ULONG>(); }

    // A length byte and that many characters.
    std::string Name() {
        const Bytes text = Take(Byte());
        return {text.begin(), text.end()};
    }

private:
    Bytes rest;
    const char* complaint;
};
