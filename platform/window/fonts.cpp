// Text in a presentation space. Every font is the desktop's one typeface: the default font at its
// usual size, and a logical font as an outline that follows the character box, angle and shear.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/guest_memory.h"
#include "platform/system/code_page.h"
#include "platform/window/metafiles.h"
#include "platform/window/spaces.h"

using namespace pm;

namespace {

// Every id up to this fits the single byte in which GpiSetCharSet records it.
constexpr LONG HighestFontId = 254;
// Bounds the copy that TextOf makes of a program's string, and with it the table of increments.
constexpr LONG LongestText = 512;

// Parts of the em.
constexpr double Ascent = 1.05;
// Stored as a positive number though it lies below the baseline, so callers negate it. An em of 20
// has a cell from 6 below to 21 above, 27 in all.
constexpr double Descent = 0.3;

// Scales the em by the character box, slants it by the shear, then turns it by the angle. A box of
// 20 by 10 with the angle (0, 1) gives {0, -10, 20, 0}: the baseline runs 20 up, and the top of
// the em points 10 to the left.
Transform StyleTransform(const TextStyle& style) {
    // Only the direction of the vector matters, not its length, and (0, 0) comes out as level
    // text.
    const double angle = std::atan2(style.angle.y, style.angle.x);
    const double width = double(style.box.cx) / FixedOne;
    const double height = double(style.box.cy) / FixedOne;
    // The shear is a slope: (1, 2) at a height of 10 moves the top of the em 5 to the right. A
    // zero y would divide by zero, and stands for upright text.
    const double slant = style.shear.y ? height * style.shear.x / style.shear.y : 0;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {width * cosine, slant * cosine - height * sine, width * sine,
            slant * sine + height * cosine};
}

// In character mode 3 the box, angle and shear are in world coordinates, and the whole text goes
// through the transforms, even in the default font, which then takes the shape of an outline
// font; else only its start does, and the default font keeps its size.
Transform TransformOf(const Space& space) {
    const bool isModeThree = space.drawing.attributes.charMode == CM_MODE3;
    if (space.text.font == LCID_DEFAULT && !isModeThree)
        return {TextSize, 0, 0, TextSize};
    const Transform style = StyleTransform(space.text);
    if (!isModeThree)
        return style;
    // Only the linear part is used, as DrawText puts the start of the text through ToDevice
    // itself. A matrix that doubles x turns a style of 20 by 10 into 40 by 10.
    const Matrix m = WorldToDevice(space);
    // The style takes ems to world units as columns [xx xy; yx yy]; the matrix takes rows.
    return {m.m11 * style.xx + m.m21 * style.yx, m.m11 * style.xy + m.m21 * style.yy,
            m.m12 * style.xx + m.m22 * style.yx, m.m12 * style.xy + m.m22 * style.yy};
}

// From ems to pels.
POINTL Apply(const Transform& transform, double x, double y) {
    // The result is an offset from the pen with y upwards, since the transform has no translation.
    return {std::lround(transform.xx * x + transform.xy * y),
            std::lround(transform.yx * x + transform.yy * y)};
}

// Renders a character on first use and keeps it for as long as the transform stays the same.
// Finish with the reference before anything clears the glyphs, such as a change of style.
const Glyph& GlyphOf(Space& space, char character) {
    const Transform transform = TransformOf(space);
    const Transform& cached = space.glyphTransform;
    // The cache holds one transform's glyphs, keyed by character alone, so the old ones must go
    // when any of the four parts differs. A change of box, mode or world transform is thus noticed
    // here.
    if (cached.xx != transform.xx || cached.xy != transform.xy || cached.yx != transform.yx ||
        cached.yy != transform.yy) {
        space.glyphs.clear();
        space.glyphTransform = transform;
    }
    const auto [entry, isNew] = space.glyphs.try_emplace(character);
    if (isNew) {
        // The default font has no entry in fonts, so it is tested first, or at would throw.
        // Another current font does have one: GpiSetCharSet demands it and GpiDeleteSetId will not
        // remove it.
        const bool hollow = space.text.font != LCID_DEFAULT &&
                            space.fonts.at(space.text.font).fsSelection & FATTR_SEL_OUTLINE;
        // Code page 437 shows the character 0 as a blank.
        entry->second = OnDesktop()->Render(character ? character : ' ', transform, hollow);
    }
    return entry->second;
}

// Text keeps its smooth edges with the overpainting mix; another mix takes the glyph's shape.
void DrawGlyph(Canvas& canvas, const Glyph& glyph, POINTL pen) {
    Space& space = canvas.space;
    const LONG left = pen.x + glyph.box.x;
    // The glyph's box counts y downwards from the baseline, the target upwards. With the pen at
    // 100, a box y of -12 and a height of 15, the glyph covers rows 97 to 111, and top is 112.
    const LONG top = pen.y - glyph.box.y;
    const RECTL area =
        Clipped(space, canvas.target, {left, top - glyph.box.height, left + glyph.box.width, top});
    const Pel ink = ColorOf(space, ColorFor(space, PRIM_CHAR));
    const LONG mix = space.drawing.attributes.mix;
    for (LONG y = area.yBottom; y < area.yTop; ++y) {
        Pel* row = RowOf(canvas.target, y);
        // Coverage is stored from the top row down, so y of top - 1 reads row 0, and each step up
        // in y goes one row back.
        const BYTE* coverage = glyph.coverage.data() + (top - 1 - y) * glyph.box.width;
        for (LONG x = area.xLeft; x < area.xRight; ++x) {
            const BYTE amount = coverage[x - left];
            if (!amount || !IsVisible(canvas, x, y))
                continue;
            // Boundaries gather even while display is off, so this must come before the test for
            // it.
            NoteBoundary(space, x, y);
            if (!space.drawing.display)
                continue;
            if (mix == FM_DEFAULT || mix == FM_OVERPAINT)
                Blend(row[x], ink, amount);
            else if (amount >= 128)
                Mix(row[x], ink, mix);
        }
    }
}

// A back mix other than leave-alone fills the character's cell, from the descent to the ascent and
// across its advance, so that new text hides the old where programs rewrite a line in place.
void PaintCell(Canvas& canvas, const Transform& transform, double advance, POINTL pen) {
    Space& space = canvas.space;
    const LONG backMix = space.drawing.attributes.backMix;
    if (backMix == BM_DEFAULT || backMix == BM_LEAVEALONE)
        return;
    // Zero when the box has no width or no height. Such a cell has no area, and the division
    // further down would fail.
    const double determinant = transform.xx * transform.yy - transform.xy * transform.yx;
    if (determinant == 0)
        return;
    const POINTL corners[] = {Apply(transform, 0, -Descent), Apply(transform, advance, -Descent),
                              Apply(transform, 0, Ascent), Apply(transform, advance, Ascent)};
    // The pen lies on the left edge of the cell, between descent and ascent, so starting from it
    // does not widen the box beyond the corners.
    RECTL box{pen.x, pen.y, pen.x, pen.y};
    for (const POINTL& corner : corners) {
        box.xLeft = std::min(box.xLeft, pen.x + corner.x);
        box.yBottom = std::min(box.yBottom, pen.y + corner.y);
        box.xRight = std::max(box.xRight, pen.x + corner.x);
        box.yTop = std::max(box.yTop, pen.y + corner.y);
    }
    const RECTL area = Clipped(space, canvas.target, box);
    const Pel back = ColorOf(space, BackgroundOf(space, PRIM_CHAR));
    for (LONG y = area.yBottom; y < area.yTop; ++y) {
        Pel* row = RowOf(canvas.target, y);
        for (LONG x = area.xLeft; x < area.xRight; ++x) {
            // The pel's centre, back in ems, lies in the cell, which a shear or angle slants.
            const double dx = x + 0.5 - pen.x;
            const double dy = y + 0.5 - pen.y;
            // This and the next line apply the inverse of the transform. With {20, 0, 0, 20} the
            // determinant is 400, and a centre 10 right of and 4 below the pen gives along 0.5 and
            // up -0.2, which is above -Descent and so inside.
            const double along = (transform.yy * dx - transform.xy * dy) / determinant;
            const double up = (transform.xx * dy - transform.yx * dx) / determinant;
            // The far edges are left out, so that a centre exactly on the edge between two cells
            // belongs to one of them.
            if (along < 0 || along >= advance || up < -Descent || up >= Ascent ||
                !IsVisible(canvas, x, y))
                continue;
            NoteBoundary(space, x, y);
            if (space.drawing.display)
                Mix(row[x], back, backMix);
        }
    }
}

// Draws from the current position, which moves to the end of the text.
LONG DrawText(Space& space, std::string_view text, const LONG* increments) {
    // Without a canvas the call fails before anything is drawn or the position moves.
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas)
        return GPI_ERROR;
    const Transform transform = TransformOf(space);
    // The start stays unrounded, and each pen is worked out from it and the running sum, so that
    // rounding errors do not build up along a long string.
    const Point start = ToDevice(space, space.drawing.position);
    // Each character moves the pen by its advance along the baseline, either way, or by the height
    // of a line up or down the page, in ems.
    const LONG direction = space.drawing.attributes.charDirection;
    const double lineHeight = Ascent + Descent;
    // Only one of these two sums moves in a call: along when the glyphs' own advances are used,
    // pels when there are increments.
    double along = 0; // in ems, the way of the direction
    double pels = 0;  // along the baseline, where the program gave the increments
    // The default direction falls through to left to right. The distances are signed here, so
    // along itself only grows.
    const auto penAt = [&](double distance) {
        switch (direction) {
        case CHDIRN_RIGHTLEFT:
            return Apply(transform, -distance, 0);
        case CHDIRN_TOPBOTTOM:
            return Apply(transform, 0, -distance);
        case CHDIRN_BOTTOMTOP:
            return Apply(transform, 0, distance);
        default:
            return Apply(transform, distance, 0);
        }
    };
    for (size_t index = 0; index < text.size(); ++index) {
        const Glyph& glyph = GlyphOf(space, text[index]);
        const bool isVertical = direction == CHDIRN_TOPBOTTOM || direction == CHDIRN_BOTTOMTOP;
        // The line height applies to upward and downward text whatever the character's width.
        const double step = isVertical ? lineHeight : glyph.advance;
        // Going right to left, a character lies to the left of the pen.
        const POINTL offset = penAt(direction == CHDIRN_RIGHTLEFT ? along + step : along);
        // Right to left at 20 pels to the em, a first character with an advance of 0.5 is drawn at
        // -10, which is also where the pen stands after it.
        const POINTL pen{std::lround(start.x + offset.x + pels), std::lround(start.y + offset.y)};
        // The background goes first, or it would cover the character it belongs to.
        PaintCell(*canvas, transform, glyph.advance, pen);
        DrawGlyph(*canvas, glyph, pen);
        // Increments replace the advances altogether: two of 12 leave pels at 24, or at -24 from
        // right to left.
        if (increments)
            pels += direction == CHDIRN_RIGHTLEFT ? -increments[index] : increments[index];
        else
            along += step;
    }
    const POINTL end = penAt(along);
    const Point device{start.x + end.x + pels, start.y + end.y};
    // The position is kept in world coordinates, so the end is taken back through the inverse. If
    // the matrix has none, the position stays at the start of the text.
    if (const std::optional<Matrix> back = Inverse(WorldToDevice(space)))
        space.drawing.position = Rounded(Apply(*back, device));
    return GPI_OK;
}

