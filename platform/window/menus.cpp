/*
 * Builds menus from the program's resources and answers messages about their items. The nested
 * templates are parsed into a tree, which goes both to the desktop for display and to the window's
 * procedure for its answers, so a change of attributes must reach both. A pick on the desktop
 * comes back as input and is posted to the owner as WM_COMMAND. A menu is either the bar of a
 * frame or has no parent, and only the second kind can pop up.
 */
#include "platform/window/menus.h"

#include "os2/pm_menus.h"
#include "platform/core/guest_memory.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

// The top level has depth 0, so eight levels of submenus are read and a ninth marks the resource
// as bad. This bounds the recursion, whatever the resource holds.
constexpr int DeepestSubmenu = 8;

std::vector<MenuItem> ReadItems(Resource& menu, int depth) {
    std::vector<MenuItem> items;
    const USHORT count = menu.Read<MT>(offsetof(MT, rgMti)).cMti;
    // The mark is shared by all levels, so setting it ends every enclosing loop too. MakeMenu asks
    // IsSound before it uses the items.
    menu.bad |= depth > DeepestSubmenu;
    while (items.size() < count && !menu.bad) {
        const MTI fixed = menu.Read<MTI>(offsetof(MTI, c));
        MenuItem item{fixed.afStyle, fixed.pad, fixed.idItem, {}, {}};
        // The text comes before the submenu in the resource, so the two must be read in this
        // order.
        if (item.style & MIS_TEXT)
            item.text = menu.ReadText();
        if (item.style & MIS_SUBMENU)
            item.items = ReadItems(menu, depth + 1);
        items.push_back(item);
    }
    return items;
}

// An item is tried before its submenu, and its submenu before the next item; of two equal ids the
// first in that order wins. The pointer leads into the tree itself, so attributes can be changed
// through it.
MenuItem* FindItem(std::vector<MenuItem>& items, USHORT id, bool inSubmenus) {
    for (MenuItem& item : items) {
        if (item.id == id)
            return &item;
        if (MenuItem* found = inSubmenus ? FindItem(item.items, id, true) : nullptr)
            return found;
    }
    return nullptr;
}

struct Menu {
    std::vector<MenuItem> items;

    MRESULT operator()(Window& bar, const Message& message) {
        MenuItem* item = FindItem(items, SHORT1FROMMP(message.first), SHORT2FROMMP(message.first));
        if (!item)
            return nullptr;
        // Only the two attribute messages use the mask. For MM_QUERYITEMRECT the second parameter
        // is a pointer.
        const USHORT mask = SHORT1FROMMP(message.second);
        switch (message.id) {
        case MM_QUERYITEMATTR:
            return MPFROMLONG(item->attributes & mask);
        case MM_SETITEMATTR:
            // Bits outside the mask keep their state: attributes 0x6000 with mask 0x2000 and value
            // 0 become 0x4000.
            item->attributes = (item->attributes & ~mask) | (SHORT2FROMMP(message.second) & mask);
            OnDesktop()->SetMenuAttributes(bar.handle, item->id, item->attributes);
            return MPFROMLONG(TRUE);
        case MM_QUERYITEMRECT: {
            const Box box = OnDesktop()->WhereInMenuBar(bar.handle, item->id);
            auto* rectangle = static_cast<RECTL*>(message.second);
            const RECTL area{box.x, 0, box.x + box.width, box.height};
            // An item without width is answered with FALSE, and the program's rectangle is left as
            // it was.
            return MPFROMLONG(box.width && WriteGuest(rectangle, area));
        }
        default:
            return nullptr;
        }
    }
};

// A frame's menu bar, or else a menu that pops up for its owner, which gets its commands.
WindowPointer MakeMenu(Window* frame, HWND owner, HMODULE module, ULONG id) {
    std::optional<Resource> resource = LoadResource(module, RT_MENU, id);
    if (!resource)
        return nullptr;
    const Menu menu{ReadItems(*resource, 0)};
    if (!resource->IsSound())
        return nullptr;
    const Box box{0, 0, frame ? OnDesktop()->Where(frame->handle).width : 0, MenuBarHeight};
    const WindowPointer bar = CreateWindow(frame, frame ? FID_MENU : id, {ViewKind::MenuBar, box});
    bar->className = "#4";
    bar->owner = frame ? frame->handle : owner;
    OnDesktop()->SetMenu(bar->handle, menu.items);
    bar->procedure = menu;
    bar->builtIn = menu;
    // The owner is looked up at each pick, since WinPopupMenu may have changed it and the window
    // may be gone. A pick without an owner is dropped.
    bar->onInput = [](Window& window, const Input& pick) {
        if (const WindowPointer owner = FindWindow(window.owner))
            Post(*owner, {WM_COMMAND, MPFROMLONG(pick.value), MPFROMLONG(CMDSRC_MENU)});
    };
    return bar;
}

} // namespace

bool LoadMenu(Window& frame, HMODULE module, ULONG id) {
    return MakeMenu(&frame, frame.handle, module, id) != nullptr;
}

} // namespace pm

using namespace pm;

// A frame's menu bar takes the place of the one it had. Any other owner gets a menu to pop up.
HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id) {
    const Locked locked;
    const WindowPointer frame =
        owner == HWND_DESKTOP || owner == HWND_OBJECT ? nullptr : FindWindow(owner);
    if (!frame || frame->kind != ViewKind::Frame) {
        // The two special handles give a menu without an owner; any other handle must belong to a
        // window.
        if (!frame && owner != HWND_DESKTOP && owner != HWND_OBJECT)
            return NULLHANDLE;
        const WindowPointer menu =
            MakeMenu(nullptr, frame ? frame->handle : NULLHANDLE, module, id);
        return menu ? menu->handle : NULLHANDLE;
    }
    return [&](Window& frame) -> HWND {
        const WindowPointer before = FindChild(frame, FID_MENU);
        // With its id cleared, the old bar cannot be mistaken for the new one by FindChild. It is
        // destroyed only once the new bar stands; if loading fails, it gets its id back and the
        // frame keeps it.
        if (before)
            before->id = 0;
        if (!LoadMenu(frame, module, id)) {
            if (before)
                before->id = FID_MENU;
            return NULLHANDLE;
        }
        if (before)
            DestroyWindow(*before);
        UpdateClientSize(frame);
        const WindowPointer menu = FindChild(frame, FID_MENU);
        return menu ? menu->handle : NULLHANDLE;
    }(*frame);
}

// The menu pops up at the point, relative to the parent's bottom left corner, and its commands go
// to the owner given here.
BOOL WinPopupMenu(HWND parent, HWND owner, HWND menuHandle, LONG x, LONG y, LONG, ULONG) {
    const Locked locked;
    const WindowPointer menu = FindWindow(menuHandle);
    const WindowPointer at = FindWindow(parent);
    if (!menu || !at || menu->kind != ViewKind::MenuBar || menu->parent)
        return FALSE;
    // The new owner stays after this call. One that is not found leaves the earlier owner in
    // place.
    if (owner && FindWindow(owner))
        menu->owner = owner;
    const std::optional<Box> box = PositionOf(parent);
    if (!box)
        return FALSE;
    const Box inTop = BoxInTopLevel(*at);
    // The program counts y upwards from the parent's bottom, the desktop downwards from the top.
    // With the parent at 50, 200 high, and y 30, the menu opens at 50 + 200 - 30 = 220.
    OnDesktop()->PopUp(menuHandle, TopLevelOf(*at).handle, inTop.x + x, inTop.y + box->height - y);
    return TRUE;
}
