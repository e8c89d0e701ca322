// Text in a presentation space. Every font is the desktop's one typeface: the default font at its
// usual size, and a logical font as an outline that follows the character box, angle and shear.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/address_space.h"
#include "platform/system/code_page.h"
#include "platform/window/spaces.h"

using namespace pm;

namespace {

constexpr LONG HighestFontId = 254;
constexpr LONG LongestText = 512;

// Parts of the em.
constexpr double Ascent = 1.05;
constexpr double Descent = 0.3;

Transform TransformOf(const TextStyle& style) {
    if (style.font == LCID_DEFAULT)
        return {TextSize, 0, 0, TextSize};
    const double angle = std::atan2(style.angle.y, style.angle.x);
    const double width = double(style.box.cx) / FixedOne;
    const double height = double(style.box.cy) / FixedOne;
    const double slant = style.shear.y ? height * style.shear.x / style.shear.y : 0;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {width * cosine, slant * cosine - height * sine, width * sine,
            slant * sine + height * cosine};
}

// From ems to pels.
POINTL Apply(const Transform& transform, double x, double y) {
    return {std::lround(transform.xx * x + transform.xy * y),
            std::lround(transform.yx * x + transform.yy * y)};
}

const Glyph& GlyphOf(Space& space, char character) {
    const auto [entry, isNew] = space.glyphs.try_emplace(character);
    if (isNew) {
        const bool hollow = space.text.font != LCID_DEFAULT &&
                            space.fonts.at(space.text.font).fsSelection & FATTR_SEL_OUTLINE;
        entry->second = OnDesktop()->Render(character, TransformOf(space.text), hollow);
    }
    return entry->second;
}

void DrawGlyph(const Space& space, Picture& target, const Glyph& glyph, POINTL pen) {
    const LONG left = pen.x + glyph.box.x;
    const LONG top = pen.y - glyph.box.y;
    const RECTL area =
        Clipped(space, target, {left, top - glyph.box.height, left + glyph.box.width, top});
    const Pel ink = ColorOf(space.color);
    for (LONG y = area.yBottom; y < area.yTop; ++y) {
        Pel* row = RowOf(target, y);
        const BYTE* coverage = glyph.coverage.data() + (top - 1 - y) * glyph.box.width;
        for (LONG x = area.xLeft; x < area.xRight; ++x)
            Blend(row[x], ink, coverage[x - left]);
    }
}

bool IsText(const CHAR* text, LONG length) {
    return length >= 0 && length <= LongestText && IsReadable(text, length);
}

template <class T>
BOOL SetStyle(HPS handle, T TextStyle::*field, const T* value) {
    return WithSpace(handle, [&](Space& space) {
        if (!IsReadable(value))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        space.text.*field = *value;
        space.glyphs.clear();
        return TRUE;
    });
}

} // namespace

LONG GpiCreateLogFont(HPS handle, PCVOID, LONG id, const FATTRS* attributes) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        if (id <= LCID_DEFAULT || id > HighestFontId || !IsReadable(attributes))
            return Fail(PMERR_INV_SETID);
        if (id == space.text.font)
            return Fail(PMERR_SETID_IN_USE);
        space.fonts[id] = *attributes;
        return FONT_MATCH;
    });
}

BOOL GpiDeleteSetId(HPS handle, LONG id) {
    return WithSpace(handle, [&](Space& space) {
        if (!space.fonts.contains(id))
            return Fail(PMERR_INV_SETID);
        return id == space.text.font ? Fail(PMERR_SETID_IN_USE) : space.fonts.erase(id);
    });
}

BOOL GpiSetCharSet(HPS handle, LONG id) {
    return WithSpace(handle, [&](Space& space) {
        if (id != LCID_DEFAULT && !space.fonts.contains(id))
            return Fail(PMERR_INV_SETID);
        space.text.font = id;
        space.glyphs.clear();
        return TRUE;
    });
}

BOOL GpiSetCharAngle(HPS handle, const GRADIENTL* angle) {
    return SetStyle(handle, &TextStyle::angle, angle);
}

BOOL GpiSetCharBox(HPS handle, const SIZEF* box) {
    return SetStyle(handle, &TextStyle::box, box);
}

BOOL GpiSetCharShear(HPS handle, const POINTL* shear) {
    return SetStyle(handle, &TextStyle::shear, shear);
}

BOOL GpiQueryFontMetrics(HPS handle, LONG size, FONTMETRICS* result) {
    return WithSpace(handle, [&](Space& space) {
        if (size < 0 || !IsWritable(result, size))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        const bool isDefault = space.text.font == LCID_DEFAULT;
        FONTMETRICS metrics{};
        std::strcpy(metrics.szFamilyname, FontName);
        std::strcpy(metrics.szFacename, FontName);
        metrics.usCodePage = SystemCodePage;
        metrics.lEmHeight = isDefault ? TextSize : space.text.box.cy / FixedOne;
        metrics.lEmInc = isDefault ? TextSize : space.text.box.cx / FixedOne;
        metrics.lAveCharWidth = std::lround(metrics.lEmInc * GlyphOf(space, 'x').advance);
        metrics.lMaxAscender = std::lround(metrics.lEmHeight * Ascent);
        metrics.lMaxDescender = std::lround(metrics.lEmHeight * Descent);
        metrics.lMaxBaselineExt = metrics.lMaxAscender + metrics.lMaxDescender;
        std::memcpy(result, &metrics, std::min<size_t>(size, sizeof metrics));
        return TRUE;
    });
}

BOOL GpiQueryTextBox(HPS handle, LONG length, const CHAR* text, LONG count, POINTL* points) {
    return WithSpace(handle, [&](Space& space) {
        count = std::min(count, TXTBOX_COUNT);
        if (!IsText(text, length) || count < 0 || !IsWritable(points, count * sizeof(POINTL)))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        double width = 0;
        for (const char character : std::string_view(text, length))
            width += GlyphOf(space, character).advance;
        const Transform transform = TransformOf(space.text);
        const POINTL corners[TXTBOX_COUNT] = {
            Apply(transform, 0, Ascent), Apply(transform, 0, -Descent),
            Apply(transform, width, Ascent), Apply(transform, width, -Descent),
            Apply(transform, width, 0)};
        std::copy_n(corners, count, points);
        return TRUE;
    });
}

LONG GpiCharStringAt(HPS handle, const POINTL* start, LONG length, const CHAR* text) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        if (!IsText(text, length) || !IsReadable(start))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        Picture* target = TargetOf(space);
        if (!target)
            return GPI_ERROR;
        const Transform transform = TransformOf(space.text);
        double width = 0;
        for (const char character : std::string_view(text, length)) {
            const Glyph& glyph = GlyphOf(space, character);
            const POINTL offset = Apply(transform, width, 0);
            DrawGlyph(space, *target, glyph, {start->x + offset.x, start->y + offset.y});
            width += glyph.advance;
        }
        return GPI_OK;
    });
}
