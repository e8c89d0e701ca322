/*
 * Turns code page text into UTF-8 and single letters into capitals, with Unicode as the step
 * between. Codes below 0x80 are their own Unicode value; the others are looked up by position in
 * one table of 128 characters, which is searched in reverse for the way back. Capitals come from
 * two parallel strings, where a letter and its capital share an index.
 */
#include "platform/system/code_page.h"

namespace {

constexpr unsigned FirstHighCode = 0x80;
constexpr std::u16string_view HighHalf = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                         u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                         u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                         u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(HighHalf.size() == FirstHighCode);

// A letter loses its accent where the code page has no such capital.
constexpr std::u16string_view Small = u"abcdefghijklmnopqrstuvwxyzüéâäàåçêëèïîìæôöòûùÿáíóúñ";
constexpr std::u16string_view Capital = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÜÉAÄAÅÇEEEIIIÆOÖOUUYAIOUÑ";
static_assert(Small.size() == Capital.size());

// The parameter is unsigned so that a high code in a signed char does not turn negative and pass
// for ASCII. 0x82 is entry 2, é.
char16_t ToUnicode(unsigned char code) {
    return code < FirstHighCode ? code : HighHalf[code - FirstHighCode];
}

// The point must be ASCII or in the table, as each entry of Capital is, because a failed search is
// not checked for.
char FromUnicode(char16_t point) {
    return point < FirstHighCode ? point : FirstHighCode + HighHalf.find(point);
}

} // namespace

std::string CodePageToUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        const char16_t point = ToUnicode(code);
        const auto continuation = [](unsigned bits) { return char(0x80 | (bits & 0x3F)); };
        if (point < 0x80)
            utf8 += code;
        else if (point < 0x800)
            utf8 += {char(0xC0 | point >> 6), continuation(point)};
        else
            utf8 += {char(0xE0 | point >> 12), continuation(point >> 6), continuation(point)};
    }
    return utf8;
}

char ToUpperInCodePage(char c) {
    const size_t letter = Small.find(ToUnicode(c));
    return letter == Small.npos ? c : FromUnicode(Capital[letter]);
}