std::optional<std::string> TextOf(const CHAR* text, LONG length) {
    // The length is clamped before the string is made, as the check comes only after it; a
    // negative or enormous one would otherwise ask for a huge string.
    std::string read(std::clamp(length, LONG(0), LongestText), '\0');
    if (length < 0 || length > LongestText || !ReadGuest(read.data(), text, length))
        return std::nullopt;
    return read;
}

// One body serves box, angle and shear, the member pointer saying which. The value is read into a
// copy first, so a failed read leaves the style as it was.
template <class T>
BOOL SetStyle(HPS handle, T TextStyle::*field, const T* value) {
    return WithSpace(handle, [&](Space& space) {
        T copy;
        if (!ReadGuest(value, copy))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        space.text.*field = copy;
        space.glyphs.clear();
        return TRUE;
    });
}

} // namespace

LONG GpiCreateLogFont(HPS handle, PCVOID, LONG id, const FATTRS* attributes) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        FATTRS copy;
        // LCID_DEFAULT is refused, which keeps the default font out of fonts, as GlyphOf expects.
        if (id <= LCID_DEFAULT || id > HighestFontId || !ReadGuest(attributes, copy))
            return Fail(PMERR_INV_SETID);
        // Replacing the current font would leave glyphs of the old one in the cache. Any other id
        // that exists is simply overwritten.
        if (id == space.text.font)
            return Fail(PMERR_SETID_IN_USE);
        space.fonts[id] = copy;
        return FONT_MATCH;
    });
}

