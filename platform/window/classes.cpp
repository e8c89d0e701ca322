// Window classes, and windows of any class made by the program.
#include "platform/window/classes.h"

#include <cstdio>
#include <map>

#include "os2/errors.h"
#include "os2/memory.h"
#include "platform/core/entries.h"
#include "platform/core/guest_memory.h"
#include "platform/window/controls.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

constexpr ULONG LongestClassName = 256;

// The map is made on first use and never destroyed, so a thread that is still running while the
// process ends finds it whole. Registering a class doesn't move the others: a pointer from
// FindClass stays good as more are added.
std::map<std::string, WindowClass>& Classes() {
    static auto& classes = *new std::map<std::string, WindowClass>;
    return classes;
}

// A distance from the parent's bottom becomes one from its top, which is how views are placed.
Box BoxFromBottom(HWND parent, LONG x, LONG y, LONG cx, LONG cy) {
    // With a parent 200 high, y = 10 and cy = 50 give a top of 200 - 10 - 50 = 140. A parent
    // without a known position counts as 0 high.
    const std::optional<Box> around = PositionOf(parent);
    const int height = around ? around->height : 0;
    return {int(x), int(height - y - cy), int(std::max(cx, 0L)), int(std::max(cy, 0L))};
}

// The structure that WM_CREATE points to lies in the program's memory for as long as it runs.
struct CreationBlock {
    CREATESTRUCT* structure = nullptr;
    CreationBlock(const CREATESTRUCT& value) {
        PVOID block;
        // When the allocation or the write fails, structure stays null, and WM_CREATE is still
        // sent, with a null second parameter.
        if (DosAllocMem(&block, sizeof value, PAG_COMMIT | PAG_READ | PAG_WRITE) == NO_ERROR) {
            structure = static_cast<CREATESTRUCT*>(block);
            // Another thread of the program may free any of its memory, this block too.
            if (!WriteGuest(structure, value)) {
                DosFreeMem(block);
                structure = nullptr;
            }
        }
    }
    // CreateOfClass holds the block as a local, so it is freed on both of its ways out. The
    // program can't use the pointer once creation has ended.
    ~CreationBlock() {
        if (structure)
            DosFreeMem(structure);
    }
};

} // namespace

// The style only matters for "#3" and "#5"; the other names have one view each. Nothing comes back
// for "#1", which WinCreateWindow handles before it asks here, nor for names of the program's own
// classes.
std::optional<ViewKind> ControlKindOf(const std::string& name, ULONG style) {
    const ULONG button = style & BS_PRIMARYSTYLES;
    if (name == "#3" && button == BS_USERBUTTON) // its owner paints it
        return ViewKind::Canvas;
    // Any primary style that is neither a check box nor a radio button ends as a push button.
    if (name == "#3")
        return button == BS_AUTOCHECKBOX || button == BS_CHECKBOX || button == BS_3STATE ||
                       button == BS_AUTO3STATE
                   ? ViewKind::CheckBox
               : button == BS_AUTORADIOBUTTON || button == BS_RADIOBUTTON ? ViewKind::RadioButton
                                                                          : ViewKind::PushButton;
    if (name == "#5")
        return (style & SS_PRIMARYSTYLES) == SS_ICON || (style & SS_PRIMARYSTYLES) == SS_BITMAP
                   ? ViewKind::Icon
                   : ViewKind::Text;
    if (name == "#2") // a combination box is its entry field, and keeps the lines of its list
        return ViewKind::EntryField;
    if (name == "#6")
        return ViewKind::EntryField;
    if (name == "#7")
        return ViewKind::List;
    if (name == "#10")
        return ViewKind::TextArea;
    if (name == "#32")
        return ViewKind::SpinButton;
    if (name == "#8") // the bar lies along its longer side, whatever the style says
        return ViewKind::ScrollBar;
    return std::nullopt;
}

const WindowClass* FindClass(const std::string& name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : &found->second;
}

