/*
 * Builds dialogs from templates in a program's resources, adds button rows to the layer's own, and
 * runs them until they end. A template is read in full before any window is made; its first item
 * becomes the dialog and the rest its controls. Running and dismissing meet in the window's
 * `dismissed`, `destroyed` and `result`: Dismiss sets the first and last and wakes the thread, and
 * the dispatching loop ends once either flag is set. A program's procedure can set both flags
 * while the dialog is still being loaded, so the callers of LoadDialog look at them before showing
 * it.
 */
#include "platform/window/dialogs.h"

#include <algorithm>

#include "platform/window/classes.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

constexpr int DialogUnit = 2; // pels, both ways
// As the first byte of an icon control's text, it says that a resource number follows instead of
// characters.
constexpr char IconMark = '\xFF';

// Adds the strings to the raw item, whose own offsets mean something only inside the resource.
struct TemplateItem : DLGTITEM {
    std::string text;
    std::string className; // "#3" for a class of the window system's
};

// The dialog itself comes first.
std::vector<TemplateItem> ReadTemplate(Resource& resource) {
    // Items lie one behind the other from here, while their strings lie elsewhere in the resource.
    const size_t start = resource.Read<DLGTEMPLATE>().offadlgti;
    std::vector<TemplateItem> items;
    do {
        // Reading the strings moves the position, so each item's place is worked out anew from the
        // number already read.
        resource.position = start + items.size() * sizeof(DLGTITEM);
        TemplateItem& item = items.emplace_back(resource.Read<DLGTITEM>());
        // The offset counts only when there is text.
        resource.position = item.cchText ? item.offText : 0;
        item.text = resource.ReadBytes(item.cchText);
        if (item.cchClassName) {
            resource.position = item.offClassName;
            item.className = resource.ReadBytes(item.cchClassName);
            // The name ends at its first zero, so that a zero within the counted bytes does not
            // spoil the comparison with names such as "#2".
            item.className.resize(item.className.find('\0') == std::string::npos
                                      ? item.className.size()
                                      : item.className.find('\0'));
        } else {
            // Without a name, the offset field itself holds the class number: 3 becomes "#3".
            item.className = "#" + std::to_string(item.offClassName);
        }
    } while (items.size() <= items.front().cChildren && !resource.bad);
    // There is at least one item even from a damaged resource, but the caller must check IsSound
    // before using the list.
    return items;
}

// An item lies relative to the bottom left corner of `around`.
Box BoxOf(const DLGTITEM& item, Box around) {
    // Templates count y upwards and boxes count it downwards. In a box 200 high at y 0, an item
    // with y 10 and cy 20 gets the top 200 - 30 * 2 = 140 and the height 40, which leaves 20 pels
    // below it.
    return {around.x + item.x * DialogUnit,
            around.y + around.height - (item.y + item.cy) * DialogUnit, item.cx * DialogUnit,
            item.cy * DialogUnit};
}

// Moves the box but never resizes it. The lower bound is applied last, so a box of 700 on a screen
// of 640 goes to 0 and not to -60, and its top left corner stays in sight.
Box KeptOnScreen(Box box) {
    const Box screen = OnDesktop()->Where(NULLHANDLE);
    box.x = std::max(std::min(box.x, screen.width - box.width), 0);
    box.y = std::max(std::min(box.y, screen.height - box.height), 0);
    return box;
}

// A control of the program's own class is made as WinCreateWindow makes it. One of a class that
// the window system lacks shows its text, so that the rest of the dialog still works.
bool AddControl(Window& dialog, const TemplateItem& item, int height, HMODULE module) {
    // With x and y at zero, the box is relative to the dialog and not to the screen.
    const Box box = BoxOf(item, {.height = height});
    if (const WindowClass* kind = FindClass(item.className)) {
        return CreateOfClass(&dialog, item.className, *kind, item.id, item.flStyle, box, item.text,
                             nullptr) != nullptr;
    }
    const ViewKind kind = ControlKindOf(item.className, item.flStyle).value_or(ViewKind::Text);
    const WindowPointer control =
        CreateControl(dialog, item.id, {kind, box, item.text, item.flStyle});
    // The template's class name is kept even when a text stands in for the control.
    control->className = item.className;
    if (kind == ViewKind::List)
        ServeAsListBox(*control);
    else if (item.className == "#2")
        ServeAsComboBox(*control);
    // The template decides whether the control is seen, whatever CreateControl was given.
    if (!(item.flStyle & WS_VISIBLE))
        HideWindow(*control);
    if (kind != ViewKind::Icon)
        return true;
    // The text is read as a small resource of its own: the mark, then two bytes with the number.
    // Without the mark this returns false, and LoadDialog gives up the whole dialog.
    Resource name{item.text};
    name.bad = name.Read<char>() != IconMark;
    const USHORT icon = name.Read<USHORT>();
    return name.IsSound() &&
           LoadIcon(control->handle, module, icon, (item.flStyle & SS_PRIMARYSTYLES) == SS_BITMAP);
}

