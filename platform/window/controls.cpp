/*
 * Gives the window system's controls their behavior: each has a procedure that answers its
 * messages and keeps its state, while the desktop shows the view. CreateControl picks the
 * procedure by the kind of view, and ServeAsListBox and ServeAsComboBox put another in its place
 * for windows that hold lines. The user's actions arrive at onInput, which either sends the
 * control a message, so that a procedure the program has set sees it too, or notifies the parent
 * directly. The procedure then updates its state and the desktop, and tells the parent or owner.
 * All of this expects the lock to be held.
 */
#include "platform/window/controls.h"

#include <algorithm>
#include <span>
#include <utility>

#include "os2/memory.h"
#include "os2/pm_windows.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/window/queues.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Holds for each new entry field until the program sends EM_SETTEXTLIMIT.
constexpr int DefaultTextLimit = 32;

// How a spin button's input reaches its procedure.
constexpr ULONG SpinStep = WM_USER;

// The control must have a parent. The message is sent and not posted, so the parent's handler has
// run when this returns, and it may have changed the control meanwhile.
void Notify(Window& control, USHORT code, ULONG detail) {
    Send(*control.parent, {WM_CONTROL, MPFROM2SHORT(control.id, code), MPFROMLONG(detail)});
}

// The check state lives inside each button's own procedure, so another button's can only be
// changed by a message.
void SetCheck(Window& button, bool checked) {
    Send(button, {BM_SETCHECK, MPFROMLONG(checked)});
}

struct Button {
    bool checked = false;

    MRESULT operator()(Window& button, const Message& message) {
        switch (message.id) {
        case BM_QUERYCHECK:
            return MPFROMLONG(checked);
        case BM_SETCHECK:
            // The desktop gets the value as given, while checked keeps only whether it is nonzero,
            // so a 2 is remembered as true. The answer is the state before.
            OnDesktop()->SetCheck(button.handle, SHORT1FROMMP(message.first));
            return MPFROMLONG(std::exchange(checked, SHORT1FROMMP(message.first)));
        case BM_CLICK:
            Click(button);
            return nullptr;
        default:
            return nullptr;
        }
    }

    void Click(Window& button) const {
        // Radio buttons belong together when they have the same parent and the same group. The
        // clicked button is a member too.
        const auto isInGroup = [&](const Window& other) {
            return other.parent == button.parent && other.group == button.group &&
                   other.kind == ViewKind::RadioButton;
        };
        // A push button has no state to change. Its command is posted, so the click is over before
        // the parent acts on it, and no BN_CLICKED follows.
        if (button.kind == ViewKind::PushButton)
            return Post(*button.parent,
                        {WM_COMMAND, MPFROMLONG(button.id), MPFROMLONG(CMDSRC_PUSHBUTTON)});
        // Only the automatic kinds check themselves; the program checks the others.
        const ULONG kind = button.style & BS_PRIMARYSTYLES;
        if (kind == BS_AUTOCHECKBOX) {
            SetCheck(button, !checked);
        } else if (kind == BS_AUTORADIOBUTTON) {
            // One pass checks the clicked button and clears the rest, since the comparison is true
            // for that one only.
            for (const WindowPointer& member : WindowsWhere(isInGroup))
                SetCheck(*member, member.get() == &button);
        }
        // Comes after the states have changed, so a parent that asks with BM_QUERYCHECK in its
        // handler gets the new one.
        Notify(button, BN_CLICKED, button.handle);
    }
};

// The owner paints it, each time it is to be painted, into the space that BN_PAINT lends; the
// button keeps its check state, which programs use for a selection that they show themselves.
struct UserButton {
    bool checked = false;
    ULONG state = 0;

    MRESULT operator()(Window& button, const Message& message) {
        switch (message.id) {
        case BM_QUERYCHECK:
            return MPFROMLONG(checked);
        case BM_SETCHECK:
            // The button doesn't draw its state itself. It marks its whole picture as invalid, and
            // the owner shows the change at the next WM_PAINT.
            button.invalid = Whole(button.picture);
            Wake(button);
            return MPFROMLONG(std::exchange(checked, SHORT1FROMMP(message.first)));
        case BM_CLICK:
            Notify(button, BN_CLICKED, button.handle);
            return nullptr;
        case WM_PAINT:
            Paint(button);
            return nullptr;
        default:
            return DefaultProcedure(button, message);
        }
    }

