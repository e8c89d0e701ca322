// Colors of a space: its logical color table or RGB mode, the system colors, mixes and palettes.
#include <algorithm>
#include <map>

#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

constexpr LONG DefaultColorCount = 16;
// The limit holds for the entries of a color table and of a palette alike.
constexpr LONG LargestColorTable = 256;
// Besides being a color, this is the largest RGB value there is, and the mask that removes the
// flags of a palette entry.
constexpr ULONG White = 0xFFFFFF;
constexpr ULONG PaleGray = 0xDDE0E5;
constexpr ULONG DarkGray = 0x808080;

constexpr ULONG DarkBlue = 0x000080;
constexpr ULONG Black = 0;

// The system colors, from SYSCLR_SHADOWHILITEBGND (-50) up to SYSCLR_HELPHILITE (-10).
constexpr ULONG SystemColors[] = {
    DarkBlue, // shadow hilite background
    White,    // shadow hilite foreground
    DarkGray, // shadow text
    White,    // entry field
    DarkGray, // disabled menu text
    White,    // menu hilite
    DarkBlue, // menu hilite background
    PaleGray, // page background
    White,    // field background
    White,    // button light
    PaleGray, // button middle
    DarkGray, // button dark
    Black,    // button default
    DarkBlue, // title bottom
    DarkGray, // shadow
    Black,    // icon text
    PaleGray, // dialog background
    White,    // hilite foreground
    DarkBlue, // hilite background
    PaleGray, // inactive title text background
    DarkBlue, // active title text background
    DarkGray, // inactive title text
    White,    // active title text
    Black,    // output text
    Black,    // window static text
    PaleGray, // scroll bar
    PaleGray, // background
    DarkBlue, // active title
    PaleGray, // inactive title
    PaleGray, // menu
    White,    // window
    DarkGray, // window frame
    Black,    // menu text
    Black,    // window text
    White,    // title text
    PaleGray, // active border
    PaleGray, // inactive border
    PaleGray, // application workspace
    White,    // help background
    Black,    // help text
    DarkBlue, // help hilite
};
// From -50 to -10 there are 41 numbers, one for each element. The second assertion pins down one
// entry in the middle, which would catch a color added before it and another dropped after it.
static_assert(std::size(SystemColors) == SYSCLR_HELPHILITE - SYSCLR_SHADOWHILITEBGND + 1);
static_assert(SystemColors[SYSCLR_WINDOW - SYSCLR_SHADOWHILITEBGND] == White);

struct Palette {
    std::vector<ULONG> colors;
};
// All spaces share these, under the lock. A space keeps only the handle, so whoever looks up its
// palette must be ready to find it deleted.
std::map<HPAL, Palette> palettes;

// This takes the ColorOf with one argument, which needs no space, and not the one defined further
// down, which could lead back here.
ULONG DefaultRgb(LONG index) {
    const Pel pel = ColorOf(index);
    return RgbOfPel(pel);
}

bool IsMix(LONG mix) {
    return mix >= FM_DEFAULT && mix <= FM_ONE && mix != 3;
}

// Runs the body with the lock held for its whole length. The cast gives both branches the result
// type of the body, which the conditional operator needs.
template <class Body>
auto WithPalette(HPAL handle, Body body) {
    const Locked locked;
    const auto found = palettes.find(handle);
    return found == palettes.end() ? decltype(body(found->second))(Fail(PMERR_INV_COLOR_DATA))
                                   : body(found->second);
}

} // namespace

ULONG RgbOfPel(Pel pel) {
    // Red 0x12, green 0x34 and blue 0x56 give 0x123456. The fourth part of the pel is dropped.
    return ULONG(pel.red) << 16 | pel.green << 8 | pel.blue;
}

// Each cast keeps only the low 8 bits, so anything above the 24 bits of color has no effect. The
// pel is always opaque.
Pel PelOf(ULONG rgb) {
    return {BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb), 255};
}