BOOL GpiDeleteSetId(HPS handle, LONG id) {
    return WithSpace(handle, [&](Space& space) {
        if (!space.fonts.contains(id))
            return Fail(PMERR_INV_SETID);
        // The id is known to exist, so erase returns 1, which serves as TRUE.
        return id == space.text.font ? Fail(PMERR_SETID_IN_USE) : space.fonts.erase(id);
    });
}

BOOL GpiSetCharSet(HPS handle, LONG id) {
    return WithSpace(handle, [&](Space& space) {
        // The default font is valid though it has no entry.
        if (id != LCID_DEFAULT && !space.fonts.contains(id))
            return Fail(PMERR_INV_SETID);
        space.text.font = id;
        // Two logical fonts can share a transform and differ only in being hollow, which the
        // comparison in GlyphOf would miss.
        space.glyphs.clear();
        Record(space, 0x38, {char(id)});
        return TRUE;
    });
}

BOOL GpiSetCharAngle(HPS handle, const GRADIENTL* angle) {
    // Nothing is recorded unless the style was set. The recording takes the stored value, so the
    // program's memory is read just once.
    return SetStyle(handle, &TextStyle::angle, angle) &&
           RecordTo(handle, 0x34, [](const Space& space) {
               return LongsData({space.text.angle.x, space.text.angle.y});
           });
}

