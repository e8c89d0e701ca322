// The keys that belong to a frame or a dialog rather than to the control with the focus.
#include <FL/Fl.H>
#include <FL/Fl_Browser.H>

#include "os2/pm_controls.h"
#include "os2/pm_templates.h"
#include "os2/pm_windows.h"
#include "platform/window/fltk/menu_bar.h"
#include "platform/window/fltk/text.h"
#include "platform/window/fltk/top_level.h"

namespace {

constexpr int FunctionKeyCount = 24;

bool IsButton(const View& view) {
    return view.kind == ViewKind::PushButton || view.kind == ViewKind::CheckBox ||
           view.kind == ViewKind::RadioButton;
}

// The first enabled control that suits, going round from `start` and ending with it.
template <class Condition>
Fl_Widget* Search(TopLevel& window, const Fl_Widget* start, bool forward, Condition suits) {
    const int count = window.children();
    // With no start, a forward search begins at child 0, since the loop steps before it looks.
    int index = start ? window.find(start) : count - 1;
    for (int tried = 0; tried < count; ++tried) {
        // Adding count - 1 steps back without going below zero. Of four controls, from index 1,
        // the order is 2, 3, 0, 1 forward and 0, 3, 2, 1 backward.
        index = (index + (forward ? 1 : count - 1)) % count;
        Fl_Widget* control = window.child(index);
        if (control->active() && suits(ViewOf(control)))
            return control;
    }
    return nullptr;
}

// A group of radio buttons is one stop, and it is entered at the checked one.
Fl_Widget* NextTabStop(TopLevel& dialog, const Fl_Widget* start, bool forward) {
    const auto inRadioGroupOf = [](const Fl_Widget* member, const View& view) {
        return member && ViewOf(member).kind == ViewKind::RadioButton &&
               view.kind == ViewKind::RadioButton && view.group == ViewOf(member).group;
    };
    // The other members of the start's own radio group are passed over, so Tab leaves the group
    // instead of walking through it.
    Fl_Widget* stop = Search(dialog, start, forward, [&](const View& view) {
        return view.style & WS_TABSTOP && !inRadioGroupOf(start, view);
    });
    // This search ends with `stop` itself, so a checked button is found even if it is the stop. If
    // `stop` is null or no radio button, nothing suits and `stop` is returned as it is.
    Fl_Widget* checked = Search(dialog, stop, forward, [&](const View& view) {
        return view.checked && inRadioGroupOf(stop, view);
    });
    return checked ? checked : stop;
}

// Tells whether there was a control to move to; with null the focus stays where it is.
bool MoveFocus(TopLevel& dialog, Fl_Widget* control) {
    if (control)
        dialog.Focus(control);
    return control;
}

// An arrow key goes round the buttons of one group. It is left unhandled when the focus is on
// something else, such as a list or an entry field.
bool MoveInGroup(TopLevel& dialog, bool forward) {
    if (!dialog.focused || !IsButton(ViewOf(dialog.focused)))
        return false;
    const int group = ViewOf(dialog.focused).group;
    Fl_Widget* next = Search(dialog, dialog.focused, forward, [&](const View& view) {
        return view.group == group && IsButton(view);
    });
    // A radio button is also clicked when an arrow reaches it; other buttons only get the focus.
    if (MoveFocus(dialog, next) && ViewOf(next).kind == ViewKind::RadioButton)
        Report(ViewOf(next), Gesture::Click);
    return true;
}

bool TakesLetters(const View& view) {
    return view.kind == ViewKind::EntryField || view.kind == ViewKind::List;
}

// The mnemonic of a text leads to the control after it. That of a push button leaves the focus
// where it is, so that Enter still means the default button.
bool FollowMnemonic(TopLevel& dialog) {
    // While the focus is on a control that takes letters, a plain letter is text, and only Alt
    // makes it a mnemonic.
    const bool typing = dialog.focused && TakesLetters(ViewOf(dialog.focused));
    if (Fl::event_ctrl() || (typing && !Fl::event_alt()))
        return false;
    // The search starts after the focused control, so if two texts share a mnemonic, pressing it
    // again can lead on to the second.
    Fl_Widget* match = Search(dialog, dialog.focused, true,
                              [](const View& view) { return IsMnemonicKey(view.widget->label()); });
    if (!match)
        return false;
    if (!IsButton(ViewOf(match)))
        return MoveFocus(dialog, NextTabStop(dialog, match, true));
    Report(ViewOf(match), Gesture::Click);
    return ViewOf(match).kind == ViewKind::PushButton || MoveFocus(dialog, match);
}

// A selected line in a focused list comes first, then a focused push button, then the default
// button. A list with nothing selected falls through to the default button.
void Confirm(TopLevel& dialog) {
    Fl_Widget* control = dialog.focused;
    if (const auto* list = dynamic_cast<Fl_Browser*>(control); list && list->value())
        return Report(ViewOf(list), Gesture::Choose, list->value() - 1);
    if (!control || ViewOf(control).kind != ViewKind::PushButton) {
        control = Search(dialog, nullptr, true, [](const View& view) {
            return view.kind == ViewKind::PushButton && view.style & BS_DEFAULT;
        });
    }
    if (control)
        Report(ViewOf(control), Gesture::Click);
}

// Returns whether the key was used up. The focus first leaves a control that has been disabled, so
// that the key does not act on it.
bool HandleDialogKey(TopLevel& dialog) {
    if (dialog.focused && !dialog.focused->active())
        dialog.Focus(NextTabStop(dialog, dialog.focused, true));
    switch (Fl::event_key()) {
    case FL_Tab:
        MoveFocus(dialog, NextTabStop(dialog, dialog.focused, !Fl::event_shift()));
        return true;
    case FL_Left:
    case FL_Up:
        return MoveInGroup(dialog, false);
    case FL_Right:
    case FL_Down:
        return MoveInGroup(dialog, true);
    case FL_Enter:
    case FL_KP_Enter:
        Confirm(dialog);
        return true;
    case FL_Escape:
        Report(dialog.view, Gesture::Escape);
        return true;
    default:
        return FollowMnemonic(dialog);
    }
}

// Packs a key into one value, with the character or virtual key code from bit 16 up and the AF_
// flags below. Keys that are neither function keys, in the table nor printable ASCII are not
// reported.
void ReportKey(const TopLevel& frame) {
    const ULONG modifiers = (Fl::event_shift() ? AF_SHIFT : 0) |
                            (Fl::event_ctrl() ? AF_CONTROL : 0) | (Fl::event_alt() ? AF_ALT : 0);
    struct VirtualKey {
        int key;
        USHORT code;
    };
    static constexpr VirtualKey VirtualKeys[] = {
        {FL_BackSpace, VK_BACKSPACE}, {FL_Tab, VK_TAB},       {FL_Enter, VK_NEWLINE},
        {FL_KP_Enter, VK_ENTER},      {FL_Escape, VK_ESC},    {FL_Page_Up, VK_PAGEUP},
        {FL_Page_Down, VK_PAGEDOWN},  {FL_End, VK_END},       {FL_Home, VK_HOME},
        {FL_Left, VK_LEFT},           {FL_Up, VK_UP},         {FL_Right, VK_RIGHT},
        {FL_Down, VK_DOWN},           {FL_Insert, VK_INSERT}, {FL_Delete, VK_DELETE}};
    const int key = Fl::event_key();
    const char* text = Fl::event_text();
    // F3 is FL_F + 3 and becomes VK_F1 + 2.
    if (key > FL_F && key <= FL_F + FunctionKeyCount)
        return Report(frame.view, Gesture::Key,
                      (VK_F1 + key - FL_F - 1) << 16 | AF_VIRTUALKEY | modifiers);
    for (const VirtualKey& known : VirtualKeys) {
        if (known.key == key)
            return Report(frame.view, Gesture::Key,
                          ULONG(known.code) << 16 | AF_VIRTUALKEY | modifiers);
    }
    if (key >= ' ' && key <= '~') {
        // The character as typed, with Shift, unless Ctrl or Alt leave only the key.
        const char typed = text && text[0] > ' ' && !text[1] ? text[0] : char(key);
        // Shift+A sends 'A' from the text. Ctrl+Shift+A sends 'a' from the key, as its text would
        // be a control character.
        Report(frame.view, Gesture::Key,
               ULONG(BYTE(modifiers & (AF_CONTROL | AF_ALT) ? key : typed)) << 16 | AF_CHAR |
                   modifiers);
    }
}

} // namespace

