/*
 * Compares each visible cell with what was last sent to the terminal and writes out only the
 * differences, with as few cursor moves and colour changes as it can. The colours pass through the
 * palette registers first and are then matched to the terminal's 16. The record of what is shown
 * is updated along with the text, so the caller must send all the text it gets, in order, or the
 * two drift apart.
 */
#include "platform/screen/drawing.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/screen/glyphs.h"

namespace {

// The colours of a VGA's 16 defaults as levels 0 to 3 of red, green and blue.
constexpr std::array<std::array<BYTE, 3>, 16> ColourLevels{{
    {0, 0, 0},
    {0, 0, 2},
    {0, 2, 0},
    {0, 2, 2},
    {2, 0, 0},
    {2, 0, 2},
    {2, 1, 0},
    {2, 2, 2},
    {1, 1, 1},
    {1, 1, 3},
    {1, 3, 1},
    {1, 3, 3},
    {3, 1, 1},
    {3, 1, 3},
    {3, 3, 1},
    {3, 3, 3},
}};

// A terminal numbers its colours red first, a VGA blue first.
constexpr BYTE TerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Attribute 0x1E with the default look has foreground 14, whose register 0x3E comes back as colour
// 14, and background 1, so the result is ESC[0;93;44m. The leading 0 ends the blinking of an
// earlier rendition. Without blinking, the top bit selects one of the eight upper background
// colours instead.
std::string Rendition(BYTE attribute, const Look& look) {
    const BYTE foreground = ColourOfRegister(look.palette[attribute & 0x0F]);
    const bool isBlinking = look.isBlinking && (attribute & 0x80);
    const BYTE background =
        ColourOfRegister(look.palette[(attribute >> 4) & (look.isBlinking ? 0x07 : 0x0F)]);
    const auto code = [](BYTE colour, int dark, int bright) {
        return (colour & 8 ? bright : dark) + TerminalColour[colour & 7];
    };
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[0;%d;%d%sm", code(foreground, 30, 90),
                  code(background, 40, 100), isBlinking ? ";5" : "");
    return text;
}

void MoveTo(std::string& out, USHORT row, USHORT column) {
    char text[sizeof "\x1b[65535;65535H"];
    // Terminals count rows and columns from 1.
    std::snprintf(text, sizeof text, "\x1b[%u;%uH", row + 1u, column + 1u);
    out += text;
}

ULONG Bits(Cell cell) {
    return ULONG(cell.attribute) << 8 | cell.character;
}

} // namespace

BYTE ColourOfRegister(USHORT value) {
    const auto level = [&](int primary, int secondary) {
        return (value >> primary & 1) * 2 + (value >> secondary & 1);
    };
    const int red = level(2, 5), green = level(1, 4), blue = level(0, 3);
    BYTE nearest = 0;
    int distance = std::numeric_limits<int>::max();
    for (BYTE colour = 0; colour < ColourLevels.size(); ++colour) {
        const auto& [r, g, b] = ColourLevels[colour];
        const int d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        // A tie keeps the lower number: 0x20 gives the levels 1, 0, 0, as near to black as to
        // colour 4, and becomes black.
        if (d < distance) {
            nearest = colour;
            distance = d;
        }
    }
    return nearest;
}

std::string DrawChanges(const Grid& grid, USHORT visibleRows, USHORT visibleColumns,
                        const Look& look, Cursor cursor, Shown& shown,
                        std::optional<Overlay> overlay) {
    if (shown.cells.size() != grid.Size() || shown.look != look) {
        shown.Forget(grid.Size());
        shown.look = look;
    }
    std::string out;
    int attribute = -1;
    const USHORT rows = std::min(grid.rows, visibleRows);
    const USHORT columns = std::min(grid.columns, visibleColumns);
    for (USHORT row = 0; row < rows; ++row) {
        int next = -1; // the column where the terminal's cursor is, on this row
        for (USHORT column = 0; column < columns; ++column) {
            // The overlaid cell is recorded as shown, so once the pointer has moved on, that place
            // differs from the grid and is drawn again.
            const bool isOverlaid = overlay && overlay->row == row && overlay->column == column;
            const Cell cell = isOverlaid ? overlay->cell : grid.At(row, column);
            ULONG& known = shown.cells[ULONG(row) * grid.columns + column];
            if (known == Bits(cell))
                continue;
            // Changes in columns 3, 4 and 9 need a move before 3 and 9 only. Each row starts with
            // a move, so nothing depends on how the terminal wraps its lines.
            if (next != column)
                MoveTo(out, row, column);
            if (cell.attribute != attribute) {
                attribute = cell.attribute;
                out += Rendition(cell.attribute, look);
            }
            out += GlyphOf(cell.character, look.codePage);
            known = Bits(cell);
            next = column + 1;
        }
    }
    if (attribute >= 0)
        out += "\x1b[0m";
    // Writing cells moves the terminal's cursor, so it is placed again after any output, even if
    // it is the same as before.
    if (out.empty() && shown.isCursorKnown && shown.cursor == cursor)
        return out;
    shown.cursor = cursor;
    shown.isCursorKnown = true;
    if (cursor.isVisible && cursor.row < rows && cursor.column < columns) {
        MoveTo(out, cursor.row, cursor.column);
        out += "\x1b[?25h";
    } else {
        out += "\x1b[?25l";
    }
    return out;
}
