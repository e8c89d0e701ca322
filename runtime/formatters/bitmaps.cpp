// Bitmaps: their two kinds of header, their color tables and their bits.
#include "os2/bitmap_format.h"
#include "os2/geometry.h"
#include "runtime/fields.h"
#include "runtime/formatters/graphics.h"

namespace {

constexpr ULONG ShortestHeader2 = offsetof(BITMAPINFOHEADER2, ulCompression);

// 0 if it cannot be read, which is the size of neither kind.
ULONG HeaderSize(Address header) {
    return Read<decltype(BITMAPINFOHEADER::cbFix)>(header).Value();
}

// Each of these two is empty unless the header is of its kind and can be read.

View<BITMAPINFOHEADER> OldHeader(Address header) {
    if (HeaderSize(header) != sizeof(BITMAPINFOHEADER))
        return {};
    return Read<BITMAPINFOHEADER>(header);
}

View<BITMAPINFOHEADER2> Header2(Address header, ULONG mostNeeded = ImpossibleSize) {
    const ULONG size = HeaderSize(header);
    if (size < ShortestHeader2)
        return {};
    return Read<BITMAPINFOHEADER2>(header, std::min(size, mostNeeded));
}

// Headers.

template <class Header>
void PrintDimensions(View<Header> header) {
    FIELD(header, cx);
    FIELD(header, cy);
    FIELD(header, cPlanes);
    FIELD(header, cBitCount);
}

void PrintOptionalFields(View<BITMAPINFOHEADER2> header) {
    FIELD(header, ulCompression);
    FIELD(header, cbImage);
    FIELD(header, cxResolution);
    FIELD(header, cyResolution);
    FIELD(header, cclrUsed);
    FIELD(header, cclrImportant);
    FIELD(header, usUnits);
    FIELD(header, usReserved);
    FIELD(header, usRecording);
    FIELD(header, usRendering);
    FIELD(header, cSize1);
    FIELD(header, cSize2);
    FIELD(header, ulColorEncoding);
    FIELD(header, ulIdentifier);
}

void PrintHeader(View<BITMAPINFOHEADER> start) {
    FIELD(start, cbFix);
    if (const auto header = Header2(start.address)) {
        PrintDimensions(header);
        PrintOptionalFields(header);
    } else {
        PrintDimensions(OldHeader(start.address));
    }
}

void FormatHeader(Address header) {
    FormatStructure(header, PrintHeader, ULONG(sizeof(BITMAPINFOHEADER::cbFix)));
}

// Color tables.

template <class Color>
void PrintColor(ULONG index, View<Color> color) {
    PrintDetailPrefix("argbColor[ %ld ]: bBlue 0x%02X, bGreen 0x%02X, bRed 0x%02X", index,
                      GET(color, bBlue), GET(color, bGreen), GET(color, bRed));
    if constexpr (std::is_same_v<Color, RGB2>)
        Write(", fcOptions ", Number<BYTE>{GET(color, fcOptions)});
    Write(LineEnd);
}

// The pels of a true color bitmap are no indexes, so its table is as long as its header says.
template <class Color, class Header>
void PrintColorTable(View<Header> header, ULONG trueColorCount) {
    constexpr ULONG TrueColorBits = 24;
    constexpr ULONG MostBits = 31;
    const ULONG bits = ULONG(GET(header, cPlanes)) * GET(header, cBitCount);
    if (bits > MostBits)
        return;
    const ULONG count = bits == TrueColorBits ? trueColorCount : 1UL << bits;
    FormatElements<Color>(header.address + header.size, count, Limit::BufferLength,
                          PrintColor<Color>);
}

void FormatInfo(Address info) {
    FormatHeader(info);
    if (!ShowsContents())
        return;
    if (const auto header = Header2(info))
        PrintColorTable<RGB2>(header, std::max(GET(header, cclrUsed), GET(header, cclrImportant)));
    else if (const auto old = OldHeader(info))
        PrintColorTable<RGB>(old, 0);
}

// Bits.

// Wide enough for any difference of two coordinates.
struct Extent {
    LONGLONG width = 0;
    LONGLONG height = 0;
};

struct Shape {
    Extent extent;
    USHORT planes;
    USHORT bitCount;
};

template <class Header>
Shape ShapeIn(View<Header> header) {
    return {{GET(header, cx), GET(header, cy)}, GET(header, cPlanes), GET(header, cBitCount)};
}

// All zeros for a header that says nothing.
Shape ShapeOf(Address info) {
    const auto header = Header2(info, ShortestHeader2);
    return header ? ShapeIn(header) : ShapeIn(OldHeader(info));
}

// Each plane of a scan line is padded to whole ULONGs.
ULONG SizeOfBits(const Shape& shape) {
    constexpr LONGLONG BitsPerWord = 8 * sizeof(ULONG);
    const auto [width, height] = shape.extent;
    if (width < 0 || height < 0)
        return ImpossibleSize;
    const auto clamped = [](LONGLONG value) { return std::min<LONGLONG>(value, ImpossibleSize); };
    const LONGLONG words = (width * shape.bitCount + BitsPerWord - 1) / BitsPerWord;
    const ULONG lineSize = SizeOfArray(clamped(words), shape.planes * sizeof(ULONG));
    return SizeOfArray(clamped(height), lineSize);
}

// Dumps the bits of the extent that choose(extent of the whole bitmap) gives.
template <class Choose>
void FormatBits(Address bits, Address info, Choose choose) {
    if (!ShowsContents())
        return;
    Shape shape = ShapeOf(info);
    shape.extent = choose(shape.extent);
    FormatHexDump(bits, SizeOfBits(shape));
}

void FormatAllBits(Address bits, Address info) {
    FormatBits(bits, info, [](Extent whole) { return whole; });
}

void FormatScanLines(Address bits, Address info, LONG count) {
    FormatBits(bits, info, [=](Extent whole) { return Extent{whole.width, count}; });
}

// The points are two corners of the target, then two of the source.
void FormatSourceBits(Address bits, Address info, Address points) {
    struct Corners {
        RECTL target;
        RECTL source;
    };
    FormatBits(bits, info, [=](Extent) {
        const View<Corners> corners = Read<Corners>(points);
        if (!corners)
            return Extent{};
        const RECTL source = GET(corners, source);
        return Extent{LONGLONG(source.xRight) - source.xLeft + 1,
                      LONGLONG(source.yTop) - source.yBottom + 1};
    });
}

} // namespace