// Without a start the search begins at the first child, and a radio group is still entered at its
// checked button.
Fl_Widget* FirstTabStop(TopLevel& dialog) {
    return NextTabStop(dialog, nullptr, true);
}

// Returns false when the key is left for the focused control. The order matters: F1 and Alt+F4
// work in every window, a dialog then keeps its keys to itself, and in a frame the menu bar is
// asked before the key goes to the program.
bool HandleKey(TopLevel& window) {
    if (Fl::event_key() == FL_F + 1) {
        Report(window.focused ? ViewOf(window.focused) : window.view, Gesture::Help);
    } else if (Fl::event_key() == FL_F + 4 && Fl::event_alt()) {
        Report(window.view, Gesture::Close);
    } else if (window.view.kind == ViewKind::Dialog) {
        return HandleDialogKey(window);
    } else if (window.focused && TakesLetters(ViewOf(window.focused)) && !Fl::event_ctrl() &&
               !Fl::event_alt() && Fl::event_key() != FL_F + 10) {
        return false; // an entry field in a frame takes what is typed into it
    } else {
        auto* bar = static_cast<MenuBar*>(Search(window, nullptr, true, [](const View& view) {
            return view.kind == ViewKind::MenuBar;
        }));
        // When the bar has used the key, a menu has been open meanwhile and the frame may be gone,
        // so `window` is not touched again.
        if (!bar || !bar->HandleKey())
            ReportKey(window);
    }
    return true;
}
