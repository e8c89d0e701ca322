// Message boxes.
#include <algorithm>

#include "platform/window/dialogs.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

using namespace pm;

namespace {

// The low four bits of a style are a number that picks the set of buttons, not separate flags.
constexpr ULONG ButtonStyles = 0x000F;
constexpr ULONG SymbolStyles = 0x00F0;
constexpr int SymbolSize = 36;
// The room for the symbol is kept even when the style asks for none, so the text starts at the
// same place in every box.
constexpr int TextLeft = 2 * Margin + SymbolSize;
constexpr int NarrowestText = 220;
constexpr int WidestText = 380;

// Text wraps only at blanks, and a path may be wider than the screen.
std::string WithLongWordsBroken(const std::string& text) {
    constexpr int LongestWord = 80;
    std::string broken;
    int length = 0;
    for (const char character : text) {
        // Each blank or line break starts the count again. A word of 80 stays whole; at the 81st
        // character a break goes in first, and that character counts as 1 of the next piece.
        length = character == ' ' || character == '\n' ? 0 : length + 1;
        if (length > LongestWord) {
            broken += '\n';
            length = 1;
        }
        broken += character;
    }
    return broken;
}

void AddMessage(Window& box, const std::string& text, Box extent, ULONG symbol) {
    if (symbol)
        CreateControl(box, 0,
                      {ViewKind::Symbol, {Margin, Margin, SymbolSize, SymbolSize}, {}, symbol});
    CreateControl(box, 0, {ViewKind::Text, extent, text, DT_WORDBREAK | DT_VCENTER});
}

// The buttons of each style, by the style's number.
const std::vector<ButtonPlan>& ButtonsOf(ULONG style) {
    static const std::vector<ButtonPlan> styles[] = {
        {{MBID_OK, "~OK"}},
        {{MBID_OK, "~OK"}, {MBID_CANCEL, "~Cancel"}},
        {{MBID_RETRY, "~Retry"}, {MBID_CANCEL, "~Cancel"}},
        {{MBID_ABORT, "~Abort"}, {MBID_RETRY, "~Retry"}, {MBID_IGNORE, "~Ignore"}},
        {{MBID_YES, "~Yes"}, {MBID_NO, "~No"}},
        {{MBID_YES, "~Yes"}, {MBID_NO, "~No"}, {MBID_CANCEL, "~Cancel"}},
        {{MBID_CANCEL, "~Cancel"}},
        {{MBID_ENTER, "~Enter"}},
        {{MBID_ENTER, "~Enter"}, {MBID_CANCEL, "~Cancel"}},
    };
    // The index is not checked here. The mask lets through 0 to 15 but the table ends at 8, so a
    // caller of ShowMessage must pass a style that IsButtonStyle accepts, as WinMessageBox makes
    // sure of.
    return styles[style & ButtonStyles];
}

bool IsButtonStyle(ULONG style) {
    return (style & ButtonStyles) <= MB_ENTERCANCEL;
}

} // namespace

ULONG pm::ShowMessage(HWND owner, const std::string& text, const std::string& caption, ULONG id,
                      ULONG style) {
    const std::string shown = WithLongWordsBroken(text);
    // The text is measured first, because the size of the box follows from it. The area is never
    // lower than the symbol, so a single line is centered beside it.
    const Box needed = OnDesktop()->Measure(shown, WidestText);
    const Box extent{TextLeft, Margin, std::max(needed.width + Spacing, NarrowestText),
                     std::max(needed.height, SymbolSize)};
    const WindowPointer box =
        CreateDialog(owner, id,
                     CenteredOnScreen(TextLeft + extent.width + Margin,
                                      extent.height + FieldHeight + 3 * Margin),
                     caption);
    AddMessage(*box, shown, extent, style & SymbolStyles);

    const std::vector<ButtonPlan>& buttons = ButtonsOf(style);
    // The third button wins when both flags are set. The choice is cut to the buttons there are:
    // MB_DEFBUTTON3 with OK and Cancel gives index 1, Cancel.
    const size_t second = style & MB_DEFBUTTON3 ? 2 : style & MB_DEFBUTTON2 ? 1 : 0;
    const ULONG preferred = buttons[std::min(second, buttons.size() - 1)].id;
    AddButtons(*box, buttons, preferred);
    // The button can be found only after AddButtons has made it.
    OnDesktop()->Focus(FindChild(*box, preferred)->handle);

    // Closing the box is the answer that does the least, which the last button gives.
    const ULONG answer = RunModal(*box);
    // RunModal may answer with an id that none of these buttons has. On a box with Yes and No,
    // that becomes MBID_NO.
    const bool isButton =
        std::ranges::any_of(buttons, [&](const ButtonPlan& button) { return button.id == answer; });
    return isButton ? answer : buttons.back().id;
}

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, ULONG id, ULONG style) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE, MBID_ERROR);
    if (!IsButtonStyle(style))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE, MBID_ERROR);
    // Both strings are read before the box is made, so a bad one leaves nothing on the screen.
    const std::optional<std::string> message = OptionalText(text);
    const std::optional<std::string> title = OptionalText(caption);
    if (!message || !title)
        return Fail(PMERR_INVALID_STRING_PARM, MBID_ERROR);
    return ShowMessage(owner, *message, *title, id, style);
}
