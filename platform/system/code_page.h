// The code pages that this system has prepared: 437, which every process has, and 850.
#pragma once

#include <string>
#include <string_view>

inline constexpr unsigned SystemCodePage = 437;
inline constexpr unsigned MultilingualCodePage = 850;

inline constexpr unsigned FirstHighCode = 0x80;
// The position is the code less 0x80, so entries must not move. Each is one UTF-16 unit, which is
// what lets a plain index or search work.
inline constexpr std::u16string_view HighHalf437 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                   u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                   u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                   u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The same code can differ between the two tables: 0x9B is ¢ in 437 and ø here.
inline constexpr std::u16string_view HighHalf850 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                                   u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                                   u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                                   u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(HighHalf437.size() == FirstHighCode && HighHalf850.size() == FirstHighCode);

// Callers with a number from outside ask this first, because HighHalf takes whatever is not 850
// for 437.
constexpr bool IsPreparedCodePage(unsigned codePage) {
    return codePage == SystemCodePage || codePage == MultilingualCodePage;
}

// Of a prepared code page.
constexpr std::u16string_view HighHalf(unsigned codePage) {
    return codePage == MultilingualCodePage ? HighHalf850 : HighHalf437;
}

constexpr char16_t CodePageToUnicode(unsigned char code, unsigned codePage = SystemCodePage) {
    return code < FirstHighCode ? code : HighHalf(codePage)[code - FirstHighCode];
}

// "?" for what the code page lacks.
constexpr char UnicodeToCodePage(char32_t point, unsigned codePage = SystemCodePage) {
    if (point < FirstHighCode)
        return point;
    const std::u16string_view high = HighHalf(codePage);
    // A point above U+FFFF would lose its high bits in the search: U+100E9 would be found as é.
    // The comparison sends it to "?" instead.
    const size_t index = point == char16_t(point) ? high.find(point) : high.npos;
    // é is at index 2 and gives 0x82. A real "?" gives the same answer as a missing character, so
    // a caller that must tell them apart has to know what it asked for.
    return index == high.npos ? '?' : FirstHighCode + index;
}

// Control characters stay what they are.
inline std::string CodePageToUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        const char16_t point = CodePageToUnicode(code);
        // Six bits go into each continuation byte. Table entries stay below U+10000, so three
        // bytes are enough: é, U+00E9, becomes C3 A9, and ░, U+2591, becomes E2 96 91.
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
