// Color icons and bitmaps, from a picture drawn with characters. In an icon a character without a
// color is transparent; in a bitmap it is black.
#include <array>

#include "os2/bitmap_format.h"
#include "toolchain/resources/templates.h"

namespace {

constexpr size_t ColorBits = 4;
using MaskPalette = std::array<RGB, 2>;
using Palette = std::array<RGB, 1 << ColorBits>;

struct Picture {
    // Color 0 stays black, which a transparent pel must be for the screen to show through.
    std::string letters = std::string(1, '\0');
    Palette palette = {};
    std::vector<std::string> rows; // from the bottom up

    size_t ColorOf(char letter) const {
        const size_t index = letters.find(letter);
        return index == letters.npos ? 0 : index;
    }
};

Picture ReadPicture(const Statement& icon) {
    Picture picture;
    for (const Statement& line : icon.body) {
        if (line.keyword == "ROW") {
            picture.rows.insert(picture.rows.begin(), line.Text(0));
        } else if (line.keyword == "COLOR" && picture.letters.size() < picture.palette.size()) {
            const long rgb = line.Number(1);
            picture.palette[picture.letters.size()] = {BYTE(rgb), BYTE(rgb >> 8), BYTE(rgb >> 16)};
            picture.letters += line.Text(0)[0];
        } else {
            line.Refuse();
        }
    }
    for (const std::string& row : picture.rows) {
        if (row.size() != picture.rows.front().size())
            icon.Refuse("has rows of different lengths");
    }
    return picture;
}

// Rows are padded to 32 bits, and the leftmost pel lies in the top bits of its byte.
Bytes PackPels(const Picture& picture, size_t bitsPerPel, auto valueOf) {
    Bytes bits;
    for (const std::string& row : picture.rows) {
        Bytes packed(RoundUp(row.size() * bitsPerPel, 32) / 8, '\0');
        for (size_t x = 0; x < row.size(); ++x) {
            const size_t bit = x * bitsPerPel;
            packed[bit / 8] |= valueOf(picture.ColorOf(row[x])) << (8 - bitsPerPel - bit % 8);
        }
        bits += packed;
    }
    return bits;
}

BITMAPFILEHEADER IconHeader(USHORT width, USHORT height, USHORT bitsPerPel, ULONG bitsOffset) {
    const SHORT center = width / 2;
    const BITMAPINFOHEADER bitmap{sizeof bitmap, width, height, 1, bitsPerPel};
    return {BFT_COLORICON, sizeof(BITMAPFILEHEADER), center, center, bitsOffset, bitmap};
}

} // namespace

Bytes CompileIcon(const Statement& icon) {
    const Picture picture = ReadPicture(icon);
    const USHORT size = picture.rows.size();
    if (picture.rows.empty() || picture.rows.front().size() != size)
        icon.Refuse("is not square");

    // The lower half of the mask inverts the screen, and the upper half keeps it.
    const Bytes mask = PackPels(picture, 1, [](size_t) { return 0; }) +
                       PackPels(picture, 1, [](size_t color) { return color == 0; });
    const Bytes colors = PackPels(picture, ColorBits, [](size_t color) { return color; });
    const ULONG maskOffset = 2 * sizeof(BITMAPFILEHEADER) + sizeof(MaskPalette) + sizeof(Palette);

    Bytes bytes;
    Append<BITMAPFILEHEADER>(bytes, IconHeader(size, 2 * size, 1, maskOffset));
    Append<MaskPalette>(bytes, {RGB{0, 0, 0}, RGB{0xFF, 0xFF, 0xFF}});
    Append<BITMAPFILEHEADER>(bytes, IconHeader(size, size, ColorBits, maskOffset + mask.size()));
    Append<Palette>(bytes, picture.palette);
    return bytes + mask + colors;
}

Bytes CompileBitmap(const Statement& bitmap) {
    constexpr USHORT BFT_BMAP = 0x4D42;
    const Picture picture = ReadPicture(bitmap);
    if (picture.rows.empty() || picture.rows.front().empty())
        bitmap.Refuse("is empty");
    const USHORT width = picture.rows.front().size();
    const USHORT height = picture.rows.size();
    const ULONG bitsOffset = sizeof(BITMAPFILEHEADER) + sizeof(Palette);
    const Bytes colors = PackPels(picture, ColorBits, [](size_t color) { return color; });
    Bytes bytes;
    const BITMAPINFOHEADER info{sizeof info, width, height, 1, ColorBits};
    Append<BITMAPFILEHEADER>(bytes,
                             {BFT_BMAP, ULONG(bitsOffset + colors.size()), 0, 0, bitsOffset, info});
    Append<Palette>(bytes, picture.palette);
    return bytes + colors;
}
