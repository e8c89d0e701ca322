/*
 * Keeps the presentation spaces and the devices they draw on, and creates, links and destroys them
 * for the Win, Dev and Gpi entries. An association is stored twice, as the device in the space's
 * drawing and as the space in the device, and the entries that make or end one have to keep both
 * sides in step. Drawing code asks TargetOf for the picture behind a space: that of a window, of a
 * metafile device or of the selected bitmap.
 */
#include "platform/window/spaces.h"

#include <algorithm>
#include <utility>

#include "os2/gpi_bitmaps.h"
#include "platform/core/guest_memory.h"
#include "platform/window/metafiles.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

// The default color table.
constexpr ULONG Colors[] = {0xFFFFFF, 0x1747B8, 0xC62828, 0xFF00FF, 0x00FF00, 0x00FFFF,
                            0xFFFF00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080,
                            0x008000, 0x008080, 0x808000, 0xDDE0E5};

// Spaces and devices draw from the same counter, so the handle of one is not found among the
// other. Counting starts at 1, which leaves 0 to mean none.
LHANDLE lastHandle;
std::map<HDC, Device> devices;
// A map keeps its entries in place as others come and go, so a pointer from FindSpace or
// FindDevice lasts until that very entry is erased.
std::map<HPS, Space> spaces;

// Areas that do not meet give a rectangle with its edges crossed: 0 to 10 with 20 to 30 gives left
// 20 and right 10. IsEmpty recognizes this, and a loop from left to right does not run.
RECTL Intersection(const RECTL& first, const RECTL& second) {
    return {std::max(+first.xLeft, +second.xLeft), std::max(+first.yBottom, +second.yBottom),
            std::min(+first.xRight, +second.xRight), std::min(+first.yTop, +second.yTop)};
}

// The rectangle is in device coordinates, with its top and right edges outside, as WinFillRect
// takes it.
BOOL Fill(Space& space, RECTL area, LONG color) {
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas || !RgbOf(space, color))
        return FALSE;
    Mask mask = NewMask(*canvas);
    area = Intersection(area, {0, 0, mask.width, mask.height});
    for (LONG y = area.yBottom; y < area.yTop; ++y)
        for (LONG x = area.xLeft; x < area.xRight; ++x)
            mask.Mark(x, y);
    // PaintMask is given no mix or pattern, so the space's own are replaced for the call and put
    // back afterwards. A return between the two would leave the program's settings changed.
    const LONG mix = std::exchange(space.drawing.attributes.mix, FM_OVERPAINT);
    const LONG pattern = std::exchange(space.drawing.attributes.pattern, PATSYM_SOLID);
    PaintMask(*canvas, mask, color, false);
    space.drawing.attributes.mix = mix;
    space.drawing.attributes.pattern = pattern;
    return TRUE;
}

} // namespace

LHANDLE NewHandle() {
    return ++lastHandle;
}

Space* FindSpace(HPS handle) {
    if (const auto found = spaces.find(handle); found != spaces.end())
        return &found->second;
    Fail(PMERR_INV_HPS);
    return nullptr;
}

// Pass a real handle: a space without a bitmap holds NULLHANDLE and would match that. Finding none
// sets no error.
Space* SpaceWithBitmap(HBITMAP bitmap) {
    for (auto& [handle, space] : spaces)
        if (space.bitmap == bitmap)
            return &space;
    return nullptr;
}

bool AnySpace(const std::function<bool(const Space&)>& condition) {
    return std::ranges::any_of(spaces, [&](const auto& entry) { return condition(entry.second); });
}

Device* FindDevice(HDC handle) {
    if (const auto found = devices.find(handle); found != devices.end())
        return &found->second;
    Fail(PMERR_INV_HDC);
    return nullptr;
}

// The order decides: a living window comes first, then a metafile device, then the bitmap. A
// window that is gone no longer locks, and the search goes on. The devices are searched directly
// because having none is normal here, while FindDevice would set an error.
Picture* TargetOf(const Space& space) {
    if (const WindowPointer window = space.window.lock()) {
        window->unshown = true;
        return &window->picture;
    }
    if (const auto device = devices.find(space.drawing.device);
        device != devices.end() && IsMetafileDevice(device->second))
        return &device->second.unseen;
    if (space.bitmap)
        if (Bitmap* bitmap = FindBitmap(space.bitmap))
            return &bitmap->picture;
    Fail(PMERR_NO_BITMAP_SELECTED);
    return nullptr;
}

HPS CreateSpaceFor(Window& window) {
    Space space;
    space.window = window.weak_from_this();
    const HPS handle = NewHandle();
    spaces[handle] = std::move(space);
    return handle;
}

// Clears no link from a device, so it suits spaces made by CreateSpaceFor, which sets none.
// GpiDestroyPS handles the associated ones.
void DestroySpace(HPS handle) {
    spaces.erase(handle);
}

RECTL Clipped(const Space& space, const Picture& target, RECTL area) {
    // Without a clip the area is intersected with itself, which changes nothing.
    return Intersection(Intersection(area, Whole(target)), space.clip.value_or(area));
}