std::string ClassNameOf(PCSZ name) {
    // A predefined class comes as a number in place of an address, so the mark is tested before
    // anything is read through the pointer. With 5 in the low 16 bits the name is "#5".
    const ULONG bits = ULONG(reinterpret_cast<uintptr_t>(name));
    if ((bits & PredefinedClassMark) == PredefinedClassMark)
        return "#" + std::to_string(bits & 0xFFFF);
    std::string text;
    // An empty name matches no class, since WinRegisterClass refuses to store one.
    return name && ReadGuestString(name, text, LongestClassName) ? text : "";
}

// Builds the window hidden and not yet created, sends it WM_CREATE, and only then gives it its
// visible state. The class is copied into the window at the start, so registering the name again
// while WM_CREATE is handled doesn't affect it.
WindowPointer CreateOfClass(Window* parent, const std::string& name, const WindowClass& kind,
                            ULONG id, ULONG style, Box box, const std::string& text,
                            PVOID controlData) {
    // WS_VISIBLE is held back until the program has accepted WM_CREATE, and is put back into the
    // style after that.
    const WindowPointer window =
        CreateWindow(parent, id, {ViewKind::Canvas, box, text, style & ~WS_VISIBLE});
    window->className = name;
    // A class registered with a dataSize of 0 still gets room for one ULONG.
    window->words.resize(std::max<ULONG>(kind.dataSize, sizeof(ULONG)));
    // The program's own pointer is kept beside the callable one, because WinSubclassWindow has to
    // hand it back.
    window->guestProcedure = kind.procedure;
    window->procedure = GuestProcedure(kind.procedure);
    window->created = false;
    // Pointer input is posted, so the program handles it when it takes it from its queue. The
    // value of the input is the message number itself.
    window->onInput = [](Window& target, const Input& input) {
        if (input.gesture != Gesture::Pointer)
            return;
        const LONG x = input.x;
        // Input counts rows from the top, the program from the bottom: in a picture 100 high, row
        // 0 becomes 99 and row 99 becomes 0.
        const LONG y = target.picture.height - 1 - input.y;
        constexpr USHORT HitTestNormal = 0;
        Post(target,
             {input.value, MPFROM2SHORT(SHORT(x), SHORT(y)), MPFROM2SHORT(HitTestNormal, 0)});
    };
    if (!parent)
        HideWindow(*window);
    // The fields are filled by position, and the height comes before the width.
    CREATESTRUCT values{nullptr,
                        controlData,
                        id,
                        HWND_TOP,
                        parent ? parent->handle : NULLHANDLE,
                        box.height,
                        box.width,
                        0,
                        0,
                        style,
                        nullptr,
                        nullptr,
                        parent ? parent->handle : HWND_DESKTOP};
    const CreationBlock block(values);
    // Any answer but zero refuses the window, which is then destroyed, and WinCreateWindow gives
    // NULLHANDLE.
    if (Send(*window, {WM_CREATE, controlData, block.structure})) {
        DestroyWindow(*window);
        return nullptr;
    }
    window->created = true;
    UpdatePictureSize(*window);
    window->style |= style & WS_VISIBLE;
    // A window without a parent has been hidden since before WM_CREATE, and WinCreateWindow shows
    // it as its last step.
    if (!(style & WS_VISIBLE) && parent)
        HideWindow(*window);
    return window;
}

} // namespace pm

using namespace pm;

BOOL WinRegisterClass(HAB, PCSZ name, PFNWP procedure, ULONG style, ULONG dataSize) {
    const Locked locked;
    const std::string text = ClassNameOf(name);
    // ClassNameOf turns predefined classes into names with "#", so this test also keeps a program
    // from replacing them. WinCreateWindow looks for registered classes before controls and relies
    // on it.
    if (text.empty() || text[0] == '#' || !procedure)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // A second registration replaces the first for windows made later; those that exist keep the
    // procedure they were made with.
    Classes()[text] = {procedure, style, dataSize};
    return TRUE;
}