BOOL GpiSetCharBox(HPS handle, const SIZEF* box) {
    return SetStyle(handle, &TextStyle::box, box) && RecordTo(handle, 0x33, [](const Space& space) {
               // The order takes whole units, so the fraction of the box is dropped: 12.5 is
               // recorded as 12.
               return LongsData({space.text.box.cx / FixedOne, space.text.box.cy / FixedOne});
           });
}

BOOL GpiSetCharShear(HPS handle, const POINTL* shear) {
    return SetStyle(handle, &TextStyle::shear, shear) &&
           RecordTo(handle, 0x35,
                    [](const Space& space) { return PointsData({space.text.shear}); });
}

namespace {

bool FillMetrics(Space& space, FONTMETRICS& metrics) {
    {
        const bool isDefault = space.text.font == LCID_DEFAULT;
        metrics = {};
        std::strcpy(metrics.szFamilyname, FontName);
        std::strcpy(metrics.szFacename, FontName);
        metrics.usCodePage = SystemCodePage;
        // For a logical font the sizes come from the character box in world units, without the
        // world transform. A height of 20 gives an ascender of 21, a descender of 6, a line of 27
        // and an internal leading of 7.
        metrics.lEmHeight = isDefault ? TextSize : space.text.box.cy / FixedOne;
        metrics.lEmInc = isDefault ? TextSize : space.text.box.cx / FixedOne;
        // The advance of x stands for the average, so this may render a glyph and fill the cache.
        metrics.lAveCharWidth = std::lround(metrics.lEmInc * GlyphOf(space, 'x').advance);
        metrics.lMaxAscender = std::lround(metrics.lEmHeight * Ascent);
        metrics.lMaxDescender = std::lround(metrics.lEmHeight * Descent);
        metrics.lMaxBaselineExt = metrics.lMaxAscender + metrics.lMaxDescender;
        metrics.sXDeviceRes = metrics.sYDeviceRes = 96;
        metrics.sFirstChar = 1;
        // This and the next two count from sFirstChar, which is 1: 254 means character 255, and
        // the space, 32, is given as 31.
        metrics.sLastChar = 254;
        metrics.sDefaultChar = '.' - 1;
        metrics.sBreakChar = ' ' - 1;
        // In tenths of a point: an em of 16 pels gives 120, which is 12 points.
        metrics.sNominalPointSize = metrics.sMinimumPointSize = metrics.sMaximumPointSize =
            SHORT(metrics.lEmHeight * 720 / 96);
        metrics.usWeightClass = metrics.usWidthClass = 5;
        metrics.fsDefn = 1; // an outline font
        metrics.lMaxCharInc = metrics.lEmInc;
        metrics.lLowerCaseAscent = metrics.lXHeight = metrics.lEmHeight / 2;
        metrics.lLowerCaseDescent = metrics.lMaxDescender;
        metrics.lInternalLeading = metrics.lMaxBaselineExt - metrics.lEmHeight;
        metrics.lUnderscoreSize = metrics.lStrikeoutSize = 1;
        metrics.lUnderscorePosition = 2;
        metrics.lStrikeoutPosition = metrics.lEmHeight / 3;
        return true;
    }
}

} // namespace

