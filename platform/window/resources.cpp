#include "platform/window/resources.h"

#include "os2/errors.h"
#include "os2/gpi_bitmaps.h"
#include "os2/modules.h"

namespace pm {
namespace {

constexpr int LargestIcon = 256;
constexpr int TrueColorBits = 24;

struct Bitmap {
    BITMAPFILEHEADER header;
    std::vector<RGB> colors;
};

Bitmap ReadBitmapHeader(Resource& icon) {
    Bitmap bitmap{icon.Read<BITMAPFILEHEADER>(), {}};
    const BITMAPINFOHEADER& info = bitmap.header.bmp;
    const int bits = info.cBitCount;
    icon.bad |= bitmap.header.usType != BFT_COLORICON || info.cbFix != sizeof info ||
                (bits != 1 && bits != 4 && bits != 8 && bits != TrueColorBits);
    while (!icon.bad && bits != TrueColorBits && bitmap.colors.size() < 1u << bits)
        bitmap.colors.push_back(icon.Read<RGB>());
    return bitmap;
}

// Rows run from the bottom up, each padded to whole words. A true color has no index: the resource
// is left where it starts.
unsigned ReadIndex(Resource& icon, const Bitmap& bitmap, int x, int y) {
    const int bits = bitmap.header.bmp.cBitCount;
    const int rowSize = (bitmap.header.bmp.cx * bits + 31) / 32 * 4;
    icon.position = bitmap.header.offBits + y * rowSize + x * bits / 8;
    if (bits == TrueColorBits)
        return 0;
    return icon.Read<BYTE>() >> (8 - bits - x * bits % 8) & ((1 << bits) - 1);
}

Picture ReadIcon(Resource& icon) {
    const Bitmap masks = ReadBitmapHeader(icon);
    const Bitmap image = ReadBitmapHeader(icon);
    Picture picture{image.header.bmp.cx, image.header.bmp.cy, {}};
    icon.bad |=
        !picture.width || !picture.height || std::max(picture.width, picture.height) > LargestIcon;
    for (int y = picture.height - 1; y >= 0 && !icon.bad; --y) {
        for (int x = 0; x < picture.width; ++x) {
            // The upper half of the masks is the one that lets the background through.
            const bool isClear = ReadIndex(icon, masks, x, y + picture.height);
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
    bad |= position > bytes.size() || size > bytes.size() - position;
    if (bad)
        return {};
    position += size;
    return bytes.substr(position - size, size);
}

std::string Resource::ReadText() {
    std::string text;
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
    Resource resource{{static_cast<const char*>(data), size}};
    DosFreeResource(data);
    return resource;
}

bool LoadIcon(HWND window, HMODULE module, ULONG id) {
    std::optional<Resource> icon = LoadResource(module, RT_POINTER, id);
    if (!icon)
        return false;
    const Picture picture = ReadIcon(*icon);
    if (!icon->IsSound())
        return false;
    OnDesktop()->SetIcon(window, picture);
    return true;
}

} // namespace pm
