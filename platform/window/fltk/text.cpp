/*
 * Converts text between UTF-8 and the code page, and compares mnemonics with the key pressed.
 */
#include "platform/window/fltk/text.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>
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
        // A literal "&" is doubled, or FLTK would underline what follows: "~Cut & Paste" becomes
        // "&Cut && Paste".
        if (character == '&')
            label += '&';
        label += hasMnemonic && character == '~' ? '&' : character;
    }
    return CodePageToUtf8(label);
}

bool IsMnemonicKey(const char* label) {
    const unsigned mnemonic = Fl_Widget::label_shortcut(label);
    // Zero means that the label has no mnemonic.
    return mnemonic && fl_tolower(mnemonic) == Fl::event_key();
}
