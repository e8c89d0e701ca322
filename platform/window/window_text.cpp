// Text, borders and inversion drawn by the window system into a presentation space, in the
// desktop's typeface at its usual size.
#include <algorithm>
#include <cmath>

#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Each drawing entry copies its rectangle from the program, then works under WithSpace on the
// picture that TargetOf gives, returning zero when there is none. Clipped cuts areas to what may
// be painted before any pel is touched, since the loops check no bounds themselves. WinDrawText
// measures with WidthOf and paints with DrawString, which take the same glyphs and advances from
// the desktop, so layout and drawing agree.
constexpr LONG LongestText = 0x10000;
// Both are fractions of TextSize. If that were 20, a line would be 27 pels high with its baseline
// 6 above the bottom.
constexpr double Ascent = 1.05;
constexpr double Descent = 0.3;

const Transform Upright{TextSize, 0, 0, TextSize};

// The area must have been clipped to the picture already.
void FillArea(Picture& target, const RECTL& area, Pel color) {
    for (LONG y = area.yBottom; y < area.yTop && !IsEmpty(area); ++y)
        std::fill_n(RowOf(target, y) + area.xLeft, area.xRight - area.xLeft, color);
}

double WidthOf(const std::string& text) {
    double width = 0;
    for (const char character : text)
        width += OnDesktop()->Render(character, Upright, false).advance * TextSize;
    return width;
}

void DrawString(const Space& space, Picture& target, const std::string& text, POINTL pen, Pel ink) {
    // The pen keeps its fraction and is rounded for each glyph, so errors do not add up: advances
    // of 7.4 put glyphs at 0, 7, 15 and 22.
    double x = pen.x;
    for (const char character : text) {
        const Glyph glyph = OnDesktop()->Render(character, Upright, false);
        const LONG left = std::lround(x) + glyph.box.x;
        const LONG top = pen.y - glyph.box.y;
        const RECTL area =
            Clipped(space, target, {left, top - glyph.box.height, left + glyph.box.width, top});
        for (LONG y = area.yBottom; y < area.yTop; ++y) {
            Pel* row = RowOf(target, y);
            // Coverage is stored from the top row down, while y grows upward. For a glyph 10 high
            // with its top at 50, y 49 reads row 0 and y 40 reads row 9. Row and column count from
            // the unclipped glyph, so a glyph cut at an edge still shows the right part.
            const BYTE* coverage = glyph.coverage.data() + (top - 1 - y) * glyph.box.width;
            for (LONG column = area.xLeft; column < area.xRight; ++column)
                Blend(row[column], ink, coverage[column - left]);
        }
        x += glyph.advance * TextSize;
    }
}

} // namespace
} // namespace pm

using namespace pm;

