// What a device context tells of its device, and the requests that only printers answer.
#include <algorithm>

#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

using namespace pm;

namespace {

constexpr LONG PelsPerMetre = 3780; // 96 to the inch
constexpr LONG CAPS_TECH_RASTER_DISPLAY = 2;
constexpr LONG CAPS_COLOR_TABLE_SUPPORT = 17;
constexpr LONG CAPS_MOUSE_BUTTONS = 18;
constexpr LONG CAPS_FOREGROUND_MIX_SUPPORT = 19;
constexpr LONG CAPS_BACKGROUND_MIX_SUPPORT = 20;
constexpr LONG CAPS_BITMAP_FORMATS = 23;
constexpr LONG CAPS_RASTER_CAPS = 24;
constexpr LONG CAPS_MARKER_HEIGHT = 25;
constexpr LONG CAPS_MARKER_WIDTH = 26;
constexpr LONG CAPS_PHYS_COLORS = 33;
constexpr LONG CAPS_COLOR_INDEX = 34;
constexpr LONG CAPS_GRAPHICS_CHAR_WIDTH = 35;
constexpr LONG CAPS_GRAPHICS_CHAR_HEIGHT = 36;
constexpr LONG CAPS_HORIZONTAL_FONT_RES = 37;
constexpr LONG CAPS_VERTICAL_FONT_RES = 38;
constexpr LONG CAPS_LINEWIDTH_THICK = 40;
constexpr LONG RasterCaps = 0x1 | 0x4 | 0x10 | 0x20; // blits, scaled blits, set pel, fonts
constexpr LONG AllMixes = 0x0F;
constexpr LONG CharWidth = 8;

std::vector<LONG> CapsOf(const Device& device) {
    const Box screen = OnDesktop()->Where(NULLHANDLE);
    std::vector<LONG> caps(CAPS_COUNT);
    caps[CAPS_FAMILY] = device.type;
    caps[1] = 2; // input and output
    caps[CAPS_TECHNOLOGY] = CAPS_TECH_RASTER_DISPLAY;
    caps[3] = 0x200;
    caps[CAPS_WIDTH] = screen.width;
    caps[CAPS_HEIGHT] = screen.height;
    caps[6] = screen.width / CharWidth;
    caps[7] = screen.height / TextSize;
    caps[CAPS_HORIZONTAL_RESOLUTION] = PelsPerMetre;
    caps[CAPS_VERTICAL_RESOLUTION] = PelsPerMetre;
    caps[10] = caps[12] = caps[CAPS_GRAPHICS_CHAR_WIDTH] = CharWidth;
    caps[11] = caps[13] = caps[CAPS_GRAPHICS_CHAR_HEIGHT] = TextSize + 3;
    caps[CAPS_COLORS] = 1 << 24;
    caps[CAPS_COLOR_PLANES] = 1;
    caps[CAPS_COLOR_BITCOUNT] = 24;
    caps[CAPS_COLOR_TABLE_SUPPORT] = 1;
    caps[CAPS_MOUSE_BUTTONS] = 3;
    caps[CAPS_FOREGROUND_MIX_SUPPORT] = AllMixes;
    caps[CAPS_BACKGROUND_MIX_SUPPORT] = AllMixes;
    caps[22] = 1;
    caps[CAPS_BITMAP_FORMATS] = 4;
    caps[CAPS_RASTER_CAPS] = RasterCaps;
    caps[CAPS_MARKER_HEIGHT] = caps[CAPS_MARKER_WIDTH] = 9;
    caps[CAPS_PHYS_COLORS] = 1 << 24;
    caps[CAPS_COLOR_INDEX] = 255;
    caps[CAPS_HORIZONTAL_FONT_RES] = caps[CAPS_VERTICAL_FONT_RES] = 96;
    caps[CAPS_LINEWIDTH_THICK] = 1;
    caps[CAPS_DEVICE_POLYSET_POINTS] = 0x10000;
    return caps;
}

} // namespace

BOOL DevQueryCaps(HDC handle, LONG start, LONG count, LONG* values) {
    const Locked locked;
    const Device* device = FindDevice(handle);
    if (!device)
        return FALSE;
    if (start < 0 || count < 0 || count > 0x10000)
        return Fail(PMERR_INV_LENGTH_OR_COUNT);
    const std::vector<LONG> caps = CapsOf(*device);
    // Past the capabilities that there are, the values are zeros.
    std::vector<LONG> result(count);
    for (LONG index = 0; index < count; ++index)
        if (start + index < LONG(caps.size()))
            result[index] = caps[start + index];
    return WriteGuest(values, result.data(), count * sizeof(LONG)) ||
           Fail(PMERR_INV_LENGTH_OR_COUNT);
}

// The screen and memory devices have no escapes: only a printer's driver answers them.
LONG DevEscape(HDC handle, LONG, LONG, const BYTE*, LONG*, BYTE*) {
    const Locked locked;
    return FindDevice(handle) ? DEVESC_NOTIMPLEMENTED : DEVESC_ERROR;
}

// There is no printer driver to show the settings of.
LONG DevPostDeviceModes(HAB, PVOID, PCSZ, PCSZ, PCSZ, ULONG) {
    const Locked locked;
    return Fail(PMERR_INV_DRIVER_NAME, DPDM_ERROR);
}

// Forms belong to printers, and none of these devices is one.
LONG DevQueryHardcopyCaps(HDC handle, LONG, LONG, PVOID) {
    const Locked locked;
    if (!FindDevice(handle))
        return DQHC_ERROR;
    return Fail(PMERR_INV_FOR_THIS_DC_TYPE, DQHC_ERROR);
}