    void Paint(Window& button) {
        // These are copied while the lock is held, because another thread may destroy the button
        // once it is released.
        const HWND handle = button.handle;
        const WindowPointer owner = button.owner ? FindWindow(button.owner) : button.parent;
        const ULONG id = button.id;
        // The owner gets both the new state and the one of the last painting, so it can tell what
        // has changed, such as a button that has just been disabled.
        const ULONG old = std::exchange(state, (button.style & WS_DISABLED ? BDS_DISABLED : 0) |
                                                   (button.style & BS_DEFAULT ? BDS_DEFAULT : 0));
        PVOID block = nullptr;
        // Without an owner or memory nobody can paint. The invalid area is cleared, so that the
        // button doesn't ask for the same painting again and again.
        if (!owner || DosAllocMem(&block, sizeof(USERBUTTON), PAG_COMMIT | PAG_READ | PAG_WRITE)) {
            button.invalid = {};
            return;
        }
        const HWND ownerHandle = owner->handle;
        // The owner's procedure is the program's code and may take its time or wait for another
        // thread, so it runs without the lock.
        const Unlocked unlocked;
        const HPS space = WinBeginPaint(handle, NULLHANDLE, nullptr);
        const USERBUTTON painting{handle, space, state, old};
        if (space && WriteGuest(static_cast<USERBUTTON*>(block), painting))
            WinSendMsg(ownerHandle, WM_CONTROL, MPFROM2SHORT(id, BN_PAINT), block);
        // The painting is ended even when the structure couldn't be written and the owner wasn't
        // told.
        if (space)
            WinEndPaint(space);
        // WinSendMsg has returned by now, so the owner may use the structure only while it handles
        // BN_PAINT.
        DosFreeMem(block);
    }
};

// It keeps nothing itself: the text, its limit and the mark that it was changed are with the
// desktop.
MRESULT EntryField(Window& field, const Message& message) {
    switch (message.id) {
    case EM_QUERYCHANGED:
        return MPFROMLONG(OnDesktop()->TakeChange(field.handle));
    case EM_SETTEXTLIMIT:
        OnDesktop()->LimitText(field.handle, SHORT1FROMMP(message.first));
        return MPFROMLONG(TRUE);
    default:
        return nullptr;
    }
}

// It shows a number, or one of some names. Only its arrows change it.
struct SpinButton {
    LONG lower = 0;
    LONG upper = 0;
    LONG value = 0;
    std::vector<std::string> names;

    MRESULT operator()(Window& spin, const Message& message) {
        const LONG first = LONGFROMMP(message.first);
        switch (message.id) {
        case SPBM_QUERYVALUE:
            return MPFROMLONG(
                Query(static_cast<LONG*>(message.first), SHORT1FROMMP(message.second)));
        case SPBM_SETLIMITS:
            // Setting limits makes it a button of numbers again. The upper limit comes in the
            // first parameter, the lower in the second.
            names.clear();
            upper = first;
            lower = LONGFROMMP(message.second);
            break;
        case SPBM_SETARRAY:
            if (!SetNames({static_cast<PCSZ*>(message.first), SHORT1FROMMP(message.second)}))
                return nullptr;
            break;
        case SPBM_SETCURRENTVALUE:
            value = first;
            break;
        case SpinStep:
            Step(spin, first);
            break;
        default:
            return nullptr;
        }
        // Only messages that may have changed the value get here; queries and refused messages
        // have returned before.
        OnDesktop()->SetText(spin.handle, Text());
        return MPFROMLONG(TRUE);
    }

    std::string Text() const {
        // The cast turns a negative value into a large number, so it finds no name and is shown as
        // a number. Without names every value is.
        return ULONG(value) < names.size() ? names[value] : std::to_string(value);
    }

    // Gives the number, or the index of the name. A size would ask for text.
    bool Query(LONG* result, USHORT size) const {
        return size == 0 && WriteGuest(result, LONG(value));
    }