// The first rule that fits decides: the default, the fixed colors, the system colors, a plain RGB
// value, the selected palette, the space's table, and last the built-in colors. The order matters,
// since a small number such as 5 could be an RGB value, a palette index or a table index.
std::optional<ULONG> RgbOf(const Space& space, LONG color, bool isBackground) {
    const Drawing& drawing = space.drawing;
    // By default text and lines are black, and the background is the reset color, which in RGB
    // mode is white.
    if (color == CLR_DEFAULT && drawing.rgbMode)
        return isBackground ? White : 0;
    // The default becomes an index and goes on through the lookups below, so a palette or table
    // that changes that index changes the default too.
    if (color == CLR_DEFAULT)
        color = isBackground ? CLR_BACKGROUND : CLR_NEUTRAL;
    // These come before palettes and tables, so no program can redefine them.
    switch (color) {
    case CLR_WHITE:
    case CLR_TRUE:
        return White;
    case CLR_BLACK:
    case CLR_FALSE:
        return 0;
    }
    // The system colors have negative numbers: -50 reads element 0 and -10 reads element 40. They
    // mean the same in both modes.
    if (color >= SYSCLR_SHADOWHILITEBGND && color <= SYSCLR_HELPHILITE)
        return SystemColors[color - SYSCLR_SHADOWHILITEBGND];
    if (drawing.rgbMode && color >= 0 && ULONG(color) <= White)
        return ULONG(color);
    // A palette goes before the color table. An index past its end, or a palette that has been
    // deleted, falls through to the table. The mask strips the flags that programs keep in the
    // high byte.
    if (const auto found = palettes.find(drawing.palette);
        drawing.palette && found != palettes.end())
        if (color >= 0 && color < LONG(found->second.colors.size()))
            return found->second.colors[color] & White;
    if (!drawing.rgbMode && color >= 0 && color < LONG(drawing.colors.size()))
        return drawing.colors[color];
    // An empty table stands for the built-in colors, and only indexes 0 to 15 have one.
    if (!drawing.rgbMode && drawing.colors.empty() && color >= 0 && color < DefaultColorCount)
        return DefaultRgb(color);
    // The error is set here, and callers that need another code set theirs after it.
    Fail(PMERR_INV_COLOR_ATTR);
    return std::nullopt;
}

LONG IndexOf(const Space& space, ULONG rgb) {
    if (space.drawing.rgbMode)
        return LONG(rgb);
    // The sum of the squared differences of red, green and blue: 0x000000 and 0x0000FF are 255 *
    // 255 = 65025 apart. The largest sum, 195075, fits a LONG easily.
    const auto distance = [rgb](ULONG other) {
        LONG sum = 0;
        for (const int shift : {0, 8, 16}) {
            const LONG difference = LONG(rgb >> shift & 0xFF) - LONG(other >> shift & 0xFF);
            sum += difference * difference;
        }
        return sum;
    };
    // The count must come from the same source that RgbOf will read: the palette if there is one,
    // then the table, then the built-in colors. Every index below it then gives a color, and the
    // results in the loop can be used without a test.
    const auto found = palettes.find(space.drawing.palette);
    const LONG count = space.drawing.palette && found != palettes.end()
                           ? LONG(found->second.colors.size())
                       : space.drawing.colors.empty() ? DefaultColorCount
                                                      : LONG(space.drawing.colors.size());
    LONG best = 0;
    // Only a smaller distance replaces the best, so of several equal colors the lowest index wins.
    for (LONG index = 1; index < count; ++index)
        if (distance(*RgbOf(space, index)) < distance(*RgbOf(space, best)))
            best = index;
    return best;
}

// Each primitive has a color of its own, with PRIM_LINE at element 0. A primitive below PRIM_LINE
// must not be passed.
LONG ColorFor(const Space& space, ULONG primitive) {
    return space.drawing.attributes.colors[primitive - PRIM_LINE];
}

