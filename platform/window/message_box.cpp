// Message boxes.
#include <algorithm>

#include "platform/window/dialogs.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

using namespace pm;

namespace {

constexpr ULONG ButtonStyles = 0x000F;
constexpr ULONG SymbolStyles = 0x00F0;
constexpr int SymbolSize = 36;
constexpr int TextLeft = 2 * Margin + SymbolSize;
constexpr int NarrowestText = 220;
constexpr int WidestText = 380;

// Text wraps only at blanks, and a path may be wider than the screen.
std::string WithLongWordsBroken(const std::string& text) {
    constexpr int LongestWord = 80;
    std::string broken;
    int length = 0;
    for (const char character : text) {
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

} // namespace

ULONG pm::ShowMessage(HWND owner, const std::string& text, const std::string& caption, ULONG id,
                      ULONG style) {
    const bool isQuestion = (style & ButtonStyles) == MB_YESNO;
    const std::string shown = WithLongWordsBroken(text);
    const Box needed = OnDesktop()->Measure(shown, WidestText);
    const Box extent{TextLeft, Margin, std::max(needed.width + Spacing, NarrowestText),
                     std::max(needed.height, SymbolSize)};
    const WindowPointer box =
        CreateDialog(owner, id,
                     CenteredOnScreen(TextLeft + extent.width + Margin,
                                      extent.height + FieldHeight + 3 * Margin),
                     caption);
    AddMessage(*box, shown, extent, style & SymbolStyles);

    const ULONG preferred = !isQuestion ? MBID_OK : style & MB_DEFBUTTON2 ? MBID_NO : MBID_YES;
    if (isQuestion)
        AddButtons(*box, {{MBID_YES, "~Yes"}, {MBID_NO, "~No"}}, preferred);
    else
        AddButtons(*box, {{MBID_OK, "~OK"}}, preferred);
    OnDesktop()->Focus(FindChild(*box, preferred)->handle);

    // Closing the box is the answer that does the least.
    const ULONG answer = RunModal(*box);
    return !isQuestion ? MBID_OK : answer == MBID_YES ? MBID_YES : MBID_NO;
}

ULONG WinMessageBox(HWND, HWND owner, PCSZ text, PCSZ caption, ULONG id, ULONG style) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE, MBID_ERROR);
    if ((style & ButtonStyles) != MB_OK && (style & ButtonStyles) != MB_YESNO)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE, MBID_ERROR);
    const std::optional<std::string> message = OptionalText(text);
    const std::optional<std::string> title = OptionalText(caption);
    if (!message || !title)
        return Fail(PMERR_INVALID_STRING_PARM, MBID_ERROR);
    return ShowMessage(owner, *message, *title, id, style);
}