    bool SetNames(std::span<PCSZ> texts) {
        // The program passes an array of pointers to texts, which is copied whole before the names
        // change. A failed read leaves the old names in place.
        std::vector<PCSZ> pointers(texts.size());
        if (texts.empty() || !ReadGuest(pointers.data(), texts.data(), texts.size_bytes()))
            return false;
        names.resize(pointers.size());
        std::ranges::transform(pointers, names.begin(), TextOrNothing);
        value = lower = 0;
        upper = names.size() - 1;
        return true;
    }

    // The dialog hears of the step before it is shown, and may put another value in its place.
    void Step(Window& spin, bool up) {
        // The value goes round at both ends: with limits 1 and 5, a step up from 5 gives 1 and a
        // step down from 1 gives 5.
        if (up)
            value = value < upper ? value + 1 : lower;
        else
            value = value > lower ? value - 1 : upper;
        Notify(spin, up ? SPBN_UPARROW : SPBN_DOWNARROW, spin.handle);
    }
};

// It is always read-only, and grows at its end. A text limit would only hold back typing.
struct Mle {
    // Only the place and size of the program's buffer are kept. It is read at each MLM_IMPORT, so
    // it must still be there then.
    std::span<const char> transfer;

    MRESULT operator()(Window& mle, const Message& message) {
        switch (message.id) {
        case MLM_SETIMPORTEXPORT:
            transfer = {static_cast<const char*>(message.first), LONGFROMMP(message.second)};
            return MPFROMLONG(TRUE);
        case MLM_SETWRAP:
            OnDesktop()->SetWrap(mle.handle, SHORT1FROMMP(message.first));
            return MPFROMLONG(TRUE);
        case MLM_IMPORT:
            return MPFROMLONG(
                Import(mle, static_cast<IPT*>(message.first), LONGFROMMP(message.second)));
        default:
            return nullptr;
        }
    }

    ULONG Import(Window& mle, IPT* place, ULONG size) const {
        // The string is no longer than the buffer, so an absurd size is refused below without
        // first taking that much memory.
        std::string text(std::min<size_t>(size, transfer.size()), '\0');
        IPT at;
        if (size > transfer.size() || !ReadGuest(text.data(), transfer.data(), size) ||
            !ReadGuest(place, at))
            return 0;
        // Line ends become a single character: "a", "\r", "\n", "b" leaves 3 characters, and 3 is
        // also what is returned and what the place moves on by.
        std::erase(text, '\r');
        // The place is written before the text is added, so a failure here leaves the control as
        // it was. A negative place isn't moved.
        if (at >= 0 && !WriteGuest(place, IPT(at + text.size())))
            return 0;
        OnDesktop()->AppendText(mle.handle, text);
        return text.size();
    }
};

// The lines of a list box, each with the handle that the program may give it. The desktop shows
// them; the selection is kept here, and a click on a line comes as the Select gesture.
struct ListBox {
    struct Line {
        std::string text;
        ULONG handle = 0;
    };
    std::vector<Line> lines;
    SHORT selected = LIT_NONE;
    SHORT top = 0;
    bool inField = false; // of a combination box, whose field shows the selected line

    void Show(const Window& list) const {
        // A combination box shows just its selected line. With none selected the field keeps its
        // text, which the user may have typed.
        if (inField) {
            if (IsIndex(selected))
                OnDesktop()->SetText(list.handle, lines[selected].text);
            return;
        }
        std::vector<std::string> texts;
        for (const Line& line : lines)
            texts.push_back(line.text);
        OnDesktop()->SetLines(list.handle, texts, selected);
    }

    bool IsIndex(SHORT index) const { return index >= 0 && size_t(index) < lines.size(); }

