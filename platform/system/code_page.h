// Code page 437, the only one this system has.
#pragma once

#include <string>
#include <string_view>

inline constexpr unsigned SystemCodePage = 437;

inline constexpr unsigned FirstHighCode = 0x80;
inline constexpr std::u16string_view HighHalf = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(HighHalf.size() == FirstHighCode);

constexpr char16_t CodePageToUnicode(unsigned char code) {
    return code < FirstHighCode ? code : HighHalf[code - FirstHighCode];
}

// "?" for what the code page lacks.
constexpr char UnicodeToCodePage(char32_t point) {
    if (point < FirstHighCode)
        return point;
    const size_t index = point == char16_t(point) ? HighHalf.find(point) : HighHalf.npos;
    return index == HighHalf.npos ? '?' : FirstHighCode + index;
}

// Control characters stay what they are.
inline std::string CodePageToUtf8(std::string_view text) {
    std::string utf8;
    for (const char code : text) {
        const char16_t point = CodePageToUnicode(code);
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
