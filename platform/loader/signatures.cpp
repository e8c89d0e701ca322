#include "platform/loader/signatures.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

#define SIGNATURE(library, ordinal, form, argumentBytes, removedBytes, failure, name, label)       \
    {#library, name, failure, ordinal, removedBytes, form == 16},

constexpr Signature Signatures[] = {
#include "signature_files.inc"
    {}, // an array may not be empty
};

constexpr size_t SignatureCount = std::size(Signatures) - 1;
static_assert(SignatureCount < 0x10000);

constexpr uint32_t HashOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name)
        hash = (hash ^ UCHAR(c)) * 16777619u;
    return hash;
}

// Library, ordinal and place, packed so that the compiler can sort them: names cost it too much.
constexpr uint64_t KeyOf(uint32_t libraryHash, ULONG ordinal, ULONG index) {
    return uint64_t(libraryHash) << 32 | uint64_t(ordinal & 0xFFFF) << 16 | index;
}

constexpr auto ByEntry = [] {
    std::array<uint64_t, SignatureCount> keys{};
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = KeyOf(HashOf(Signatures[i].library), Signatures[i].ordinal, i);
    std::ranges::sort(keys);
    return keys;
}();

} // namespace

std::span<const Signature> AllSignatures() {
    return {Signatures, SignatureCount};
}

// Where two signatures give the same entry, the later one counts.
const Signature* FindSignature(std::string_view library, ULONG ordinal) {
    if (ordinal > 0xFFFF)
        return nullptr;
    const uint32_t hash = HashOf(library);
    const auto* first = std::lower_bound(ByEntry.begin(), ByEntry.end(), KeyOf(hash, ordinal, 0));
    const auto* last = std::upper_bound(first, ByEntry.end(), KeyOf(hash, ordinal, 0xFFFF));
    while (last != first) {
        const Signature& signature = Signatures[*--last & 0xFFFF];
        if (signature.library == library)
            return &signature;
    }
    return nullptr;
}