    MRESULT operator()(Window& list, const Message& message) {
        // The special indexes are negative as a SHORT. Answers go through USHORT, so that -1 fills
        // the low half as 0xFFFF and leaves the high half 0.
        const SHORT index = SHORT(SHORT1FROMMP(message.first));
        switch (message.id) {
        case LM_QUERYITEMCOUNT:
            return MPFROMLONG(lines.size());
        case LM_INSERTITEM:
            return MPFROMLONG(USHORT(Insert(list, index, message.second)));
        case LM_DELETEITEM:
            if (!IsIndex(index))
                return MPFROMLONG(lines.size());
            lines.erase(lines.begin() + index);
            if (selected == index)
                selected = LIT_NONE;
            else if (selected > index)
                --selected;
            Show(list);
            return MPFROMLONG(lines.size());
        case LM_DELETEALL:
            lines.clear();
            selected = LIT_NONE;
            Show(list);
            return MPFROMLONG(TRUE);
        case LM_SELECTITEM:
            // The second parameter says whether to select or to clear. Clearing a line that isn't
            // the selected one changes nothing, but counts as done.
            if (index == LIT_NONE) {
                selected = LIT_NONE;
            } else if (!IsIndex(index)) {
                return nullptr;
            } else if (LONGFROMMP(message.second)) {
                selected = index;
            } else if (selected == index) {
                selected = LIT_NONE;
            }
            Show(list);
            // The parent hears of a selection made by the program just as of one made by the user.
            Notify(list, LN_SELECT, list.handle);
            return MPFROMLONG(TRUE);
        case LM_QUERYSELECTION:
            // Only one line can be selected, so after the first there is none.
            return MPFROMLONG(USHORT(index == LIT_FIRST ? selected : LIT_NONE));
        case LM_SETITEMTEXT: {
            std::string text;
            if (!IsIndex(index) || !ReadGuestString(static_cast<PCSZ>(message.second), text))
                return nullptr;
            lines[index].text = text;
            Show(list);
            return MPFROMLONG(TRUE);
        }
        case LM_QUERYITEMTEXTLENGTH:
            return MPFROMLONG(USHORT(IsIndex(index) ? SHORT(lines[index].text.size()) : LIT_ERROR));
        case LM_QUERYITEMTEXT:
            return MPFROMLONG(
                QueryText(index, SHORT2FROMMP(message.first), static_cast<char*>(message.second)));
        case LM_SETITEMHANDLE:
            if (!IsIndex(index))
                return nullptr;
            lines[index].handle = LONGFROMMP(message.second);
            return MPFROMLONG(TRUE);
        case LM_QUERYITEMHANDLE:
            return MPFROMLONG(IsIndex(index) ? lines[index].handle : 0);
        case LM_SEARCHSTRING:
            return MPFROMLONG(
                USHORT(Search(SHORT1FROMMP(message.first), SHORT(SHORT2FROMMP(message.first)),
                              static_cast<PCSZ>(message.second))));
        case LM_SETTOPINDEX:
            top = IsIndex(index) ? index : top;
            return MPFROMLONG(TRUE);
        case LM_QUERYTOPINDEX:
            return MPFROMLONG(USHORT(lines.empty() ? LIT_NONE : top));
        default:
            return nullptr;
        }
    }

