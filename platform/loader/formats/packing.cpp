// The two ways in which linkers pack data.

#include "platform/loader/formats/parts.h"

namespace {

constexpr char Damaged[] = "its packed data is damaged";

struct Output {
    size_t limit;
    std::vector<BYTE> bytes;

    void MakeRoom(size_t count) const { Require(count <= limit - bytes.size(), Damaged); }

    void Append(Bytes literal) {
        MakeRoom(literal.size());
        bytes.insert(bytes.end(), literal.begin(), literal.end());
    }

    // The source may run into what is being written, which repeats it.
    void CopyEarlier(size_t distance, size_t count) {
        MakeRoom(count);
        Require(count == 0 || (distance != 0 && distance <= bytes.size()), Damaged);
        while (count--)
            bytes.push_back(bytes[bytes.size() - distance]);
    }

    void Repeat(Bytes pattern, size_t times) {
        if (times == 0)
            return;
        Append(pattern);
        CopyEarlier(pattern.size(), pattern.size() * (times - 1));
    }
};

// A token of the compressed form that copies earlier output. From its lowest bit up it holds its
// kind, a count of literal bytes that follow it, the length of the copy and the distance back.
struct CopyToken {
    unsigned size;
    unsigned literalBits;
    unsigned lengthBits;
    unsigned shortestCopy;
};
constexpr CopyToken CopyTokens[] = {{2, 2, 3, 3}, {2, 0, 2, 3}, {3, 4, 6, 0}}; // kinds 1 to 3
constexpr unsigned KindBits = 2;

ULONG TakeBits(ULONG& bits, unsigned count) {
    const ULONG taken = bits & ((1u << count) - 1);
    bits >>= count;
    return taken;
}

} // namespace

std::vector<BYTE> ExpandIterated(Bytes packed, size_t limit) {
    Output output{limit, {}};
    for (Reader input(packed, 0, Damaged); input.Remaining() >= sizeof(USHORT);) {
        const USHORT times = input.Word();
        if (times == 0)
            break; // padding
        output.Repeat(input.Take(input.Word()), times);
    }
    return std::move(output.bytes);
}

std::vector<BYTE> ExpandCompressed(Bytes packed, size_t limit) {
    Output output{limit, {}};
    for (Reader input(packed, 0, Damaged); !input.AtEnd() && output.bytes.size() < limit;) {
        ULONG bits = input.Byte();
        if (const ULONG kind = TakeBits(bits, KindBits); kind != 0) {
            const CopyToken& token = CopyTokens[kind - 1];
            for (unsigned i = 1; i < token.size; ++i)
                bits |= ULONG(input.Byte()) << (8 * i - KindBits);
            output.Append(input.Take(TakeBits(bits, token.literalBits)));
            const ULONG length = TakeBits(bits, token.lengthBits) + token.shortestCopy;
            output.CopyEarlier(bits, length);
        } else if (bits != 0) {
            output.Append(input.Take(bits));
        } else if (const BYTE times = input.AtEnd() ? 0 : input.Byte(); times != 0) {
            output.Repeat(input.Take(1), times);
        }
    }
    return std::move(output.bytes);
}
