// Looking at text four characters at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

using TextWord = uint32_t;
static_assert(std::endian::native == std::endian::little);

constexpr TextWord EachByte(unsigned char value) {
    return value * 0x01010101u;
}

inline TextWord WordAt(const char* text) {
    TextWord word;
    std::memcpy(&word, text, sizeof word);
    return word;
}

// Calls `visit` with the position of each word of a text that has at least one. The last word may
// overlap the one before it.
template <class Visit>
void ForEachWord(size_t length, Visit visit) {
    for (size_t at = 0; at + sizeof(TextWord) < length; at += sizeof(TextWord))
        visit(at);
    visit(length - sizeof(TextWord));
}

inline bool AreSameWords(const char* one, const char* other, size_t length) {
    TextWord difference = 0;
    ForEachWord(length, [&](size_t at) { difference |= WordAt(one + at) ^ WordAt(other + at); });
    return difference == 0;
}

// The first character whose code, once `flipped` bits are inverted, is below `limit` (at most 128).
// There must be one, and up to three bytes after it are read.
inline const char* FindBelow(const char* text, unsigned char limit, unsigned char flipped = 0) {
    for (;; text += sizeof(TextWord)) {
        const TextWord word = WordAt(text) ^ EachByte(flipped);
        if (const TextWord found = (word - EachByte(limit)) & ~word & EachByte(0x80))
            return text + std::countr_zero(found) / 8;
    }
}

inline const char* FindCharacter(const char* text, char character) {
    return FindBelow(text, 1, character);
}
