#include "platform/window/fltk/text.h"

#include <FL/fl_utf8.h>

std::string FromUtf8(std::string_view text) {
    std::string result;
    for (int length; !text.empty(); text.remove_prefix(length))
        result += UnicodeToCodePage(fl_utf8decode(text.data(), text.data() + text.size(), &length));
    return result;
}

std::string ToLabel(std::string_view text, bool hasMnemonic) {
    std::string label;
    for (const char character : text) {
        if (character == '&')
            label += '&';
        label += hasMnemonic && character == '~' ? '&' : character;
    }
    return CodePageToUtf8(label);
}
