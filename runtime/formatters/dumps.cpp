// Dumps of bytes, of arrays of numbers and of the stack, all at sixteen bytes to the line.
#include <array>
#include <cstring>

#include "runtime/fields.h"
#include "runtime/thread.h"

namespace {

constexpr ULONG BytesPerLine = 16;

// Code page 037, with a dot for each character that is not printable ASCII.
constexpr char EbcdicToPcTable[] =
    "................................................................"
    " ...........<(+|&.........!$*);.-/.........,%_>?.........`:#@'=\""
    ".abcdefghi.......jklmnopqr.......~stuvwxyz......^.........[]...."
    "{ABCDEFGHI......}JKLMNOPQR......\\.STUVWXYZ......0123456789......";
static_assert(sizeof EbcdicToPcTable == 256 + 1);

// The pieces of a line of bytes.

struct HexColumns {
    std::span<const UCHAR> bytes;
};

struct CharacterColumns {
    std::span<const UCHAR> bytes;
};

// " 4F" for each byte, with a fourth character that the next column overwrites: one store each.
constexpr auto HexColumnTable = [] {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 4>, 256> table{};
    for (ULONG value = 0; value < 256; ++value)
        table[value] = {' ', digits[value / 16], digits[value % 16], ' '};
    return table;
}();

// Nothing for no bytes: the line then has its character columns alone.
char* Append(char* out, HexColumns line) {
    if (line.bytes.empty())
        return out;
    for (const UCHAR byte : line.bytes) {
        std::memcpy(out, HexColumnTable[byte].data(), 4);
        out += 3;
    }
    for (ULONG column = line.bytes.size(); column < BytesPerLine; ++column)
        out = ::Append(out, "   ");
    return out;
}

// Printable ASCII as itself, and a dot for every other byte: a lookup costs less than the branch
// that a buffer of mixed text and binary would mispredict.
constexpr auto AsciiTable = [] {
    std::array<char, 256> table{};
    for (ULONG value = 0; value < 256; ++value)
        table[value] = value >= ' ' && value <= '~' ? char(value) : '.';
    return table;
}();

char* Append(char* out, CharacterColumns line) {
    out = ::Append(out, "  ");
    for (const UCHAR byte : line.bytes)
        *out++ = AsciiTable[byte];
    if (!(TraceFlags & EbcdicTranslation))
        return out;
    if (!line.bytes.empty())
        out = std::fill_n(out, BytesPerLine - line.bytes.size(), ' ');
    out = ::Append(out, "  ");
    for (const UCHAR byte : line.bytes)
        *out++ = EbcdicToPcTable[byte];
    return out;
}

// Probes `count` elements and calls printLine(View<T>, isFirst) for each line of those that are
// shown. Even no elements make one line.
template <class T, class PrintLine>
void Dump(Address start, ULONG count, PrintLine printLine) {
    if (!ShowsContents() || !IsReadable(start, SizeOfArray(count, sizeof(T))))
        return;
    const Indent deeper;
    const ULONG shown = ShownCount(count, sizeof(T));
    const ULONG size = shown * sizeof(T);
    ULONG offset = 0;
    do {
        printLine(View<T>{start + offset, std::min(size - offset, BytesPerLine)}, offset == 0);
        offset += BytesPerLine;
    } while (offset < size);
    if (shown < count)
        PrintMore();
}

template <class T, class Piece = Number<T>>
void DumpNumbers(Address array, ULONG count, PCSZ afterAddress = ": ") {
    Dump<T>(array, count, [=](View<T> line, bool) {
        Write(DetailStart{}, line.address, Name{afterAddress});
        for (; line; line = line.Element(1))
            Write(" ", Piece{line.Value()});
        Write(LineEnd);
    });
}

void PrintColumnHeading(Address bytes) {
    constexpr int FlatWidth = sizeof "0x00000000: " - 1 + 3 * BytesPerLine + 2;
    PrintDetailPrefix("%*s|----ASCII-----|  |----EBCDIC----|\n", FlatWidth + bytes.Is16(), "");
}

// For data of unknown size: the largest of 64, 32 ... 1 elements that can be read, or 0.
ULONG GuessCount(Address start, ULONG elementSize) {
    ULONG count = 64;
    while (count != 0 && !IsReadable(start, count * elementSize))
        count /= 2;
    return count;
}

void FormatProbedHexDump(Address bytes) {
    if (const ULONG size = ShowsContents() ? GuessCount(bytes, 1) : 0)
        FormatHexDump(bytes, size);
}

// A Word is the width of the stack, and of the count.
template <class Word>
void DumpStackFrom(Address start) {
    if (!(TraceFlags & DumpStack) || InformationLevel == PausedLevel || !start)
        return;
    PrintDetailPrefix("Stack Dump:\n");
    const ULONG limit = CurrentStackLimit();
    DumpNumbers<Word>(start, limit != 0 ? Word((limit - start.Linear()) / sizeof(Word))
                                        : GuessCount(start, sizeof(Word)));
}

} // namespace

void FormatHexDump(Address bytes, ULONG size) {
    Dump<UCHAR>(bytes, size, [](View<UCHAR> line, bool isFirst) {
        if (isFirst && TraceFlags & EbcdicTranslation)
            PrintColumnHeading(line.address);
        const std::span<const UCHAR> data = line.Bytes();
        Write(DetailStart{}, line.address, ": ", HexColumns{data}, CharacterColumns{data}, LineEnd);
    });
}

void LogStackDump32() {
    DumpStackFrom<ULONG>(CallerFramePointer());
}

void LogStackDump16() {
    DumpStackFrom<USHORT>(Address(CallerStack16()) + sizeof(Pointer16));
}

// clang-format off
void FormatHexDump32(PCVOID bytes, ULONG size)          { FormatHexDump(bytes, size); }
void FormatHexDump16(Pointer16 bytes, ULONG size)       { FormatHexDump(bytes, size); }
void FormatProbedHexDump32(PCVOID bytes)                { FormatProbedHexDump(bytes); }
void FormatProbedHexDump16(Pointer16 bytes)             { FormatProbedHexDump(bytes); }
void FormatUShortArray16(Pointer16 array, USHORT count) { DumpNumbers<USHORT>(array, count); }
void FormatULongArray32(PCVOID array, ULONG count)      { DumpNumbers<ULONG>(array, count); }
void FormatULongArray16(Pointer16 array, USHORT count)  { DumpNumbers<ULONG>(array, count); }
void FormatFixedArray32(PCVOID array, ULONG count)      { DumpNumbers<ULONG, Fixed>(array, count); }
void FormatFixedArray16(Pointer16 array, ULONG count) {
    DumpNumbers<ULONG, Fixed>(array, count, " ");
}
// clang-format on