BOOL GpiQueryFontMetrics(HPS handle, LONG size, FONTMETRICS* result) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        FONTMETRICS metrics{};
        // A program may ask for only the first part of the structure, and a size beyond its end is
        // cut to what there is.
        if (size < 0 || !FillMetrics(space, metrics) ||
            !WriteGuest(result, &metrics, std::min<ULONG>(size, sizeof metrics)))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        return TRUE;
    });
}

BOOL GpiQueryTextBox(HPS handle, LONG length, const CHAR* text, LONG count, POINTL* points) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // No more than the points worked out below may be copied, so a larger count is cut; a
        // negative one fails.
        count = std::min(count, TXTBOX_COUNT);
        const std::optional<std::string> read = TextOf(text, length);
        if (!read || count < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        double width = 0;
        // The sum is in ems, and becomes units only through the transform, so a slanted or turned
        // text gets slanted or turned corners.
        for (const char character : *read)
            width += GlyphOf(space, character).advance;
        // The box is in world coordinates, which in character mode 3 are those of the char box.
        const Transform transform = space.drawing.attributes.charMode == CM_MODE3
                                        ? StyleTransform(space.text)
                                        : TransformOf(space);
        // Top left, bottom left, top right, bottom right, then where the next text would start,
        // all relative to the start of this one. An em of 20 and a width of 2.5 give (0, 21), (0,
        // -6), (50, 21), (50, -6) and (50, 0).
        const POINTL corners[TXTBOX_COUNT] = {
            Apply(transform, 0, Ascent), Apply(transform, 0, -Descent),
            Apply(transform, width, Ascent), Apply(transform, width, -Descent),
            Apply(transform, width, 0)};
        return WriteGuest(points, corners, count * sizeof(POINTL)) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

LONG GpiCharStringAt(HPS handle, const POINTL* start, LONG length, const CHAR* text) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        const std::optional<std::string> read = TextOf(text, length);
        POINTL at;
        if (!read || !ReadGuest(start, at))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // The position changes only after both reads have succeeded, as DrawText starts from it.
        space.drawing.position = at;
        RecordText(space, true, text, length);
        return DrawText(space, *read, nullptr);
    });
}

LONG GpiCharString(HPS handle, LONG length, const CHAR* text) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        const std::optional<std::string> read = TextOf(text, length);
        if (!read)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // The false says that the string brings no start of its own, unlike in GpiCharStringAt,
        // and goes on from the current position.
        RecordText(space, false, text, length);
        return DrawText(space, *read, nullptr);
    });
}