// clang-format off
void FormatBITMAPINFOHEADER2_32(PCVOID header)                   { FormatHeader(header); }
void FormatBITMAPINFOHEADER2_16(Pointer16 header)                { FormatHeader(header); }
void FormatBITMAPINFO2_32(PCVOID info)                           { FormatInfo(info); }
void FormatBITMAPINFO2_16(Pointer16 info)                        { FormatInfo(info); }
void FormatBitmapBitsForCreate32(PCVOID bits, PCVOID info)       { FormatAllBits(bits, info); }
void FormatBitmapBitsForCreate16(Pointer16 bits, Pointer16 info) { FormatAllBits(bits, info); }
void FormatBitmapBitsForSet32(PCVOID bits, PCVOID info)          { FormatAllBits(bits, info); }
void FormatBitmapBitsForSet16(Pointer16 bits, Pointer16 info)    { FormatAllBits(bits, info); }
// clang-format on

void FormatBitmapBitsForDraw32(PCVOID bits, PCVOID info, PCVOID points) {
    FormatSourceBits(bits, info, points);
}

void FormatBitmapBitsForDraw16(Pointer16 bits, Pointer16 info, Pointer16 points) {
    FormatSourceBits(bits, info, points);
}

void FormatBitmapBitsForQuery32(PCVOID bits, PCVOID info, ULONG scanLines) {
    FormatScanLines(bits, info, scanLines);
}

void FormatBitmapBitsForQuery16(Pointer16 bits, Pointer16 info, ULONG scanLines) {
    FormatScanLines(bits, info, scanLines);
}
