// How windows relate: parents, owners, siblings in their order, and enumerating them.
#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/window/classes.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

// An enumeration sees the children as they were when it began.
struct Enumeration {
    std::vector<HWND> windows;
    size_t next = 0;
};

std::map<HENUM, Enumeration>& Enumerations() {
    static auto& enumerations = *new std::map<HENUM, Enumeration>;
    return enumerations;
}

HENUM lastEnumeration;

// Children of the desktop are the top level windows. The first made is the topmost.
std::vector<WindowPointer> SiblingsOf(HWND parent) {
    if (parent == HWND_DESKTOP)
        return WindowsWhere([](const Window& window) { return !window.parent; });
    const WindowPointer window = FindWindow(parent);
    return window ? ChildrenOf(*window) : std::vector<WindowPointer>{};
}

HWND HandleOfParent(const Window& window) {
    return window.parent ? window.parent->handle : HWND_DESKTOP;
}

HWND Neighbour(const Window& window, int step) {
    const std::vector<WindowPointer> siblings = SiblingsOf(HandleOfParent(window));
    const auto found = std::ranges::find_if(
        siblings, [&](const WindowPointer& sibling) { return sibling.get() == &window; });
    const auto index = found - siblings.begin() + step;
    return index >= 0 && size_t(index) < siblings.size() ? siblings[index]->handle : NULLHANDLE;
}

HWND& SystemModal() {
    static HWND window;
    return window;
}

HWND ActiveHandle() {
    const WindowPointer active = FirstWindowWhere(
        [](const Window& window) { return window.handle == ActiveWindow() && !window.destroyed; });
    return active ? active->handle : NULLHANDLE;
}

bool IsShowing(const Window& window) {
    return window.style & WS_VISIBLE && (!window.parent || IsShowing(*window.parent));
}

} // namespace
} // namespace pm

using namespace pm;

HWND WinQueryWindow(HWND handle, LONG relation) {
    return WithWindow(handle, [&](Window& window) -> HWND {
        const std::vector<WindowPointer> children = ChildrenOf(window);
        switch (relation) {
        case QW_NEXT:
            return Neighbour(window, +1);
        case QW_PREV:
            return Neighbour(window, -1);
        case QW_TOP:
            return children.empty() ? NULLHANDLE : children.front()->handle;
        case QW_BOTTOM:
            return children.empty() ? NULLHANDLE : children.back()->handle;
        case QW_OWNER:
            return window.owner;
        case QW_PARENT:
            return HandleOfParent(window);
        case QW_NEXTTOP:
        case QW_PREVTOP:
            return TopLevelOf(window).handle;
        case QW_FRAMEOWNER:
            return window.owner;
        default:
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        }
    });
}

BOOL WinIsWindow(HAB, HWND handle) {
    const Locked locked;
    if (handle == HWND_DESKTOP || handle == HWND_OBJECT)
        return TRUE;
    const bool found = FindWindow(handle) != nullptr;
    LastPmError() = 0; // asking is no mistake
    return found;
}

BOOL WinIsWindowEnabled(HWND handle) {
    return WithWindow(handle, [](Window& window) { return BOOL(!(window.style & WS_DISABLED)); });
}

BOOL WinIsWindowVisible(HWND handle) {
    return WithWindow(handle, [](Window& window) { return BOOL(IsShowing(window)); });
}

BOOL WinIsWindowShowing(HWND handle) {
    return WithWindow(handle, [](Window& window) { return BOOL(IsShowing(window)); });
}

BOOL WinIsChild(HWND handle, HWND parent) {
    return WithWindow(handle, [&](Window& window) {
        for (const Window* above = window.parent.get(); above; above = above->parent.get()) {
            if (above->handle == parent)
                return TRUE;
        }
        return BOOL(parent == HWND_DESKTOP);
    });
}

// A thread's anchor block is the one that WinInitialize gave it.
HAB WinQueryAnchorBlock(HWND handle) {
    if (handle == HWND_DESKTOP || handle == HWND_OBJECT)
        return CurrentProcessId() << 16 | CurrentThreadId();
    return WithWindow(handle, [](Window& window) {
        return HAB(CurrentProcessId() << 16 | ThreadOfQueue(*window.queue));
    });
}

