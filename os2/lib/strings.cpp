// The memory and string functions that the compiler and the standard library's headers call.
#include <cstddef>
#include <cstdint>

namespace {

using Byte = unsigned char;
using Word [[gnu::may_alias, gnu::aligned(1)]] = uint32_t;

} // namespace

extern "C" {

// Copies upwards, which memmove relies on.
void* memcpy(void* target, const void* source, size_t count) {
    auto* to = static_cast<Byte*>(target);
    auto* from = static_cast<const Byte*>(source);
    // Word is declared with an alignment of 1 and may alias other types, so neither pointer has to
    // be aligned.
    for (; count >= sizeof(Word); count -= sizeof(Word), to += sizeof(Word), from += sizeof(Word))
        *reinterpret_cast<Word*>(to) = *reinterpret_cast<const Word*>(from);
    while (count-- != 0)
        *to++ = *from++;
    return target;
}

void* memmove(void* target, const void* source, size_t count) {
    // The difference is unsigned, so a target below the source wraps to a large number and is
    // copied upwards. Only a target inside the source range fails the test: source 100, target 104
    // and count 8 give 4.
    if (uintptr_t(target) - uintptr_t(source) >= count)
        return memcpy(target, source, count);
    // Runs from the last byte down, so that overlapping source bytes are read before they are
    // overwritten.
    while (count-- != 0)
        static_cast<Byte*>(target)[count] = static_cast<const Byte*>(source)[count];
    return target;
}

void* memset(void* target, int value, size_t count) {
    auto* to = static_cast<Byte*>(target);
    // The multiplication repeats the byte: 0xAB becomes 0xABABABAB.
    for (; count >= sizeof(Word); count -= sizeof(Word), to += sizeof(Word))
        *reinterpret_cast<Word*>(to) = Byte(value) * 0x01010101u;
    while (count-- != 0)
        *to++ = Byte(value);
    return target;
}

int memcmp(const void* first, const void* second, size_t count) {
    auto* left = static_cast<const Byte*>(first);
    auto* right = static_cast<const Byte*>(second);
    for (; count != 0; --count, ++left, ++right) {
        // Bytes compare as unsigned, so 0x80 ranks above 0x7F.
        if (*left != *right)
            return *left - *right;
    }
    return 0;
}

void* memchr(const void* memory, int value, size_t count) {
    for (auto* at = static_cast<const Byte*>(memory); count != 0; --count, ++at) {
        if (*at == Byte(value))
            return const_cast<Byte*>(at);
    }
    return nullptr;
}

size_t strnlen(const char* text, size_t limit) {
    size_t length = 0;
    // The limit is tested first, so text without a zero is not read past it.
    while (length != limit && text[length] != '\0')
        ++length;
    return length;
}

size_t strlen(const char* text) {
    const char* end = text;
    while (*end != '\0')
        ++end;
    return end - text;
}

int strncmp(const char* left, const char* right, size_t limit) {
    for (; limit != 0; --limit, ++left, ++right) {
        // Equal characters get here only when both are zero, and the difference is then 0, as
        // equal strings require.
        if (*left != *right || *left == '\0')
            return Byte(*left) - Byte(*right);
    }
    return 0;
}

int strcmp(const char* left, const char* right) {
    // The limit is more than any string in memory can reach, so the terminating zero decides.
    return strncmp(left, right, SIZE_MAX);
}

char* strchr(const char* text, int character) {
    // Counting the terminating zero lets a search for '\0' find the end of the text, as the
    // standard demands.
    return static_cast<char*>(memchr(text, character, strlen(text) + 1));
}

char* strrchr(const char* text, int character) {
    // The index drops before each look, so the search begins at the terminating zero and ends with
    // index 0.
    for (size_t at = strlen(text) + 1; at-- != 0;) {
        if (text[at] == char(character))
            return const_cast<char*>(text + at);
    }
    return nullptr;
}

char* strcpy(char* target, const char* source) {
    // The zero is copied too, so the target needs strlen(source) + 1 bytes.
    return static_cast<char*>(memcpy(target, source, strlen(source) + 1));
}

} // extern "C"
