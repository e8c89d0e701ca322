/*
 * Fills a table with the UTF-8 text for each of the 256 character codes once, at program start, so
 * that drawing a cell costs only a lookup. The views handed out point into that table and stay
 * valid while the program runs.
 */
#include "platform/screen/glyphs.h"

#include <array>
#include <string>

#include "platform/system/code_page.h"

namespace {

constexpr std::u16string_view LowHalfPictures = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
static_assert(LowHalfPictures.size() == 0x20);
constexpr BYTE Delete = 0x7F;
constexpr BYTE NoBreakSpace = 0xFF; // a terminal may draw it as nothing at all

// Takes one UTF-16 unit, so three bytes are the most it needs: U+2302 becomes E2 8C 82.
std::string Utf8(char16_t point) {
    const auto continuation = [](unsigned bits) { return char(0x80 | (bits & 0x3F)); };
    if (point < 0x80)
        return std::string(1, char(point));
    if (point < 0x800)
        return {char(0xC0 | point >> 6), continuation(point)};
    return {char(0xE0 | point >> 12), continuation(point >> 6), continuation(point)};
}

const std::array<std::string, 256> Glyphs = [] {
    std::array<std::string, 256> glyphs;
    for (unsigned code = 0; code < glyphs.size(); ++code) {
        char16_t point =
            code < LowHalfPictures.size() ? LowHalfPictures[code] : CodePageToUnicode(code);
        // These two replace what the code page gave, so they must follow the lookup.
        if (code == Delete)
            point = u'⌂';
        if (code == NoBreakSpace)
            point = u' ';
        glyphs[code] = Utf8(point);
    }
    return glyphs;
}();

} // namespace

std::string_view GlyphOf(BYTE character) {
    return Glyphs[character];
}