LONG BackgroundOf(const Space& space, ULONG primitive) {
    const LONG color = space.drawing.attributes.backColors[primitive - PRIM_LINE];
    // The default is replaced here because ColorOf, which may be given the result, can't be told
    // that it is a background and would take the foreground's default.
    return color != CLR_DEFAULT ? color : space.drawing.rgbMode ? LONG(White) : CLR_BACKGROUND;
}

Pel ColorOf(const Space& space, LONG color) {
    // A color that can't be resolved is drawn as black.
    return PelOf(RgbOf(space, color).value_or(0));
}

} // namespace pm

using namespace pm;

namespace {

BOOL SetColorAttribute(HPS handle, LONG color, bool isBackground) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // The color is resolved only to check it, before anything is stored, so a refused color
        // leaves the attributes as they were. What is stored is the number given, and a later
        // change of table or palette changes what it looks like.
        if (!RgbOf(space, color, isBackground))
            return Fail(isBackground ? PMERR_INV_BACKGROUND_COL_ATTR : PMERR_INV_COLOR_ATTR);
        Attributes& attributes = space.drawing.attributes;
        if (isBackground) {
            attributes.backColor = color;
            // Setting the color of the space also sets that of every primitive, and overwrites any
            // that were set apart.
            std::ranges::fill(attributes.backColors, color);
        } else {
            space.color = attributes.color = color;
            std::ranges::fill(attributes.colors, color);
        }
        return TRUE;
    });
}

} // namespace

BOOL GpiSetColor(HPS handle, LONG color) {
    return SetColorAttribute(handle, color, false);
}

LONG GpiQueryColor(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    // The number comes back as it was set, so CLR_DEFAULT is returned as itself and not as the
    // color it leads to.
    return space ? space->drawing.attributes.color : CLR_ERROR;
}

BOOL GpiSetBackColor(HPS handle, LONG color) {
    return SetColorAttribute(handle, color, true);
}

LONG GpiQueryBackColor(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.attributes.backColor : CLR_ERROR;
}

BOOL GpiSetMix(HPS handle, LONG mix) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // The old mix stays in force when the new one is refused.
        if (!IsMix(mix))
            return Fail(PMERR_INV_MIX_ATTR);
        space.drawing.attributes.mix = mix;
        return TRUE;
    });
}

LONG GpiQueryMix(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.attributes.mix : -1;
}

BOOL GpiSetBackMix(HPS handle, LONG mix) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (!IsMix(mix))
            return Fail(PMERR_INV_BACKGROUND_MIX_ATTR);
        space.drawing.attributes.backMix = mix;
        return TRUE;
    });
}

LONG GpiQueryBackMix(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.attributes.backMix : -1;
}

