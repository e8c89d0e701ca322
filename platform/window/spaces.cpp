#include "platform/window/spaces.h"

#include <algorithm>
#include <utility>

#include "os2/gpi_bitmaps.h"
#include "platform/core/address_space.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

constexpr ULONG MostBitmapPels = 0x2000000;

// The default color table.
constexpr ULONG Colors[] = {0xFFFFFF, 0x1747B8, 0xC62828, 0xFF00FF, 0x00FF00, 0x00FFFF,
                            0xFFFF00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080,
                            0x008000, 0x008080, 0x808000, 0xDDE0E5};

LHANDLE lastHandle;
std::map<HDC, std::weak_ptr<Window>> devices; // a memory device has no window
std::map<HPS, Space> spaces;

// Bitmaps are monochrome: white for a set bit, with shades between that keep edges smooth.
std::map<HBITMAP, Picture> bitmaps;

template <class T>
LHANDLE Add(std::map<LHANDLE, T>& table, T object) {
    table[++lastHandle] = std::move(object);
    return lastHandle;
}

RECTL Intersection(const RECTL& first, const RECTL& second) {
    return {std::max(+first.xLeft, +second.xLeft), std::max(+first.yBottom, +second.yBottom),
            std::min(+first.xRight, +second.xRight), std::min(+first.yTop, +second.yTop)};
}

bool IsSelected(HBITMAP bitmap) {
    return std::ranges::any_of(spaces, [&](auto& entry) { return entry.second.bitmap == bitmap; });
}

BOOL Fill(const Space& space, RECTL area, LONG color) {
    Picture* target = TargetOf(space);
    if (!target)
        return FALSE;
    area = Clipped(space, *target, area);
    for (LONG y = area.yBottom; y < area.yTop && !IsEmpty(area); ++y)
        std::fill_n(RowOf(*target, y) + area.xLeft, area.xRight - area.xLeft, ColorOf(color));
    return TRUE;
}

// Set bits take the target's color, and clear ones its background.
LONG CopyBitmap(const Space& space, RECTL area, Picture& source, POINTL from) {
    const LONG dx = area.xLeft - from.x;
    const LONG dy = area.yBottom - from.y;
    area = Intersection(area, {dx, dy, dx + source.width, dy + source.height});
    if (!Fill(space, area, CLR_BACKGROUND))
        return GPI_ERROR;
    Picture& target = *TargetOf(space);
    const Pel ink = ColorOf(space.color);
    area = Clipped(space, target, area);
    for (LONG y = area.yBottom; y < area.yTop; ++y) {
        Pel* to = RowOf(target, y);
        const Pel* bits = RowOf(source, y - dy);
        for (LONG x = area.xLeft; x < area.xRight; ++x)
            Blend(to[x], ink, bits[x - dx].red);
    }
    return GPI_OK;
}

} // namespace

Space* FindSpace(HPS handle) {
    if (const auto found = spaces.find(handle); found != spaces.end())
        return &found->second;
    Fail(PMERR_INV_HPS);
    return nullptr;
}

Picture* TargetOf(const Space& space) {
    if (const WindowPointer window = space.window.lock()) {
        window->unshown = true;
        return &window->picture;
    }
    if (space.bitmap)
        return &bitmaps.at(space.bitmap);
    Fail(PMERR_NO_BITMAP_SELECTED);
    return nullptr;
}

HPS CreateSpaceFor(Window& window) {
    Space space;
    space.window = window.weak_from_this();
    return Add(spaces, space);
}

void DestroySpace(HPS handle) {
    spaces.erase(handle);
}

RECTL Clipped(const Space& space, const Picture& target, RECTL area) {
    return Intersection(Intersection(area, Whole(target)), space.clip.value_or(area));
}

Pel ColorOf(LONG index) {
    const ULONG rgb = ULONG(index) < std::size(Colors)               ? Colors[index]
                      : index == CLR_WHITE || index == SYSCLR_WINDOW ? Colors[CLR_BACKGROUND]
                                                                     : 0;
    return {BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb), 255};
}