BOOL WinQueryClassInfo(HAB, PCSZ name, CLASSINFO* info) {
    const Locked locked;
    const WindowClass* kind = FindClass(ClassNameOf(name));
    if (!kind)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WriteGuest(info, CLASSINFO{kind->style, kind->procedure, kind->dataSize}) ||
           Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

LONG WinQueryClassName(HWND handle, LONG size, PSZ buffer) {
    return WithWindow(handle, [&](Window& window) -> LONG {
        // The size includes the closing zero: a size of 5 gives "Wind" for "Window" and returns 4.
        // A size of 0 must not get further, as size - 1 would then ask substr for the whole name.
        if (size <= 0)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        const std::string name = window.className.substr(0, size - 1);
        return WriteGuest(buffer, name.c_str(), name.size() + 1)
                   ? LONG(name.size())
                   : LONG(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
    });
}

HWND WinCreateWindow(HWND parentHandle, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y,
                     LONG cx, LONG cy, HWND owner, HWND, ULONG id, PVOID controlData, PVOID) {
    const Locked locked;
    if (!CurrentQueue())
        return Fail(PMERR_NO_MSG_QUEUE);
    // A window on the desktop and an object window both have a null parent from here on.
    const bool onDesktop = parentHandle == HWND_DESKTOP || parentHandle == HWND_OBJECT;
    const WindowPointer parent = onDesktop ? nullptr : FindWindow(parentHandle);
    if (!onDesktop && !parent)
        return NULLHANDLE;
    const std::string name = ClassNameOf(className);
    const std::optional<std::string> windowText = OptionalText(text);
    if (!windowText)
        return Fail(PMERR_INVALID_STRING_PARM);
    const Box box = BoxFromBottom(parentHandle, x, y, cx, cy);
    WindowPointer window;
    if (name == "#1") {
        FRAMECDATA data{};
        if (controlData && !ReadGuest(static_cast<const FRAMECDATA*>(controlData), data))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        if (parent)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE); // a frame inside another is not kept
        window = CreateFrame(style, data.flCreateFlags, *windowText, data.hmodResources,
                             data.idResources, box);
    } else if (const WindowClass* kind = FindClass(name)) {
        window = CreateOfClass(parent.get(), name, *kind, id, style, box, *windowText, controlData);
    } else if (const std::optional<ViewKind> control = ControlKindOf(name, style);
               control && parent) {
        // A control needs a parent window, as it notifies it without a test for null. On the
        // desktop the same class name is refused below.
        window = CreateControl(*parent, id, {*control, box, *windowText, style});
        window->className = name;
        // These replace the procedure that CreateControl has just set. A combination box has the
        // view of an entry field, so only its name tells it apart.
        if (*control == ViewKind::List)
            ServeAsListBox(*window);
        else if (name == "#2")
            ServeAsComboBox(*window);
        if (!(style & WS_VISIBLE))
            HideWindow(*window);
    } else {
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    if (!window)
        return NULLHANDLE;
    // The values up to HWND_BOTTOM are special ones and not windows. An owner that isn't found is
    // passed over, and the creation still succeeds.
    if (owner > HWND_BOTTOM && FindWindow(owner))
        window->owner = owner;
    if (!window->parent && style & WS_VISIBLE)
        ShowWindow(*window);
    return window->handle;
}

PFNWP WinSubclassWindow(HWND handle, PFNWP procedure) {
    return WithWindow(handle, [&](Window& window) -> PFNWP {
        if (!procedure)
            return reinterpret_cast<PFNWP>(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
        // The layer's own procedures are reached through WinDefWindowProc, which runs them.
        PFNWP before = window.guestProcedure;
        // A window of the layer's own has no procedure that the program could call, so the program
        // gets the address of an entry that it can.
        if (!before)
            before = reinterpret_cast<PFNWP>(FindServedEntry("PMWIN", 911)->flat);
        // Both are set together, so the next subclassing gives back this procedure. The window's
        // builtIn is left as it was.
        window.guestProcedure = procedure;
        window.procedure = GuestProcedure(procedure);
        return before;
    });
}
