#include "platform/window/menus.h"

#include "os2/pm_menus.h"
#include "platform/core/guest_memory.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

constexpr int DeepestSubmenu = 8;

std::vector<MenuItem> ReadItems(Resource& menu, int depth) {
    std::vector<MenuItem> items;
    const USHORT count = menu.Read<MT>(offsetof(MT, rgMti)).cMti;
    menu.bad |= depth > DeepestSubmenu;
    while (items.size() < count && !menu.bad) {
        const MTI fixed = menu.Read<MTI>(offsetof(MTI, c));
        MenuItem item{fixed.afStyle, fixed.pad, fixed.idItem, {}, {}};
        if (item.style & MIS_TEXT)
            item.text = menu.ReadText();
        if (item.style & MIS_SUBMENU)
            item.items = ReadItems(menu, depth + 1);
        items.push_back(item);
    }
    return items;
}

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
        const USHORT mask = SHORT1FROMMP(message.second);
        switch (message.id) {
        case MM_QUERYITEMATTR:
            return MPFROMLONG(item->attributes & mask);
        case MM_SETITEMATTR:
            item->attributes = (item->attributes & ~mask) | (SHORT2FROMMP(message.second) & mask);
            OnDesktop()->SetMenuAttributes(bar.handle, item->id, item->attributes);
            return MPFROMLONG(TRUE);
        case MM_QUERYITEMRECT: {
            const Box box = OnDesktop()->WhereInMenuBar(bar.handle, item->id);
            auto* rectangle = static_cast<RECTL*>(message.second);
            const RECTL area{box.x, 0, box.x + box.width, box.height};
            return MPFROMLONG(box.width && WriteGuest(rectangle, area));
        }
        default:
            return nullptr;
        }
    }
};

} // namespace

bool LoadMenu(Window& frame, HMODULE module, ULONG id) {
    std::optional<Resource> resource = LoadResource(module, RT_MENU, id);
    if (!resource)
        return false;
    const Menu menu{ReadItems(*resource, 0)};
    if (!resource->IsSound())
        return false;
    const Box box{0, 0, OnDesktop()->Where(frame.handle).width, MenuBarHeight};
    const WindowPointer bar = CreateWindow(&frame, FID_MENU, {ViewKind::MenuBar, box});
    OnDesktop()->SetMenu(bar->handle, menu.items);
    bar->procedure = menu;
    bar->onInput = [](Window& window, const Input& pick) {
        Post(*window.parent, {WM_COMMAND, MPFROMLONG(pick.value), MPFROMLONG(CMDSRC_MENU)});
    };
    return true;
}

} // namespace pm

using namespace pm;

// A frame's menu bar takes the place of the one it had.
HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id) {
    return WithWindow(owner, [&](Window& frame) -> HWND {
        if (frame.kind != ViewKind::Frame)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        const WindowPointer before = FindChild(frame, FID_MENU);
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
    });
}