Picture FilledPicture(int width, int height, Pel color) {
    return {width, height, std::vector<Pel>(size_t(width) * height, color)};
}

} // namespace pm

using namespace pm;

HDC WinOpenWindowDC(HWND handle) {
    return WithWindow(handle, [](Window& window) { return Add(devices, window.weak_from_this()); });
}

HDC DevOpenDC(HAB, LONG type, PCSZ, LONG, PCVOID, HDC) {
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    const Locked locked;
    return type == OD_MEMORY ? Add(devices, {}) : Fail(PMERR_INV_DC_TYPE);
}

LHANDLE DevCloseDC(HDC device) {
    const Locked locked;
    return devices.erase(device) ? TRUE : Fail(PMERR_INV_HDC);
}

// Units are always pels.
HPS GpiCreatePS(HAB, HDC device, SIZEL*, ULONG) {
    const Locked locked;
    if (!devices.contains(device))
        return Fail(PMERR_INV_HDC);
    Space space;
    space.window = devices[device];
    return Add(spaces, space);
}

BOOL GpiDestroyPS(HPS handle) {
    return WithSpace(handle, [&](Space&) { return BOOL(spaces.erase(handle)); });
}

BOOL GpiSetColor(HPS handle, LONG color) {
    return WithSpace(handle, [&](Space& space) {
        space.color = color;
        return TRUE;
    });
}

BOOL WinFillRect(HPS handle, const RECTL* rectangle, LONG color) {
    return WithSpace(handle, [&](Space& space) {
        return IsReadable(rectangle) ? Fill(space, *rectangle, color)
                                     : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

HBITMAP GpiCreateBitmap(HPS handle, const BITMAPINFOHEADER* header, ULONG options, const BYTE*,
                        PCVOID) {
    return WithSpace(handle, [&](Space&) {
        if (options || !IsReadable(header) || header->cbFix != sizeof *header ||
            header->cPlanes != 1 || header->cBitCount != 1 ||
            ULONG(header->cx) * header->cy > MostBitmapPels)
            return Fail(PMERR_INV_INFO_TABLE);
        return Add(bitmaps, FilledPicture(header->cx, header->cy, ColorOf(CLR_BLACK)));
    });
}

BOOL GpiDeleteBitmap(HBITMAP bitmap) {
    const Locked locked;
    if (!bitmaps.contains(bitmap))
        return Fail(PMERR_INV_HBITMAP);
    return IsSelected(bitmap) ? Fail(PMERR_BITMAP_IS_SELECTED) : bitmaps.erase(bitmap);
}

HBITMAP GpiSetBitmap(HPS handle, HBITMAP bitmap) {
    const Locked locked;
    Space* space = FindSpace(handle);
    if (!space)
        return HBM_ERROR;
    if (bitmap && !bitmaps.contains(bitmap))
        return Fail(PMERR_INV_HBITMAP, HBM_ERROR);
    return std::exchange(space->bitmap, bitmap);
}

LONG GpiBitBlt(HPS target, HPS source, LONG count, const POINTL* points, LONG mix, ULONG) {
    return WithSpace(target, [&](Space& space) -> LONG {
        const LONG needed = mix == ROP_ZERO ? 2 : 3;
        if (count < needed || !IsReadable(points, needed * sizeof(POINTL)))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        const RECTL area{points[0].x, points[0].y, points[1].x, points[1].y};
        if (mix == ROP_ZERO)
            return Fill(space, area, CLR_BLACK);
        if (mix != ROP_SRCCOPY)
            return Fail(PMERR_INV_BITBLT_MIX);
        const Space* from = FindSpace(source);
        if (!from || !from->bitmap)
            return Fail(from ? PMERR_NO_BITMAP_SELECTED : PMERR_INV_HPS);
        return CopyBitmap(space, area, bitmaps.at(from->bitmap), points[2]);
    });
}
