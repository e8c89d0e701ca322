/*
 * Turns one character into a box of coverage bytes, shaped by a matrix. The first call has
 * fontconfig find the font file and FreeType open it, and later calls share that face. The outline
 * is loaded at a whole pixel size, and the matrix, divided by that size, adds the rest of the
 * scaling, the turn and the slant.
 */
#include "platform/window/fltk/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>

namespace {

constexpr double LargestSize = 2048;
constexpr double FixedUnit = 0x10000;
// FreeType takes the stroker's radius in 64ths of a pixel, so 32 gives a line one pixel wide.
constexpr FT_Fixed HalfPel = 32;

struct Typeface {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Typeface OpenTypeface() {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(FontName));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match)
        return {};

    Typeface typeface;
    FcChar8* file;
    FT_Library library;
    // The face is opened last, so a face that is set means that there is a stroker too.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        !FT_Init_FreeType(&library) && !FT_Stroker_New(library, &typeface.stroker) &&
        !FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &typeface.face)) {
        FT_Stroker_Set(typeface.stroker, HalfPel, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    // `file` points into the match, which therefore has to outlive FT_New_Face.
    FcPatternDestroy(match);
    return typeface;
}

} // namespace

Glyph RenderGlyph(unsigned code, const Transform& transform, bool hollow) {
    static const Typeface typeface = OpenTypeface();
    // The outline is hinted for the width that it will have.
    const int size = int(std::lround(std::hypot(transform.xx, transform.yx)));
    // In 16.16 fixed point: a factor of 18 at size 12 is 1.5, or 98304.
    const auto scaled = [size](double factor) { return std::lround(factor / size * FixedUnit); };
    FT_Glyph shape;
    if (!typeface.face || size < 1 || size > LargestSize ||
        std::hypot(transform.xy, transform.yy) > LargestSize ||
        FT_Set_Pixel_Sizes(typeface.face, size, size) ||
        FT_Load_Char(typeface.face, code, FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(typeface.face->glyph, &shape))
        return {};

    Glyph glyph;
    // Read before the transform, which would change the advance too. Divided by the size, it is a
    // fraction of the em.
    glyph.advance = shape->advance.x / FixedUnit / size;
    FT_Matrix matrix{scaled(transform.xx), scaled(transform.xy), scaled(transform.yx),
                     scaled(transform.yy)};
    FT_Glyph_Transform(shape, &matrix, nullptr);
    if (hollow)
        FT_Glyph_Stroke(&shape, typeface.stroker, true);
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto* image = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = image->bitmap;
        glyph.box = {image->left, -image->top, int(bitmap.width), int(bitmap.rows)};
        for (int row = 0; row < glyph.box.height; ++row) {
            // Rows lie `pitch` bytes apart, which may be more than `width`; the padding is
            // dropped.
            const BYTE* start = bitmap.buffer + row * bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), start, start + bitmap.width);
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}