    SHORT Insert(Window& list, SHORT index, MPARAM textPointer) {
        Line line;
        if (!ReadGuestString(static_cast<PCSZ>(textPointer), line.text))
            return LIT_ERROR;
        // A line goes to the end unless a better place is found, so LIT_END and indexes past the
        // last need no case of their own.
        size_t at = lines.size();
        if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
            const bool ascending = index == LIT_SORTASCENDING;
            // The new line goes before the first one that should follow it, so "b" between "a" and
            // "c" gets index 1, and equal lines keep the order they came in. This relies on the
            // lines being sorted already. Case counts.
            at = std::ranges::find_if(lines,
                                      [&](const Line& other) {
                                          return ascending ? other.text > line.text
                                                           : other.text < line.text;
                                      }) -
                 lines.begin();
        } else if (index >= 0 && size_t(index) < lines.size()) {
            at = index;
        }
        // Indexes are returned as a SHORT, so the list must not outgrow its range.
        if (lines.size() >= 0x7FFF)
            return LIT_MEMERROR;
        lines.insert(lines.begin() + at, line);
        // Keeps the same line selected when the new one lands at or before it. LIT_NONE is below
        // every index and stays.
        if (selected >= SHORT(at))
            ++selected;
        Show(list);
        return SHORT(at);
    }

    SHORT QueryText(SHORT index, USHORT size, char* buffer) const {
        // The size includes the closing zero, so a size of 4 gives up to 3 characters. A size of 0
        // would wrap in the subtraction below.
        if (!IsIndex(index) || !size)
            return 0;
        const std::string text = lines[index].text.substr(0, size - 1);
        return WriteGuest(buffer, text.c_str(), text.size() + 1) ? SHORT(text.size()) : 0;
    }

    // From the line after `after`, going round; case matters only where asked for.
    SHORT Search(USHORT options, SHORT after, PCSZ pattern) const {
        std::string wanted;
        if (!ReadGuestString(pattern, wanted) || lines.empty())
            return LIT_ERROR;
        // Both the pattern and each line go through this, so they are compared in capitals unless
        // case matters.
        const auto folded = [&](std::string text) {
            if (!(options & LSS_CASESENSITIVE))
                std::ranges::transform(text, text.begin(), [](char c) { return std::toupper(c); });
            return text;
        };
        wanted = folded(wanted);
        const size_t start = after >= 0 ? after + 1 : 0;
        for (size_t tried = 0; tried < lines.size(); ++tried) {
            const size_t at = (start + tried) % lines.size();
            const std::string text = folded(lines[at].text);
            const bool found = options & LSS_SUBSTRING ? text.find(wanted) != text.npos
                               : options & LSS_PREFIX  ? text.starts_with(wanted)
                                                       : text == wanted;
            if (found)
                return SHORT(at);
        }
        return LIT_NONE;
    }
};

// Clicks and steps become messages to the control, whose procedure holds the state they change.
// The rest changes no state here and goes straight to the parent, with the input's value as the
// detail for a selection.
void ServeControlInput(Window& control, const Input& input) {
    switch (input.gesture) {
    case Gesture::Click:
        Send(control, {BM_CLICK});
        break;
    case Gesture::StepUp:
    case Gesture::StepDown:
        Send(control, {SpinStep, MPFROMLONG(input.gesture == Gesture::StepUp)});
        break;
    case Gesture::Change:
        Notify(control, EN_CHANGE, control.handle);
        break;
    default:
        Notify(control, input.gesture == Gesture::Choose ? LN_ENTER : LN_SELECT, input.value);
    }
}

// It keeps its range and position, which the desktop shows, and tells its owner of each move.
struct ScrollBar {
    SHORT position = 0;
    SHORT first = 0;
    SHORT last = 0;
    USHORT visible = 1;
    USHORT total = 1;

    void Show(const Window& bar) const {
        OnDesktop()->SetScroll(bar.handle, position, first, last,
                               total ? visible * (last - first + 1) / total : 1);
    }

    MRESULT operator()(Window& bar, const Message& message) {
        switch (message.id) {
        case SBM_SETSCROLLBAR:
            first = SHORT(SHORT1FROMMP(message.second));
            // The last position is never below the first, which std::clamp requires here and in
            // the later messages.
            last = std::max(first, SHORT(SHORT2FROMMP(message.second)));
            position = std::clamp(SHORT(SHORT1FROMMP(message.first)), first, last);
            break;
        case SBM_SETPOS:
            position = std::clamp(SHORT(SHORT1FROMMP(message.first)), first, last);
            break;
        case SBM_SETTHUMBSIZE:
            visible = SHORT1FROMMP(message.first);
            total = SHORT2FROMMP(message.first);
            break;
        case SBM_QUERYPOS:
            return MPFROMLONG(USHORT(position));
        case SBM_QUERYRANGE:
            return MPFROM2SHORT(first, last);
        case WM_USER: { // a move of the user's; a step of a line is the program's to make
            const USHORT command = SHORT1FROMMP(message.first);
            const SHORT wanted = std::clamp(SHORT(SHORT2FROMMP(message.first)), first, last);
            // Only a finished drag sets the position here. For other moves it stays until the
            // program answers with SBM_SETPOS.
            if (command == SB_SLIDERPOSITION)
                position = wanted;
            Tell(bar, command, command == SB_SLIDERPOSITION ? position : wanted);
            // The position is read again, as the owner may have set a new one while it handled the
            // first message.
            Tell(bar, SB_ENDSCROLL, position);
            // Brings the desktop's bar back to the position kept here, in case the program didn't
            // accept the move.
            Show(bar);
            return nullptr;
        }
        default:
            return nullptr;
        }
        Show(bar);
        return MPFROMLONG(TRUE);
    }

