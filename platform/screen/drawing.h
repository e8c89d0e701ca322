// Turns cells into the escape sequences of a terminal with 16 colours, sending only the cells that
// differ from what the terminal shows already.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen/cells.h"
#include "platform/system/code_page.h"

// How cells look: the palette registers that VioSetState sets, whether the top bit of an attribute
// makes the character blink or the background bright, and the code page of the characters.
struct Look {
    std::array<USHORT, 16> palette;
    bool isBlinking;
    unsigned codePage = SystemCodePage;

    bool operator==(const Look&) const = default;
};

// The registers of a VGA after a mode set: colour 6 is brown, not dark yellow.
inline constexpr Look DefaultLook{
    {0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F}, true};

struct Cursor {
    USHORT row;
    USHORT column;
    bool isVisible;

    bool operator==(const Cursor&) const = default;
};

// What the terminal shows, as far as it is known.
struct Shown {
    static constexpr ULONG Unknown = 0xFFFFFFFF;

    std::vector<ULONG> cells; // a Cell's bits, or Unknown
    Look look = DefaultLook;
    Cursor cursor{};
    bool isCursorKnown = false;

    void Forget(ULONG size) {
        cells.assign(size, Unknown);
        isCursorKnown = false;
    }
};

// The colour, 0 to 15, that a palette register's six bits (rgbRGB) come nearest.
BYTE ColourOfRegister(USHORT value);

// A cell that shows other than the grid holds it, as the one under the mouse pointer does.
struct Overlay {
    USHORT row;
    USHORT column;
    Cell cell;
};

// The text to send to bring the terminal from `shown` to `grid`, the cursor last. Only the first
// `visibleRows` and `visibleColumns` are drawn. `shown` then describes the terminal again.
std::string DrawChanges(const Grid& grid, USHORT visibleRows, USHORT visibleColumns,
                        const Look& look, Cursor cursor, Shown& shown,
                        std::optional<Overlay> overlay = {});