WindowPointer LoadDialog(HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID data) {
    if (!CurrentQueue()) {
        Fail(PMERR_NO_MSG_QUEUE);
        return nullptr;
    }
    std::optional<Resource> resource = LoadResource(module, RT_DIALOG, id);
    if (!resource)
        return nullptr;
    const std::vector<TemplateItem> items = ReadTemplate(*resource);
    if (!resource->IsSound())
        return nullptr;

    const TemplateItem& frame = items.front();
    // The owner's place is not known until CreateDialog has settled on the owner, so only the size
    // of this box holds; the position follows below.
    const WindowPointer dialog = CreateDialog(owner, frame.id, BoxOf(frame, {}), frame.text);
    const Box box = KeptOnScreen(BoxOf(frame, OnDesktop()->Where(dialog->owner)));
    OnDesktop()->Place(dialog->handle, box);
    dialog->style = frame.flStyle;
    // Stops at the first control that cannot be made. The order of the template is kept, which
    // WinEnumDlgItem relies on.
    if (!std::all_of(items.begin() + 1, items.end(), [&](const TemplateItem& item) {
            return AddControl(*dialog, item, box.height, module);
        })) {
        DestroyWindow(*dialog);
        return nullptr;
    }
    // Set only after the controls exist, so until then the default procedure serves the dialog,
    // and it stays when the program gives none.
    if (procedure)
        dialog->procedure = GuestProcedure(procedure);
    // Comes last, so that the procedure finds every control in place.
    Send(*dialog, {WM_INITDLG, nullptr, data});
    return dialog;
}

} // namespace

// Neither a null owner nor the desktop is looked up. Any other owner is replaced by the top-level
// window that it belongs to.
WindowPointer CreateDialog(HWND owner, ULONG id, Box box, const std::string& title) {
    const WindowPointer dialog =
        CreateWindow(nullptr, id, {ViewKind::Dialog, box, title, WS_GROUP});
    if (const WindowPointer window = owner > HWND_DESKTOP ? FindWindow(owner) : nullptr)
        dialog->owner = TopLevelOf(*window).handle;
    dialog->procedure = DefaultDialogProcedure;
    // Stays the default when LoadDialog puts the program's procedure in `procedure`.
    dialog->builtIn = DefaultDialogProcedure;
    dialog->className = "#1";
    // Posted as a command, so Escape reaches the dialog's procedure like a Cancel button would,
    // and the procedure may refuse it.
    dialog->onInput = [](Window& window, const Input&) { // only Escape comes here
        Post(window, {WM_COMMAND, MPFROMLONG(DID_CANCEL), MPFROMLONG(CMDSRC_ACCELERATOR)});
    };
    return dialog;
}

void AddButtons(Window& dialog, const std::vector<ButtonPlan>& buttons, ULONG defaultId) {
    const Box inside = OnDesktop()->Where(dialog.handle);
    const int pitch = ButtonWidth + Spacing;
    // The last button needs no gap behind it, hence the added Spacing. Two buttons in a width of
    // 400 start at 400 - 16 + 8 - 2 * 96 = 200 and 296, and the second ends at 384, a Margin from
    // the edge.
    Box box{inside.width - Margin + Spacing - int(buttons.size()) * pitch,
            inside.height - Margin - FieldHeight, ButtonWidth, FieldHeight};
    for (const ButtonPlan& button : buttons) {
        // Only the first button starts a group, so the row forms one.
        const ULONG style = WS_TABSTOP | (&button == &buttons.front() ? WS_GROUP : 0) |
                            (button.id == defaultId ? BS_DEFAULT : 0);
        CreateControl(dialog, button.id, {ViewKind::PushButton, box, button.text, style});
        box.x += pitch;
    }
}

MRESULT DefaultDialogProcedure(Window& dialog, const Message& message) {
    // The id of the button becomes the dialog's result.
    if (message.id == WM_COMMAND)
        Dismiss(dialog, SHORT1FROMMP(message.first));
    else if (message.id == WM_CLOSE)
        Dismiss(dialog, DID_CANCEL);
    return nullptr;
}

// Only hides the dialog; destroying it is left to whoever runs it. The flag and result are set
// before the wake, so that the woken loop finds them.
void Dismiss(Window& dialog, ULONG result) {
    dialog.dismissed = true;
    dialog.result = result;
    HideWindow(dialog);
    Wake(dialog);
}

// The caller must hold a pointer to the dialog, as its fields are still read after it is
// destroyed.
ULONG RunModal(Window& dialog) {
    const auto isOver = [&] { return dialog.dismissed || dialog.destroyed; };
    // A dialog that ended during WM_INITDLG is never shown.
    if (!isOver()) {
        BlockOthers(dialog);
        ShowWindow(dialog);
        DispatchUntil(isOver);
    }
    DestroyWindow(dialog);
    // Destroyed without being dismissed counts as cancelled.
    return dialog.dismissed ? dialog.result : DID_CANCEL;
}

} // namespace pm

