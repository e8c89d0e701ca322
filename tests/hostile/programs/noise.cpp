#include "tests/hostile/programs/noise.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "os2/errors.h"
#include "os2/memory.h"
#include "tests/programs/test_memory.h"

namespace {

// Two guard pages divide the test memory into a long stretch, which crosses from one tile into the
// next, and a single page on either side. Most pointers lead to those, which keeps the trace small.
constexpr ULONG GuardPages[] = {TestMemoryStart + PageSize, TestMemoryEnd - 2 * PageSize};
constexpr ULONG LongStretch = GuardPages[0] + PageSize;
constexpr ULONG LargestBlock = 1200;

ULONG state = 1;

ULONG Random() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

ULONG OneOf(std::initializer_list<ULONG> choices) {
    return choices.begin()[Below(choices.size())];
}

ULONG InForm(ULONG linear, bool is16) {
    return is16 ? ToFar16(reinterpret_cast<PCVOID>(linear)).Bits() : linear;
}

ULONG Extreme() {
    return OneOf({0, 0x100, 0x8000, 0x10000, 0x10000000, 0x20000000, 0x40000000, 0x80000000}) +
           OneOf({0, 0, -1ul, -1ul, 1, 2, -4ul, -Below(64)});
}

ULONG Small() {
    return Below(OneOf({2, 4, 16}));
}

struct Block {
    ULONG start;
    ULONG end;
    bool is16;
};

enum Ingredient : ULONG {
    Zeros,
    SmallWord,
    SmallNumber,
    SizeWord,
    SizeNumber,
    ExtremeNumber,
    LinkInside,
    LinkElsewhere,
    Text,
    Noise,
    IngredientCount
};

// Stores as much of one ingredient as fits, and returns the address behind it.
ULONG Store(Ingredient ingredient, ULONG at, const Block& block) {
    const auto put = [&](auto value) {
        const ULONG size = std::min<ULONG>(sizeof value, block.end - at);
        std::memcpy(reinterpret_cast<PVOID>(at), &value, size);
        return at + size;
    };
    const auto size = [&] { return OneOf({Below(64), Below(400), block.end - at + Below(5) - 2}); };
    switch (ingredient) {
    case Zeros:
        return put(ULONG(0));
    case SmallWord:
        return put(USHORT(Small()));
    case SmallNumber:
        return put(Small());
    case SizeWord:
        return put(USHORT(size()));
    case SizeNumber:
        return put(size());
    case ExtremeNumber:
        return put(Extreme());
    case LinkInside:
        return put(
            InForm(block.start + (Below(block.end - block.start + 1) & OneOf({0, ~3ul, ~0ul})),
                   block.is16));
    case LinkElsewhere:
        return put(InForm(OneOf({GuardPages[0], TestMemoryEnd}) - Below(LargestBlock), block.is16));
    case Text:
        return put(ULONG(OneOf({0x44434241, 0x00434241, 0x0A224241, 0x73256E25})));
    default:
        return put(Random());
    }
}

// Each block has a recipe of its own: from one ingredient alone to an even mixture of several.
void Fill(const Block& block) {
    Ingredient recipe[6];
    for (Ingredient& ingredient : recipe)
        ingredient = Ingredient(Below(IngredientCount));
    const ULONG variety = 1 + Below(std::size(recipe));

    // Many structures begin with their size, a count, a link or an offset, and then a type.
    constexpr Ingredient heads[][2] = {{SizeWord, SmallWord},    {SizeNumber, SmallNumber},
                                       {SmallWord, SmallWord},   {SmallNumber, SizeNumber},
                                       {LinkInside, LinkInside}, {ExtremeNumber, SmallNumber}};
    ULONG at = block.start;
    if (Below(6) != 0)
        for (const Ingredient ingredient : heads[Below(std::size(heads))])
            at = Store(ingredient, at, block);
    while (at < block.end)
        at = Store(recipe[Below(variety)], at, block);
}

ULONG FreshBlock(ULONG start, ULONG size, bool is16) {
    Fill({start, start + size, is16});
    return InForm(start, is16);
}

} // namespace

void StartNoise(ULONG seed) {
    state = seed * 0x9E3779B9 | 1;
    ResetTestMemory();
    for (ULONG start = TestMemoryStart; start < TestMemoryEnd; start += PageSize)
        FreshBlock(start, PageSize, Below(2));
    for (const ULONG page : GuardPages)
        DosSetMem(reinterpret_cast<PVOID>(page), PageSize, PAG_READ | PAG_WRITE | PAG_GUARD);
}

ULONG Below(ULONG limit) {
    return (Random() >> 4) % limit;
}

ULONG HostileNumber() {
    return OneOf({Small(), Small(), Below(8), Below(8), Below(32), Below(200), Below(LargestBlock),
                  1ul << Below(32), Extreme(), Below(2) ? Random() : Below(2 * TileSize)});
}

ULONG HostilePointer(bool is16) {
    const ULONG size = Below(OneOf({16, 128, LargestBlock, LargestBlock}));
    switch (Below(32)) {
    case 0:
        return 0;
    case 1:
        return Random();
    case 2:
        return Extreme();
    case 3:
        return InForm(OneOf({GuardPages[0], TestMemoryEnd, TiledLimit - 1 - size}), is16);
    case 4:
        return FreshBlock(OneOf({LongStretch, TestMemoryStart + TileSize - size / 2}), size, is16);
    default:
        return FreshBlock(OneOf({GuardPages[0], TestMemoryEnd}) - size, size, is16);
    }
}

bool AreGuardPagesUntouched() {
    return std::ranges::all_of(GuardPages, [](ULONG page) {
        ULONG size = PageSize;
        ULONG flags = 0;
        return DosQueryMem(reinterpret_cast<PCVOID>(page), &size, &flags) == NO_ERROR &&
               flags & PAG_GUARD;
    });
}