// Checks everything it can and copies the program's table before it changes the space. After that
// a reset comes first, then the mode, then the entries one by one; a bad entry ends the call, and
// those put before it remain.
BOOL GpiCreateLogColorTable(HPS handle, ULONG options, LONG format, LONG start, LONG count,
                            const LONG* table) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        Drawing& drawing = space.drawing;
        if (options & ~(LCOL_RESET | 0x2 | LCOL_PURECOLOR))
            return Fail(PMERR_INV_COLOR_OPTIONS);
        if (format < LCOLF_DEFAULT || format > LCOLF_RGB)
            return Fail(PMERR_INV_COLOR_FORMAT);
        // The count is of values and not of entries. In the form with indexes each entry takes
        // two, so 256 entries need 512 values.
        if (count < 0 || count > 2 * LargestColorTable)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        std::vector<LONG> values(count);
        if (count && !ReadGuest(values.data(), table, count * sizeof(LONG)))
            return Fail(PMERR_INV_COLOR_DATA);
        // Clearing the table brings the built-in colors back, as RgbOf uses them whenever it is
        // empty.
        if (options & LCOL_RESET || format == LCOLF_DEFAULT) {
            drawing.rgbMode = false;
            drawing.colors.clear();
        }
        if (format == LCOLF_RGB) {
            drawing.rgbMode = true;
            drawing.colors.clear();
            return TRUE;
        }
        if (format == LCOLF_DEFAULT)
            return TRUE;
        drawing.rgbMode = false;
        // The table starts from the built-in colors, so entries that the program doesn't give keep
        // the color they had by default.
        if (drawing.colors.empty())
            for (LONG index = 0; index < DefaultColorCount; ++index)
                drawing.colors.push_back(DefaultRgb(index));
        const auto put = [&](LONG index, LONG rgb) {
            // The cast turns a negative color into a large number, so one comparison refuses it as
            // well as any color with bits above the 24.
            if (index < 0 || index >= LargestColorTable || ULONG(rgb) > White)
                return false;
            // The table grows to reach the index, and the gap is black: index 20 in a table of 16
            // makes it 21 long, with 16 to 19 set to 0.
            if (index >= LONG(drawing.colors.size()))
                drawing.colors.resize(index + 1, 0);
            drawing.colors[index] = rgb;
            return true;
        };
        if (format == LCOLF_CONSECRGB) {
            if (start < 0 || start + count > LargestColorTable)
                return Fail(PMERR_INV_COLOR_START_INDEX);
            for (LONG index = 0; index < count; ++index)
                if (!put(start + index, values[index]))
                    return Fail(PMERR_INV_COLOR_DATA);
            return TRUE;
        }
        // Here the values are pairs of an index and its color, so an odd count would leave an
        // index without one.
        if (count % 2)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        for (LONG index = 0; index < count; index += 2)
            if (!put(values[index], values[index + 1]))
                return Fail(PMERR_INV_COLOR_DATA);
        return TRUE;
    });
}

LONG GpiQueryRGBColor(HPS handle, ULONG, LONG color) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    if (!space)
        return GPI_ALTERROR;
    const std::optional<ULONG> rgb = RgbOf(*space, color);
    return rgb ? LONG(*rgb) : Fail(PMERR_INV_COLOR_INDEX, GPI_ALTERROR);
}

// The nearest color of the table, or the color itself in RGB mode.
LONG GpiQueryColorIndex(HPS handle, ULONG, LONG rgb) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    if (!space)
        return GPI_ALTERROR;
    // Negative values are refused here too, as the cast makes them larger than White.
    if (ULONG(rgb) > White)
        return Fail(PMERR_INV_RGBCOLOR, GPI_ALTERROR);
    return IndexOf(*space, rgb);
}

// A palette holds colors as 0x00RRGGBB with flags in the high byte.
HPAL GpiCreatePalette(HAB, ULONG, ULONG format, ULONG count, const ULONG* table) {
    const Locked locked;
    // A palette is taken only as consecutive colors, from index 0 on. They are stored with their
    // flags, which are removed when a color is read.
    if (format != LCOLF_CONSECRGB)
        return Fail(PMERR_INV_COLOR_FORMAT);
    if (count == 0 || count > LargestColorTable)
        return Fail(PMERR_INV_LENGTH_OR_COUNT);
    Palette palette{std::vector<ULONG>(count)};
    if (!ReadGuest(palette.colors.data(), table, count * sizeof(ULONG)))
        return Fail(PMERR_INV_COLOR_DATA);
    const HPAL handle = NewHandle();
    palettes[handle] = std::move(palette);
    return handle;
}

BOOL GpiDeletePalette(HPAL handle) {
    const Locked locked;
    // Spaces that have it selected keep the handle, and from now on RgbOf falls back to their
    // color table.
    if (!palettes.erase(handle))
        return Fail(PMERR_INV_COLOR_DATA);
    return TRUE;
}

// Selecting a palette makes its colors the space's color indexes.
HPAL GpiSelectPalette(HPS handle, HPAL palette) {
    const Locked locked;
    Space* space = FindSpace(handle);
    if (!space)
        return HPAL(PAL_ERROR);
    if (palette && !palettes.contains(palette))
        return Fail(PMERR_INV_COLOR_DATA, PAL_ERROR);
    // RGB mode has to end, because RgbOf would otherwise take every index for an RGB value before
    // it came to the palette.
    space->drawing.rgbMode = false;
    // The handle selected before is returned, so that the program can put it back; 0 selects none.
    return std::exchange(space->drawing.palette, palette);
}