// The text is one line, or with DT_WORDBREAK as much of it as fits whole words. Returns how many
// characters it drew.
LONG WinDrawText(HPS handle, LONG length, PCSZ text, RECTL* rectangle, LONG foreground,
                 LONG background, ULONG flags) {
    std::string characters;
    RECTL area;
    if (!ReadGuest(rectangle, area))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // A length of -1 means that the text ends at its zero byte; otherwise exactly `length`
    // characters are read, up to LongestText.
    if (length == -1 ? !ReadGuestString(text, characters)
                     : length < 0 || length > LongestText ||
                           !ReadGuest(characters.assign(length, '\0').data(), text, length))
        return Fail(PMERR_INVALID_STRING_PARM);
    return WithSpace(handle, [&](Space& space) -> LONG {
        const size_t end = characters.find_first_of("\r\n");
        std::string line = characters.substr(0, end);
        if (flags & DT_WORDBREAK) {
            // Drops the last word, with the space before it, until the rest fits. A single word
            // that is too wide stays whole, since there is nowhere to break it.
            while (WidthOf(line) > area.xRight - area.xLeft) {
                const size_t space = line.find_last_of(' ');
                if (space == std::string::npos || space == 0)
                    break;
                line.resize(space);
            }
        }
        // Mnemonic marks are left out of what is measured and drawn, but `line` keeps them for the
        // count returned: "~File" shows four characters and counts five.
        std::string shown;
        for (size_t index = 0; index < line.size(); ++index) {
            if (flags & DT_MNEMONIC && line[index] == '~')
                continue;
            shown += line[index];
        }
        const double width = WidthOf(shown);
        const LONG height = std::lround(TextSize * (Ascent + Descent));
        LONG x = area.xLeft;
        if (flags & DT_CENTER)
            x = (area.xLeft + area.xRight - LONG(width)) / 2;
        else if (flags & DT_RIGHT)
            x = area.xRight - LONG(width);
        // Without a vertical flag, the text sits at the top of the rectangle.
        LONG bottom = area.yTop - height;
        if (flags & DT_VCENTER)
            bottom = (area.yBottom + area.yTop - height) / 2;
        else if (flags & DT_BOTTOM)
            bottom = area.yBottom;
        const RECTL extent{x, bottom, x + LONG(std::ceil(width)), bottom + height};
        // Returns before a target is asked for, so measuring draws nothing and works without one.
        if (flags & DT_QUERYEXTENT) {
            if (!WriteGuest(rectangle, extent))
                return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
            return LONG(line.size());
        }
        Picture* target = TargetOf(space);
        if (!target)
            return 0;
        // True here means the space's own color, unlike the variable of the same name in
        // WinDrawBitmap, which means the colors given.
        const bool ownColors = flags & DT_TEXTATTRS;
        if (flags & DT_ERASERECT)
            FillArea(*target, Clipped(space, *target, area),
                     ColorOf(ownColors ? CLR_BACKGROUND : background));
        DrawString(space, *target, shown, {x, bottom + LONG(std::lround(TextSize * Descent))},
                   ColorOf(ownColors ? space.color : foreground));
        // A line break that ended the line counts as drawn, so that the program can go on after
        // it: "ab\ncd" returns 3. If words were dropped to fit, the line ends before the break and
        // nothing is added.
        return LONG(line.size() + (end == line.size() && end < characters.size() ? 1 : 0));
    });
}

BOOL WinInvertRect(HPS handle, const RECTL* rectangle) {
    RECTL area;
    if (!ReadGuest(rectangle, area))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithSpace(handle, [&](Space& space) {
        Picture* target = TargetOf(space);
        if (!target)
            return FALSE;
        area = Clipped(space, *target, area);
        for (LONG y = area.yBottom; y < area.yTop && !IsEmpty(area); ++y) {
            Pel* row = RowOf(*target, y);
            // Alpha stays as it is, and inverting the same area twice restores it: 200 becomes 55,
            // then 200 again.
            for (LONG x = area.xLeft; x < area.xRight; ++x)
                row[x] = {BYTE(255 - row[x].red), BYTE(255 - row[x].green), BYTE(255 - row[x].blue),
                          row[x].alpha};
        }
        return TRUE;
    });
}

BOOL WinDrawBorder(HPS handle, const RECTL* rectangle, LONG cx, LONG cy, LONG foreground,
                   LONG background, ULONG flags) {
    RECTL area;
    if (!ReadGuest(rectangle, area) || cx < 0 || cy < 0)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithSpace(handle, [&](Space& space) {
        Picture* target = TargetOf(space);
        if (!target)
            return FALSE;
        const Pel ink = ColorOf(foreground);
        // The four strips lie inside the rectangle and overlap at the corners, which does no harm
        // as they share one color. A width of zero makes its two strips empty.
        const RECTL sides[] = {{area.xLeft, area.yBottom, area.xRight, area.yBottom + cy},
                               {area.xLeft, area.yTop - cy, area.xRight, area.yTop},
                               {area.xLeft, area.yBottom, area.xLeft + cx, area.yTop},
                               {area.xRight - cx, area.yBottom, area.xRight, area.yTop}};
        if (flags & DB_INTERIOR)
            FillArea(
                *target,
                Clipped(space, *target,
                        {area.xLeft + cx, area.yBottom + cy, area.xRight - cx, area.yTop - cy}),
                ColorOf(background));
        // The border comes after the interior, so it stays on top wherever the two might meet.
        for (const RECTL& side : sides)
            FillArea(*target, Clipped(space, *target, side), ink);
        return TRUE;
    });
}
