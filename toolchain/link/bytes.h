// Reading and building binary files.
#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

using Bytes = std::string;

[[noreturn]] inline void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

inline std::string_view Slice(std::string_view bytes, size_t offset, size_t size) {
    // The second test subtracts instead of adding offset and size, so a huge size from a damaged
    // file cannot wrap around and pass.
    if (offset > bytes.size() || size > bytes.size() - offset)
        Fail("an input file is truncated");
    return bytes.substr(offset, size);
}

template <class T>
T ReadAt(std::string_view bytes, size_t offset) {
    T value;
    std::memcpy(&value, Slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

template <class T>
void WriteAt(Bytes& bytes, size_t offset, const T& value) {
    // Bytes that run past the end make the buffer grow, and an offset equal to the size appends,
    // which Append relies on.
    bytes.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

// The parameter type blocks deduction, so callers must spell out T and with it the width of the
// stored field.
template <class T>
void Append(Bytes& bytes, const std::type_identity_t<T>& value) {
    WriteAt(bytes, bytes.size(), value);
}

// A name as OS/2 executables store it: a length byte, whose top bit is reserved, and the text.
inline void AppendCounted(Bytes& bytes, std::string_view name) {
    if (name.empty() || name.size() > 127)
        Fail("a name must have 1 to 127 characters: " + std::string(name));
    bytes += char(name.size());
    bytes += name;
}

// With unit 4, 5 gives 8, while 8 and 0 stay as they are; unit must not be 0.
constexpr size_t RoundUp(size_t value, size_t unit) {
    return (value + unit - 1) / unit * unit;
}