// The rectangle, in world coordinates, may be filled with the background color first and may
// clip the text.
LONG GpiCharStringPosAt(HPS handle, const POINTL* start, const RECTL* rectangle, ULONG options,
                        LONG length, const CHAR* text, const LONG* increments) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        const std::optional<std::string> read = TextOf(text, length);
        if (!read)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        if (options & ~(CHS_OPAQUE | CHS_VECTOR | CHS_CLIP | 0x04 | 0x08 | 0x20 | 0x40))
            return Fail(PMERR_INV_CHAR_POS_OPTIONS);
        // A null start means the current position, which GpiCharStringPos relies on.
        POINTL at = space.drawing.position;
        if (start && !ReadGuest(start, at))
            return Fail(PMERR_INV_COORDINATE);
        // Only a plain string has an order known to hold it.
        if (options == 0)
            RecordText(space, start != nullptr, text, length);
        std::vector<LONG> steps;
        if (options & CHS_VECTOR) {
            // TextOf has already held the length to between 0 and 512, so it can size the table.
            steps.resize(length);
            if (!ReadGuest(steps.data(), increments, length * sizeof(LONG)))
                return Fail(PMERR_INV_LENGTH_OR_COUNT);
        }
        // The clip is put back after drawing. Each early return from here on comes before it is
        // changed; keep it so, or the space stays clipped.
        const std::optional<RECTL> saved = space.clip;
        if (options & (CHS_OPAQUE | CHS_CLIP)) {
            RECTL box;
            if (!ReadGuest(rectangle, box))
                return Fail(PMERR_INV_RECT);
            const Point a = ToDevice(space, {box.xLeft, box.yBottom});
            const Point b = ToDevice(space, {box.xRight, box.yTop});
            // A transform can mirror or turn the rectangle, and a program can swap its corners, so
            // the lower and higher values are sorted out again after the conversion.
            const RECTL device{std::lround(std::min(a.x, b.x)), std::lround(std::min(a.y, b.y)),
                               std::lround(std::max(a.x, b.x)), std::lround(std::max(a.y, b.y))};
            if (options & CHS_OPAQUE) {
                std::optional<Canvas> canvas = CanvasOf(space);
                if (!canvas)
                    return GPI_ERROR;
                Mask mask = NewMask(*canvas);
                for (LONG y = device.yBottom; y < device.yTop; ++y)
                    for (LONG x = device.xLeft; x < device.xRight; ++x)
                        mask.Mark(x, y);
                // The fill must hide what lies beneath whatever the current mix is, so
                // overpainting is set for it alone and all the attributes are put back.
                const Attributes attributes = space.drawing.attributes;
                space.drawing.attributes.mix = FM_OVERPAINT;
                PaintMask(*canvas, mask, BackgroundOf(space, PRIM_CHAR), false);
                space.drawing.attributes = attributes;
            }
            if (options & CHS_CLIP) {
                // The new clip only narrows the old one: 0 to 50 with 30 to 80 leaves 30 to 50.
                // With no old clip, the rectangle stands by itself.
                const RECTL old = saved.value_or(device);
                space.clip =
                    RECTL{std::max(old.xLeft, device.xLeft), std::max(old.yBottom, device.yBottom),
                          std::min(old.xRight, device.xRight), std::min(old.yTop, device.yTop)};
            }
        }
        // Set only now, so that a rectangle or increments that cannot be read leave the position
        // alone.
        space.drawing.position = at;
        const LONG result = DrawText(space, *read, steps.empty() ? nullptr : steps.data());
        space.clip = saved;
        return result;
    });
}

LONG GpiCharStringPos(HPS handle, const RECTL* rectangle, ULONG options, LONG length,
                      const CHAR* text, const LONG* increments) {
    return GpiCharStringPosAt(handle, nullptr, rectangle, options, length, text, increments);
}

BOOL GpiQueryCharBox(HPS handle, SIZEF* box) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // The bool of a successful write becomes TRUE; otherwise the value is that of Fail.
        return WriteGuest(box, space.text.box) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

BOOL GpiQueryCharAngle(HPS handle, GRADIENTL* angle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        return WriteGuest(angle, space.text.angle) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

LONG GpiQueryCharSet(HPS handle) {
    // The plain queries take the lock themselves, since they look the space up without WithSpace.
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->text.font : GPI_ERROR;
}

BOOL GpiSetCharMode(HPS handle, LONG mode) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (mode < CM_DEFAULT || mode > CM_MODE3)
            return Fail(PMERR_INV_CHAR_MODE_ATTR);
        // The glyphs need no clearing here, as GlyphOf compares the transform, which is all that
        // the mode can change in them.
        space.drawing.attributes.charMode = mode;
        Record(space, 0x39, {char(mode)});
        return TRUE;
    });
}

LONG GpiQueryCharMode(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    // Zero is a valid mode, CM_DEFAULT, so an unknown handle gives -1.
    return space ? space->drawing.attributes.charMode : -1;
}

BOOL GpiSetCharDirection(HPS handle, LONG direction) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (direction < CHDIRN_DEFAULT || direction > CHDIRN_BOTTOMTOP)
            return Fail(PMERR_INV_CHAR_DIRECTION_ATTR);
        // The direction moves the pen but leaves the shapes alone, so the rendered glyphs stay
        // good.
        space.drawing.attributes.charDirection = direction;
        Record(space, 0x3A, {char(direction)});
        return TRUE;
    });
}

LONG GpiQueryCharDirection(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.attributes.charDirection : -1;
}

