/*
 * Loads icons, pointers and bitmaps from a module's resources and turns them into pictures of red,
 * green, blue and alpha. LoadIcon has LoadResource copy the raw bytes, ReadIcon decodes the copy,
 * and the picture goes to the desktop if the copy proved sound. The decoding steps share one
 * Resource, whose position they move about, so the order of the reads matters. Damage is not
 * reported where it is met: it sets `bad`, which stays set, stops the loops and is checked at the
 * end.
 */
#include "platform/window/resources.h"

#include "os2/errors.h"
#include "os2/gpi_bitmaps.h"
#include "os2/modules.h"

namespace pm {
namespace {

// Bounds both the side of an icon and the number of array entries that SkipToIcon tries.
constexpr int LargestIcon = 256;
constexpr int TrueColorBits = 24;

// A resource may hold one icon or pointer, or an array of them for several displays.
constexpr USHORT BFT_BITMAPARRAY = 0x4142;
constexpr USHORT BFT_ICON = 0x4349;
constexpr USHORT BFT_POINTER = 0x5450;
constexpr USHORT BFT_COLORPOINTER = 0x5043;
constexpr USHORT BFT_BMAP = 0x4D42;
constexpr USHORT RT_BITMAP = 2;
constexpr int LargestBitmap = 2048;
// 2 + 4 + 4 + 2 + 2 bytes. SkipToIcon reads just the first three fields and jumps over the display
// size.
constexpr size_t ArrayHeaderSize = 14; // usType, cbSize, offNext, cxDisplay, cyDisplay

bool IsColor(USHORT type) {
    return type == BFT_COLORICON || type == BFT_COLORPOINTER;
}

// `colors` stays empty for a true color bitmap, which is how ReadIcon knows to read the color from
// the pels themselves.
struct Bitmap {
    BITMAPFILEHEADER header;
    std::vector<RGB> colors;
};

Bitmap ReadBitmapHeader(Resource& icon) {
    Bitmap bitmap{icon.Read<BITMAPFILEHEADER>(), {}};
    const BITMAPINFOHEADER& info = bitmap.header.bmp;
    const int bits = info.cBitCount;
    const USHORT type = bitmap.header.usType;
    // This has to come before the color table is read: the loop tests `bad` first, so it never
    // shifts by a bit count that was not checked here.
    icon.bad |= (!IsColor(type) && type != BFT_ICON && type != BFT_POINTER && type != BFT_BMAP) ||
                info.cbFix != sizeof info ||
                (bits != 1 && bits != 4 && bits != 8 && bits != TrueColorBits);
    // The table follows the header directly and holds 2, 16 or 256 colors. Reading it whole leaves
    // the position at the next header, where ReadIcon expects the image of a color icon.
    while (!icon.bad && bits != TrueColorBits && bitmap.colors.size() < 1u << bits)
        bitmap.colors.push_back(icon.Read<RGB>());
    return bitmap;
}

// Rows run from the bottom up, each padded to whole words. A true color has no index: the resource
// is left where it starts.
unsigned ReadIndex(Resource& icon, const Bitmap& bitmap, int x, int y) {
    const int bits = bitmap.header.bmp.cBitCount;
    // A row of 20 pels at 4 bits is 80 bits: (80 + 31) / 32 * 4 gives 12 bytes.
    const int rowSize = (bitmap.header.bmp.cx * bits + 31) / 32 * 4;
    icon.position = bitmap.header.offBits + y * rowSize + x * bits / 8;
    if (bits == TrueColorBits)
        return 0;
    // The leftmost pel is in the highest bits. At 4 bits, x = 3 lies in byte 1 of the row with a
    // shift of 8 - 4 - 4 = 0, the low half.
    return icon.Read<BYTE>() >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
}

// The first colour one of an array, or else its first.
void SkipToIcon(Resource& icon) {
    size_t chosen = 0;
    for (size_t at = 0, tried = 0; tried < LargestIcon; ++tried) {
        icon.position = at;
        const USHORT type = icon.Read<USHORT>();
        if (type != BFT_BITMAPARRAY)
            break;
        icon.Read<ULONG>();
        const ULONG next = icon.Read<ULONG>();
        icon.position = at + ArrayHeaderSize;
        const size_t here = icon.position;
        if (!tried)
            chosen = here;
        if (IsColor(icon.Read<USHORT>())) {
            chosen = here;
            break;
        }
        // Offsets count from the start of the resource and must grow, or a damaged chain could
        // lead back to an entry already seen.
        if (!next || next <= at)
            break;
        at = next;
    }
    icon.position = chosen;
}

// A monochrome one has only the masks: where the upper half is set, the lower one inverts.
Picture ReadIcon(Resource& icon) {
    SkipToIcon(icon);
    const Bitmap masks = ReadBitmapHeader(icon);
    if (masks.header.usType == BFT_BMAP) { // a plain bitmap, which has no masks
        const Bitmap& image = masks;
        Picture picture{image.header.bmp.cx, image.header.bmp.cy, {}};
        icon.bad |= !picture.width || !picture.height ||
                    std::max(picture.width, picture.height) > LargestBitmap;
        // The bottom row is stored first, so counting down puts the top row first in `pels`, as
        // RowOf expects.
        for (int y = picture.height - 1; y >= 0 && !icon.bad; --y) {
            for (int x = 0; x < picture.width; ++x) {
                const unsigned index = ReadIndex(icon, image, x, y);
                const RGB color = image.colors.empty() ? icon.Read<RGB>() : image.colors[index];
                picture.pels.push_back({color.bRed, color.bGreen, color.bBlue, 255});
            }
        }
        return picture;
    }
    if (!IsColor(masks.header.usType)) {
        // Both masks are stacked in one bitmap, so a height of 64 means an icon of 32 rows.
        Picture picture{masks.header.bmp.cx, masks.header.bmp.cy / 2, {}};
        icon.bad |= !picture.width || !picture.height ||
                    std::max(picture.width, picture.height) > LargestIcon;
        for (int y = picture.height - 1; y >= 0 && !icon.bad; --y) {
            for (int x = 0; x < picture.width; ++x) {
                const bool isClear = ReadIndex(icon, masks, x, y + picture.height);
                const BYTE shade = ReadIndex(icon, masks, x, y) ? 255 : 0;
                // Clear and black is transparent. Clear and white would invert the screen, which a
                // pel cannot express, so it becomes opaque white.
                picture.pels.push_back({shade, shade, shade, BYTE(isClear && !shade ? 0 : 255)});
            }
        }
        return picture;
    }
    const Bitmap image = ReadBitmapHeader(icon);
    Picture picture{image.header.bmp.cx, image.header.bmp.cy, {}};
    icon.bad |=
        !picture.width || !picture.height || std::max(picture.width, picture.height) > LargestIcon;
    for (int y = picture.height - 1; y >= 0 && !icon.bad; --y) {
        for (int x = 0; x < picture.width; ++x) {
            // The upper half of the masks is the one that lets the background through.
            const bool isClear = ReadIndex(icon, masks, x, y + picture.height);
            // Must come after the read of the mask, which moves the position too: a true color is
            // read from wherever the last call left it.
            const unsigned index = ReadIndex(icon, image, x, y);
            const RGB color = image.colors.empty() ? icon.Read<RGB>() : image.colors[index];
            picture.pels.push_back(
                {color.bRed, color.bGreen, color.bBlue, BYTE(isClear ? 0 : 255)});
        }
    }
    return picture;
}

} // namespace

std::string Resource::ReadBytes(size_t size) {
    // The position is compared first so that the subtraction cannot wrap. With 10 bytes and
    // position 8, a read of 4 exceeds the 2 left: it gives nothing and the position stays.
    bad |= position > bytes.size() || size > bytes.size() - position;
    if (bad)
        return {};
    position += size;
    return bytes.substr(position - size, size);
}

std::string Resource::ReadText() {
    std::string text;
    // Ends without a closing zero too, since a read past the end gives zero.
    while (const char character = Read<char>())
        text += character;
    return text;
}

bool Resource::IsSound() const {
    return !bad || Fail(PMERR_INVALID_RESOURCE_FORMAT);
}

std::optional<Resource> LoadResource(HMODULE module, USHORT type, ULONG id) {
    const Unlocked unlocked;
    ULONG size;
    PVOID data;
    if (DosQueryResourceSize(module, type, id, &size) != NO_ERROR ||
        DosGetResource(module, type, id, &data) != NO_ERROR) {
        Fail(PMERR_RESOURCE_NOT_FOUND);
        return std::nullopt;
    }
    // The resource lies in the program's memory, which another of its threads may take away.
    Resource resource{std::string(size, '\0')};
    // The result is kept rather than tested at once, so that the resource is freed on failure as
    // well.
    const bool isRead = ReadGuest(resource.bytes.data(), data, size);
    DosFreeResource(data);
    if (!isRead) {
        Fail(PMERR_RESOURCE_NOT_FOUND);
        return std::nullopt;
    }
    return resource;
}

std::optional<SIZEL> LoadIcon(HWND window, HMODULE module, ULONG id, bool isBitmap) {
    std::optional<Resource> icon = LoadResource(module, isBitmap ? RT_BITMAP : RT_POINTER, id);
    if (!icon)
        return std::nullopt;
    const Picture picture = ReadIcon(*icon);
    // A damaged icon may have left a picture with too few pels, so this check must come before the
    // picture is used.
    if (!icon->IsSound())
        return std::nullopt;
    OnDesktop()->SetIcon(window, picture);
    return SIZEL{picture.width, picture.height};
}

} // namespace pm
