#include "platform/window/controls.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/core/guest_memory.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

constexpr int DefaultTextLimit = 32;

// How a spin button's input reaches its procedure.
constexpr ULONG SpinStep = WM_USER;

void Notify(Window& control, USHORT code, ULONG detail) {
    Send(*control.parent, {WM_CONTROL, MPFROM2SHORT(control.id, code), MPFROMLONG(detail)});
}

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
        const auto isInGroup = [&](const Window& other) {
            return other.parent == button.parent && other.group == button.group &&
                   other.kind == ViewKind::RadioButton;
        };
        if (button.kind == ViewKind::PushButton)
            return Post(*button.parent,
                        {WM_COMMAND, MPFROMLONG(button.id), MPFROMLONG(CMDSRC_PUSHBUTTON)});
        if (button.kind == ViewKind::CheckBox) {
            SetCheck(button, !checked);
        } else {
            for (const WindowPointer& member : WindowsWhere(isInGroup))
                SetCheck(*member, member.get() == &button);
        }
        Notify(button, BN_CLICKED, button.handle);
    }
};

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
        OnDesktop()->SetText(spin.handle, Text());
        return MPFROMLONG(TRUE);
    }

    std::string Text() const {
        return ULONG(value) < names.size() ? names[value] : std::to_string(value);
    }

    // Gives the number, or the index of the name. A size would ask for text.
    bool Query(LONG* result, USHORT size) const {
        return size == 0 && WriteGuest(result, LONG(value));
    }

    bool SetNames(std::span<PCSZ> texts) {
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
        if (up)
            value = value < upper ? value + 1 : lower;
        else
            value = value > lower ? value - 1 : upper;
        Notify(spin, up ? SPBN_UPARROW : SPBN_DOWNARROW, spin.handle);
    }
};

// It is always read-only, and grows at its end. A text limit would only hold back typing.
struct Mle {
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
        std::string text(std::min<size_t>(size, transfer.size()), '\0');
        IPT at;
        if (size > transfer.size() || !ReadGuest(text.data(), transfer.data(), size) ||
            !ReadGuest(place, at))
            return 0;
        std::erase(text, '\r');
        if (at >= 0 && !WriteGuest(place, IPT(at + text.size())))
            return 0;
        OnDesktop()->AppendText(mle.handle, text);
        return text.size();
    }
};

void ServeControlInput(Window& control, const Input& input) {
    switch (input.gesture) {
    case Gesture::Click:
        Send(control, {BM_CLICK});
        break;
    case Gesture::StepUp:
    case Gesture::StepDown:
        Send(control, {SpinStep, MPFROMLONG(input.gesture == Gesture::StepUp)});
        break;
    default:
        Notify(control, input.gesture == Gesture::Choose ? LN_ENTER : LN_SELECT, input.value);
    }
}

} // namespace

WindowPointer CreateControl(Window& dialog, ULONG id, const ViewPlan& plan) {
    const WindowPointer control = CreateWindow(&dialog, id, plan);
    control->onInput = ServeControlInput;
    switch (plan.kind) {
    case ViewKind::PushButton:
    case ViewKind::CheckBox:
    case ViewKind::RadioButton:
        control->procedure = Button{};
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
    default:
        break;
    }
    control->builtIn = control->procedure;
    return control;
}

} // namespace pm