// The one typeface serves under its own name, and under no other. The answer is how many fonts
// did not fit.
LONG GpiQueryFonts(HPS handle, ULONG options, PCSZ face, LONG* count, LONG size,
                   FONTMETRICS* metrics) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        std::string name;
        LONG wanted;
        // Zero is a proper answer here, meaning that all fonts fitted, so failures return
        // GPI_ALTERROR instead.
        if (!(options & (QF_PUBLIC | QF_PRIVATE)))
            return Fail(PMERR_INV_OR_INCOMPAT_OPTIONS, GPI_ALTERROR);
        if ((face && !ReadGuestString(face, name, FACESIZE)) || !ReadGuest(count, wanted) ||
            wanted < 0 || size < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        const bool matches = !face || name.empty() || name == FontName;
        // The typeface counts as public, so asking for private fonts alone finds none.
        const LONG available = options & QF_PUBLIC && matches ? 1 : 0;
        // With a count of 0 no metrics are written and the answer is 1, which is how a program
        // learns how much room it needs.
        const LONG given = std::min(wanted, available);
        if (given) {
            // The metrics are those of the default font, so the style is reset while they are
            // filled in. The glyph rendered meanwhile must then go, or a hollow font of the same
            // transform could show it solid.
            const TextStyle saved = space.text;
            space.text = {};
            FONTMETRICS metric{};
            const bool filled = FillMetrics(space, metric);
            space.text = saved;
            space.glyphs.clear();
            if (!filled || !WriteGuest(metrics, &metric, std::min<ULONG>(size, sizeof metric)))
                return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        }
        if (!WriteGuest(count, given))
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        return available - given;
    });
}

BOOL GpiQueryWidthTable(HPS handle, LONG first, LONG count, LONG* widths) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // The codes asked for must lie within 0 to 255; a count of 0 passes and gives an empty
        // table.
        if (first < 0 || count < 0 || first + count > 256)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        const Transform transform = TransformOf(space);
        std::vector<LONG> result;
        for (LONG code = first; code < first + count; ++code) {
            const POINTL advance = Apply(transform, GlyphOf(space, char(code)).advance, 0);
            // The length of the advance, whichever way the text runs: an advance of (3, 4) is 5
            // wide.
            result.push_back(std::lround(std::hypot(advance.x, advance.y)));
        }
        return WriteGuest(widths, result.data(), count * sizeof(LONG)) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

LONG GpiQueryNumberSetIds(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    // Logical fonts only, as the default one is not kept in fonts. GpiQuerySetIds lists the same
    // set.
    return space ? LONG(space->fonts.size()) : GPI_ALTERROR;
}

BOOL GpiQuerySetIds(HPS handle, LONG count, LONG* types, CHAR (*names)[8], LONG* ids) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        constexpr LONG LCIDT_FONT = 6;
        if (count < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        LONG index = 0;
        for (const auto& [id, attributes] : space.fonts) {
            // The arrays hold count entries, so further fonts are left out. With fewer fonts, the
            // remaining entries are not touched.
            if (index == count)
                break;
            CHAR name[8] = {};
            // Just the first eight bytes of the face fit, so a longer name is cut and has no null
            // at its end.
            std::memcpy(name, attributes.szFacename, sizeof name);
            if (!WriteGuest(types + index, LCIDT_FONT) || !WriteGuest(ids + index, id) ||
                !WriteGuest(names[index], name, sizeof name))
                return Fail(PMERR_INV_LENGTH_OR_COUNT);
            ++index;
        }
        return TRUE;
    });
}

// The box of the default font, in world coordinates, which here are pels until transformed.
BOOL GpiQueryDefCharBox(HPS handle, SIZEL* box) {
    return WithSpace(handle, [&](Space&) -> BOOL {
        const SIZEL size{TextSize, TextSize};
        return WriteGuest(box, size) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

// The desktop draws text in one code page, which is the only one a space can have.
BOOL GpiSetCp(HPS handle, ULONG codePage) {
    return WithSpace(handle, [&](Space&) -> BOOL {
        // Zero is accepted as well, and neither value changes anything in the space.
        return codePage == SystemCodePage || codePage == 0 || Fail(PMERR_INV_CODEPAGE);
    });
}

ULONG GpiQueryCp(HPS handle) {
    const Locked locked;
    return FindSpace(handle) ? SystemCodePage : GPI_ERROR;
}