LONG GpiAnimatePalette(HPAL handle, ULONG format, ULONG start, ULONG count, const ULONG* table) {
    return WithPalette(handle, [&](Palette& palette) -> LONG {
        if (format != LCOLF_CONSECRGB)
            return Fail(PMERR_INV_COLOR_FORMAT, PAL_ERROR);
        // Written as a subtraction because start + count could wrap round. With 16 colors and a
        // start of 10, a count of up to 6 passes.
        if (start >= palette.colors.size() || count > palette.colors.size() - start)
            return Fail(PMERR_INV_COLOR_START_INDEX, PAL_ERROR);
        // The colors are read into a vector of their own first, so a table that can't be read
        // leaves the palette unchanged.
        std::vector<ULONG> colors(count);
        if (!ReadGuest(colors.data(), table, count * sizeof(ULONG)))
            return Fail(PMERR_INV_COLOR_DATA, PAL_ERROR);
        // A space with the palette selected takes the new colors at once, as it reads them here.
        std::ranges::copy(colors, palette.colors.begin() + start);
        return LONG(count);
    });
}

// In RGB mode there is no table to read.
LONG GpiQueryLogColorTable(HPS handle, ULONG options, LONG start, LONG count, LONG* table) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    if (!space)
        return QLCT_ERROR;
    if (space->drawing.rgbMode)
        return QLCT_RGB;
    if (start < 0 || count < 0)
        return Fail(PMERR_INV_LENGTH_OR_COUNT, QLCT_ERROR);
    const bool withIndexes = options & LCOLOPT_INDEX;
    const LONG size =
        space->drawing.colors.empty() ? DefaultColorCount : LONG(space->drawing.colors.size());
    std::vector<LONG> values;
    // A start past the last entry isn't an error: nothing is written and 0 is returned.
    for (LONG index = start; index < size && LONG(values.size()) < count; ++index) {
        if (withIndexes) {
            // The count is of values, and a pair is never split: a count of 5 gives two pairs and
            // returns 4.
            if (LONG(values.size()) + 2 > count)
                break;
            values.push_back(index);
        }
        values.push_back(LONG(*RgbOf(*space, index)));
    }
    if (!WriteGuest(table, values.data(), values.size() * sizeof(LONG)))
        return Fail(PMERR_INV_LENGTH_OR_COUNT, QLCT_ERROR);
    return LONG(values.size());
}

// The format of the table, and its lowest and highest index.
BOOL GpiQueryColorData(HPS handle, LONG count, LONG* data) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        const Drawing& drawing = space.drawing;
        if (count < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        const LONG values[] = {drawing.rgbMode          ? LCOLF_RGB
                               : drawing.colors.empty() ? LCOLF_DEFAULT
                                                        : LCOLF_INDRGB,
                               0,
                               drawing.rgbMode          ? LONG(White)
                               : drawing.colors.empty() ? DefaultColorCount - 1
                                                        : LONG(drawing.colors.size()) - 1};
        // The program gets as many of the three values as it has room for, so a count of 1 gives
        // the format alone.
        const LONG given = std::min<LONG>(count, std::size(values));
        return WriteGuest(data, values, given * sizeof(LONG)) || Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

// The device shows every RGB color as it is.
LONG GpiQueryNearestColor(HPS handle, ULONG, LONG rgb) {
    const Locked locked;
    if (!FindSpace(handle))
        return GPI_ALTERROR;
    // A value with bits above the 24 of a color is refused; any other comes back unchanged.
    return ULONG(rgb) > White ? Fail(PMERR_INV_RGBCOLOR, GPI_ALTERROR) : rgb;
}