using namespace pm;

HWND WinLoadDlg(HWND, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID data) {
    const Locked locked;
    const WindowPointer dialog = LoadDialog(owner, procedure, module, id, data);
    if (!dialog || dialog->destroyed)
        return NULLHANDLE;
    if (dialog->style & WS_VISIBLE && !dialog->dismissed)
        ShowWindow(*dialog);
    return dialog->handle;
}

ULONG WinDlgBox(HWND, HWND owner, PFNWP procedure, HMODULE module, ULONG id, PVOID data) {
    const Locked locked;
    const WindowPointer dialog = LoadDialog(owner, procedure, module, id, data);
    return dialog ? RunModal(*dialog) : DID_ERROR;
}

BOOL WinDismissDlg(HWND handle, ULONG result) {
    return WithWindow(handle, [&](Window& dialog) {
        Dismiss(dialog, result);
        return TRUE;
    });
}

MRESULT WinDefDlgProc(HWND handle, ULONG message, MPARAM first, MPARAM second) {
    return WithWindow(handle, [&](Window& dialog) {
        return DefaultDialogProcedure(dialog, {message, first, second});
    });
}

// Like WinDlgBox, but for a dialog that WinLoadDlg made, which stays until it is destroyed.
ULONG WinProcessDlg(HWND handle) {
    return WithWindow(handle, [&](Window& dialog) {
        const auto isOver = [&] { return dialog.dismissed || dialog.destroyed; };
        // Clears what an earlier run left, or the loop would end at once.
        dialog.dismissed = false;
        BlockOthers(dialog);
        ShowWindow(dialog);
        DispatchUntil(isOver);
        HideWindow(dialog);
        // Unlike RunModal, this reports an error for a dialog destroyed before it was dismissed.
        return dialog.destroyed && !dialog.dismissed ? DID_ERROR : dialog.result;
    });
}

// Tab stops and groups, among the dialog's controls in the order of their making.
HWND WinEnumDlgItem(HWND handle, HWND item, ULONG code) {
    return WithWindow(handle, [&](Window& dialog) -> HWND {
        std::vector<WindowPointer> items = ChildrenOf(dialog);
        // Hidden and disabled controls take no part, not even as the starting item.
        std::erase_if(items, [](const WindowPointer& each) {
            return !(each->style & WS_VISIBLE) || each->style & WS_DISABLED;
        });
        if (items.empty())
            return NULLHANDLE;
        const auto at = std::ranges::find_if(
            items, [&](const WindowPointer& each) { return each->handle == item; });
        const size_t index = at == items.end() ? 0 : at - items.begin();
        // Walks round the list from the neighbour of `from` and tries `from` itself last, so a
        // lone tab stop is its own next. Adding the size first keeps steps back from going below
        // zero: with 3 items, one back from 0 is (0 + 3 - 1) % 3 = 2.
        const auto step = [&](size_t from, int direction, auto suits) -> HWND {
            for (size_t tried = 1; tried <= items.size(); ++tried) {
                const size_t next = (from + items.size() + direction * tried) % items.size();
                if (suits(*items[next]))
                    return items[next]->handle;
            }
            return NULLHANDLE;
        };
        const auto isTabStop = [](const Window& each) { return bool(each.style & WS_TABSTOP); };
        // -1 stands for an item that is not in the list, and so for no group.
        const int group = at == items.end() ? -1 : (*at)->group;
        const auto inGroup = [&](const Window& each) { return each.group == group; };
        switch (code) {
        case EDI_FIRSTTABITEM:
            // Starting at the last item makes the first one the first to be tried.
            return step(items.size() - 1, +1, isTabStop);
        case EDI_LASTTABITEM:
            return step(0, -1, isTabStop);
        case EDI_NEXTTABITEM:
            return step(index, +1, isTabStop);
        case EDI_PREVTABITEM:
            return step(index, -1, isTabStop);
        case EDI_FIRSTGROUPITEM:
            // The search cannot fail, because the item itself is in its group.
            return group < 0 ? NULLHANDLE
                             : (*std::ranges::find_if(items, [&](const WindowPointer& each) {
                                   return each->group == group;
                               }))->handle;
        case EDI_LASTGROUPITEM: {
            HWND last = NULLHANDLE;
            for (const WindowPointer& each : items)
                last = each->group == group ? each->handle : last;
            return last;
        }
        case EDI_NEXTGROUPITEM:
            return group < 0 ? NULLHANDLE : step(index, +1, inGroup);
        case EDI_PREVGROUPITEM:
            return group < 0 ? NULLHANDLE : step(index, -1, inGroup);
        default:
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        }
    });
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG id, ULONG message, MPARAM first, MPARAM second) {
    return WinSendMsg(WinWindowFromID(dialog, id), message, first, second);
}