Pel ColorOf(LONG index) {
    // The cast makes negative indexes huge, so they miss the table and reach the special cases;
    // other unknown ones become black. Index 2 is 0xC62828, which gives red 198, green 40 and blue
    // 40.
    const ULONG rgb = ULONG(index) < std::size(Colors)               ? Colors[index]
                      : index == CLR_WHITE || index == SYSCLR_WINDOW ? Colors[CLR_BACKGROUND]
                                                                     : 0;
    return {BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb), 255};
}

Picture FilledPicture(int width, int height, Pel color) {
    // Widened before multiplying, as the product of two large sides may not fit an int.
    return {width, height, std::vector<Pel>(size_t(width) * height, color)};
}

} // namespace pm

using namespace pm;

HDC WinOpenWindowDC(HWND handle) {
    return WithWindow(handle, [](Window& window) {
        const HDC device = NewHandle();
        devices[device] = {window.weak_from_this(), OD_DIRECT};
        return device;
    });
}

HDC DevOpenDC(HAB, LONG type, PCSZ, LONG, PCVOID, HDC) {
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    // Taken after ConnectToDesktop, so the lock is not held by this entry while it connects.
    const Locked locked;
    // Memory, metafile and information devices need no driver. There is no printer, and so no
    // driver for a queued or direct device.
    if (type != OD_MEMORY && type != OD_INFO && type != OD_METAFILE && type != OD_METAFILE_NOQUERY)
        return Fail(type == OD_QUEUED || type == OD_DIRECT ? PMERR_INV_DRIVER_NAME
                                                           : PMERR_INV_DC_TYPE);
    const HDC device = NewHandle();
    devices[device] = {{}, type};
    devices[device].unseen = FilledPicture(1, 1, {});
    return device;
}

LHANDLE DevCloseDC(HDC handle) {
    const Locked locked;
    Device* device = FindDevice(handle);
    if (!device)
        return DEV_ERROR;
    if (device->space)
        if (Space* space = FindSpace(device->space))
            space->drawing.device = NULLHANDLE;
    // Closing a metafile device gives what it recorded.
    const LHANDLE result = IsMetafileDevice(*device) ? NewMetafile(device->orders) : DEV_OK;
    // Erased last: `device` points into the map, and its orders are still needed for the metafile.
    devices.erase(handle);
    return result;
}

HPS GpiCreatePS(HAB, HDC handle, SIZEL* size, ULONG options) {
    const Locked locked;
    Space space;
    Drawing& drawing = space.drawing;
    drawing.options = options;
    if (size && !ReadGuest(size, drawing.page))
        return Fail(PMERR_INV_PS_SIZE);
    if ((options & PU_MASK) == 0 || drawing.page.cx < 0 || drawing.page.cy < 0)
        return Fail((options & PU_MASK) == 0 ? PMERR_INV_OR_INCOMPAT_OPTIONS : PMERR_INV_PS_SIZE);
    if (options & GPIA_ASSOC) {
        Device* device = FindDevice(handle);
        if (!device)
            return NULLHANDLE;
        if (device->space)
            return Fail(PMERR_DC_IS_ASSOCIATED);
        // A memory device has no window, so TargetOf goes on to the selected bitmap.
        space.window = device->window;
        drawing.device = handle;
    }
    const HPS handleOfSpace = NewHandle();
    // Stored once every check has passed, so a failed call leaves no space behind and no device
    // linked to one.
    spaces[handleOfSpace] = std::move(space);
    if (options & GPIA_ASSOC)
        devices[handle].space = handleOfSpace;
    return handleOfSpace;
}

BOOL GpiDestroyPS(HPS handle) {
    return WithSpace(handle, [&](Space& space) {
        // The device must forget the space first, or it would count as associated forever and
        // refuse another.
        if (Device* device = space.drawing.device ? FindDevice(space.drawing.device) : nullptr)
            device->space = NULLHANDLE;
        return BOOL(spaces.erase(handle));
    });
}

BOOL GpiAssociate(HPS handle, HDC deviceHandle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (!deviceHandle) {
            if (Device* old = space.drawing.device ? FindDevice(space.drawing.device) : nullptr)
                old->space = NULLHANDLE;
            space.drawing.device = NULLHANDLE;
            space.window.reset();
            return TRUE;
        }
        Device* device = FindDevice(deviceHandle);
        if (!device)
            return FALSE;
        // A space has to be released with a null device before it takes another; even naming its
        // present device again fails.
        if (space.drawing.device)
            return Fail(PMERR_PS_IS_ASSOCIATED);
        if (device->space)
            return Fail(PMERR_DC_IS_ASSOCIATED);
        device->space = handle;
        space.drawing.device = deviceHandle;
        space.window = device->window;
        return TRUE;
    });
}

HDC GpiQueryDevice(HPS handle) {
    const Locked locked;
    Space* space = FindSpace(handle);
    // WithSpace would give 0 for an unknown handle, which here means a space without a device.
    return space ? space->drawing.device : HDC(-1);
}

BOOL WinFillRect(HPS handle, const RECTL* rectangle, LONG color) {
    return WithSpace(handle, [&](Space& space) {
        RECTL area;
        return ReadGuest(rectangle, area) ? Fill(space, area, color)
                                          : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}