BOOL WinQueryWindowProcess(HWND handle, PID* process, TID* thread) {
    return WithWindow(handle, [&](Window& window) {
        const bool stored = (!process || WriteGuest(process, PID(CurrentProcessId()))) &&
                            (!thread || WriteGuest(thread, TID(ThreadOfQueue(*window.queue))));
        return stored || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

HWND WinQueryDesktopWindow(HAB, HDC) {
    return HWND_DESKTOP;
}

HWND WinQueryObjectWindow(HWND) {
    return HWND_OBJECT;
}

// A frame stays a frame: only children move between parents.
BOOL WinSetParent(HWND handle, HWND parentHandle, BOOL) {
    return WithWindow(handle, [&](Window& window) {
        if (parentHandle == HWND_DESKTOP || parentHandle == HWND_OBJECT) {
            if (!window.parent)
                return TRUE;
            // It stays among the views of its frame, out of sight, until it comes back.
            window.parked = window.style & WS_VISIBLE;
            HideWindow(window);
            UpdateFrameControls(TopLevelOf(window));
            UpdateClientSize(TopLevelOf(window));
            return TRUE;
        }
        const WindowPointer parent = FindWindow(parentHandle);
        if (!parent || !window.parent || &TopLevelOf(*parent) != &TopLevelOf(window))
            return Fail(PMERR_INVALID_HWND);
        window.parent = parent;
        if (std::exchange(window.parked, false) && window.kind != ViewKind::Text)
            ShowWindow(window);
        else
            window.style |= WS_VISIBLE;
        UpdateFrameControls(TopLevelOf(window));
        UpdateClientSize(TopLevelOf(window));
        return TRUE;
    });
}

BOOL WinSetOwner(HWND handle, HWND owner) {
    return WithWindow(handle, [&](Window& window) {
        if (owner && !FindWindow(owner))
            return FALSE;
        window.owner = owner;
        return TRUE;
    });
}

HWND WinQueryActiveWindow(HWND) {
    const Locked locked;
    return ActiveHandle();
}

BOOL WinSetActiveWindow(HWND, HWND handle) {
    return WithWindow(handle, [&](Window& window) {
        Window& top = TopLevelOf(window);
        ActiveWindow() = top.handle;
        OnDesktop()->Focus(top.handle);
        return TRUE;
    });
}

HWND WinQueryFocus(HWND) {
    const Locked locked;
    const WindowPointer focus = FirstWindowWhere(
        [](const Window& window) { return window.handle == FocusWindow() && !window.destroyed; });
    return focus ? focus->handle : ActiveHandle();
}

// The windows of other threads and of the owner stop listening until it goes.
BOOL WinSetSysModalWindow(HWND, HWND handle) {
    const Locked locked;
    if (handle && !FindWindow(handle))
        return FALSE;
    if (const WindowPointer before = FindWindow(std::exchange(SystemModal(), handle)))
        UnblockOthers(TopLevelOf(*before));
    LastPmError() = 0;
    if (const WindowPointer window = handle ? FindWindow(handle) : nullptr)
        BlockOthers(TopLevelOf(*window));
    return TRUE;
}

HWND WinQuerySysModalWindow(HWND) {
    const Locked locked;
    const WindowPointer window = FindWindow(SystemModal());
    LastPmError() = 0;
    return window && !window->destroyed ? window->handle : NULLHANDLE;
}

HENUM WinBeginEnumWindows(HWND parent) {
    const Locked locked;
    if (parent != HWND_DESKTOP && parent != HWND_OBJECT && !FindWindow(parent))
        return NULLHANDLE;
    Enumeration enumeration;
    if (parent != HWND_OBJECT) {
        for (const WindowPointer& window : SiblingsOf(parent))
            enumeration.windows.push_back(window->handle);
    }
    Enumerations()[++lastEnumeration] = enumeration;
    return lastEnumeration;
}

// Windows destroyed since the enumeration began are passed over.
HWND WinGetNextWindow(HENUM handle) {
    const Locked locked;
    const auto found = Enumerations().find(handle);
    if (found == Enumerations().end())
        return Fail(PMERR_INVALID_HENUM);
    Enumeration& enumeration = found->second;
    while (enumeration.next < enumeration.windows.size()) {
        const HWND next = enumeration.windows[enumeration.next++];
        if (FirstWindowWhere([&](const Window& window) { return window.handle == next; }))
            return next;
    }
    return NULLHANDLE;
}

BOOL WinEndEnumWindows(HENUM handle) {
    const Locked locked;
    return Enumerations().erase(handle) ? TRUE : Fail(PMERR_INVALID_HENUM);
}

// Points are relative to a window's bottom left corner, or the screen's for the desktop.
LONG WinMapWindowPoints(HWND from, HWND to, POINTL* points, LONG count) {
    const Locked locked;
    const auto originOf = [](HWND handle) -> std::optional<POINTL> {
        if (handle == HWND_DESKTOP)
            return POINTL{0, 0};
        POINTL origin{0, 0};
        for (WindowPointer window = FindWindow(handle); window; window = window->parent) {
            const std::optional<Box> box = PositionOf(window->handle);
            if (!box)
                return std::nullopt;
            origin.x += box->x;
            origin.y += box->y;
        }
        return origin;
    };
    const std::optional<POINTL> source = originOf(from);
    const std::optional<POINTL> target = originOf(to);
    if (!source || !target)
        return FALSE;
    if (count < 0)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    for (LONG index = 0; index < count; ++index) {
        POINTL point;
        if (!ReadGuest(points + index, point))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        point = {point.x + source->x - target->x, point.y + source->y - target->y};
        if (!WriteGuest(points + index, point))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
    return TRUE;
}

// The deepest visible child that holds the point, relative to the parent's bottom left corner.
HWND WinWindowFromPoint(HWND parentHandle, const POINTL* where, BOOL children) {
    POINTL point;
    if (!ReadGuest(where, point))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const Locked locked;
    HWND found = NULLHANDLE;
    for (HWND parent = parentHandle;;) {
        HWND inside = NULLHANDLE;
        for (const WindowPointer& window : SiblingsOf(parent)) {
            const std::optional<Box> box = PositionOf(window->handle);
            if (box && window->style & WS_VISIBLE && point.x >= box->x &&
                point.x < box->x + box->width && point.y >= box->y &&
                point.y < box->y + box->height) {
                inside = window->handle;
                point = {point.x - box->x, point.y - box->y};
                break;
            }
        }
        if (!inside)
            return found ? found : (parentHandle == HWND_DESKTOP ? HWND_DESKTOP : parentHandle);
        found = inside;
        if (!children)
            return found;
        parent = inside;
    }
}

// The title bar flashes until the program stops it.
BOOL WinFlashWindow(HWND handle, BOOL flash) {
    return WithWindow(handle, [&](Window& window) {
        Window& frame = TopLevelOf(window);
        if (frame.kind != ViewKind::Frame)
            return Fail(PMERR_INVALID_HWND);
        OnDesktop()->Flash(frame.handle, flash);
        return TRUE;
    });
}