    static void Tell(Window& bar, USHORT command, SHORT at) {
        const ULONG message = bar.style & SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
        // An owner takes precedence over the parent. If the owner is gone, nobody is told.
        const WindowPointer owner = bar.owner ? FindWindow(bar.owner) : bar.parent;
        if (owner)
            Send(*owner, {message, MPFROMLONG(bar.id), MPFROM2SHORT(at, command)});
    }
};

// A pick of the user's selects the line first, as LM_SELECTITEM would.
constexpr ULONG PickLine = WM_USER + 1;

} // namespace

void ServeAsListBox(Window& list) {
    list.procedure = [box = ListBox{}](Window& window, const Message& message) mutable {
        if (message.id != PickLine)
            return box(window, message);
        // The line is set here and not through LM_SELECTITEM, which would always report LN_SELECT,
        // while a double pick must report LN_ENTER.
        box.selected = SHORT(LONGFROMMP(message.first));
        box.Show(window);
        Notify(window, SHORT1FROMMP(message.second), window.handle);
        return MRESULT{};
    };
    // Must follow each change of procedure made here, or the window would keep the one from
    // CreateControl as its built-in one.
    list.builtIn = list.procedure;
    list.onInput = [](Window& window, const Input& input) {
        if (input.gesture == Gesture::Select || input.gesture == Gesture::Choose)
            Send(window, {PickLine, MPFROMLONG(input.value),
                          MPFROMLONG(input.gesture == Gesture::Choose ? LN_ENTER : LN_SELECT)});
    };
}

// Its field is an entry field, and its list the lines that LM_ messages give it, which the keys
// Up and Down would step through where a real list shows them.
void ServeAsComboBox(Window& combo) {
    ListBox model;
    model.inField = true;
    combo.procedure = [box = model](Window& window, const Message& message) mutable {
        // The messages for lines form one unbroken range of numbers and go to the list; all others
        // are for the field.
        if (message.id >= LM_QUERYITEMCOUNT && message.id <= LM_DELETEALL)
            return box(window, message);
        return EntryField(window, message);
    };
    combo.builtIn = combo.procedure;
}

WindowPointer CreateControl(Window& dialog, ULONG id, const ViewPlan& plan) {
    const WindowPointer control = CreateWindow(&dialog, id, plan);
    // This suits most kinds. Those that need other input replace it in their case below.
    control->onInput = ServeControlInput;
    switch (plan.kind) {
    case ViewKind::PushButton:
    case ViewKind::CheckBox:
    case ViewKind::RadioButton:
        control->procedure = Button{};
        break;
    case ViewKind::Canvas: // only a user button is made as a control with a canvas
        control->procedure = UserButton{};
        control->onInput = [](Window& button, const Input& input) {
            // The canvas of a user button reports raw pointer messages, so the release of button 1
            // is what counts as a click.
            if (input.gesture == Gesture::Pointer && input.value == WM_BUTTON1UP)
                Send(button, {BM_CLICK});
        };
        break;
    case ViewKind::EntryField:
        control->procedure = EntryField;
        OnDesktop()->LimitText(control->handle, DefaultTextLimit);
        break;
    case ViewKind::SpinButton:
        control->procedure = SpinButton{};
        break;
    case ViewKind::TextArea:
        control->procedure = Mle{};
        break;
    case ViewKind::ScrollBar:
        control->procedure = ScrollBar{};
        control->onInput = [](Window& bar, const Input& input) {
            // The value already holds the command and the position packed together, as the scroll
            // bar's WM_USER expects them.
            if (input.gesture == Gesture::Scroll)
                Send(bar, {WM_USER, MPFROMLONG(input.value)});
        };
        break;

    // Other kinds keep the procedure that CreateWindow gave them. A list gets its own from
    // ServeAsListBox, which the caller must call afterwards.
    default:
        break;
    }
    control->builtIn = control->procedure;
    return control;
}

} // namespace pm
