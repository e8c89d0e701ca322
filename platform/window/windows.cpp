#include "platform/window/windows.h"

#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Handles are never used again, so the order of the table is the order of creation.
HWND lastHandle = 0x80000000;
int lastGroup;

std::map<HWND, WindowPointer>& Table() {
    static auto& table = *new std::map<HWND, WindowPointer>; // the desktop's thread outlives exit
    return table;
}

void UpdateEnabled(const Window& window) {
    OnDesktop()->Enable(window.handle, !(window.style & WS_DISABLED) && !window.blockedCount);
}

void ChangeBlockedCount(const std::vector<HWND>& handles, int change) {
    for (const HWND handle : handles) {
        if (const auto found = Table().find(handle); found != Table().end()) {
            found->second->blockedCount += change;
            UpdateEnabled(*found->second);
        }
    }
}

} // namespace

Window::~Window() {
    OnDesktop()->Destroy(handle);
}

HWND& ActiveWindow() {
    static HWND active;
    return active;
}

HWND& FocusWindow() {
    static HWND focus;
    return focus;
}

WindowPointer FindWindow(HWND handle) {
    if (const auto found = Table().find(handle); found != Table().end())
        return found->second;
    Fail(PMERR_INVALID_HWND);
    return nullptr;
}

std::vector<WindowPointer> WindowsWhere(const std::function<bool(const Window&)>& condition) {
    std::vector<WindowPointer> found;
    for (const auto& [handle, window] : Table()) {
        if (condition(*window))
            found.push_back(window);
    }
    return found;
}

WindowPointer FindChild(const Window& parent, ULONG id) {
    return FirstWindowWhere(
        [&](const Window& window) { return window.parent.get() == &parent && window.id == id; });
}

WindowPointer FirstWindowWhere(const std::function<bool(const Window&)>& condition) {
    const std::vector<WindowPointer> found = WindowsWhere(condition);
    return found.empty() ? nullptr : found.front();
}

Window& TopLevelOf(Window& window) {
    return window.parent ? TopLevelOf(*window.parent) : window;
}

const Window& TopLevelOf(const Window& window) {
    return window.parent ? TopLevelOf(*window.parent) : window;
}

std::vector<WindowPointer> ChildrenOf(const Window& parent) {
    return WindowsWhere([&](const Window& window) { return window.parent.get() == &parent; });
}

WindowPointer CreateWindow(Window* parent, ULONG id, const ViewPlan& plan) {
    const auto window = std::make_shared<Window>();
    window->handle = ++lastHandle;
    window->id = id;
    window->kind = plan.kind;
    // A view starts hidden only at the top level.
    window->style = parent ? plan.style | WS_VISIBLE : plan.style & ~WS_VISIBLE;
    window->group = plan.style & WS_GROUP ? ++lastGroup : lastGroup;
    window->parent = parent ? parent->shared_from_this() : nullptr;
    window->queue = CurrentQueue();
    window->procedure = DefaultProcedure;
    window->builtIn = DefaultProcedure;
    window->words.resize(sizeof(ULONG));
    Table()[window->handle] = window;
    // The desktop knows only top level windows and the views in them.
    ViewPlan placed = plan;
    if (parent && parent->parent) {
        const Box origin = BoxInTopLevel(*parent);
        placed.box.x += origin.x;
        placed.box.y += origin.y;
    }
    OnDesktop()->Create(window->handle, parent ? TopLevelOf(*parent).handle : NULLHANDLE,
                        window->group, placed);
    if (plan.style & WS_DISABLED)
        UpdateEnabled(*window);
    return window;
}

void DestroyWindow(Window& window) {
    if (std::exchange(window.destroyed, true))
        return;
    HideWindow(window);
    Send(window, {WM_DESTROY});
    for (const WindowPointer& child : ChildrenOf(window))
        Send(*child, {WM_DESTROY});
    DiscardWindow(window);
}

void DiscardWindow(Window& window) {
    window.destroyed = true;
    HideWindow(window);
    for (const WindowPointer& child : ChildrenOf(window))
        DiscardWindow(*child);
    Table().erase(window.handle);
}

void BlockOthers(Window& modal) {
    const auto isBlocked = [&](const Window& window) {
        return !window.parent && !window.neverBlocked && &window != &modal &&
               (window.queue == modal.queue || window.handle == modal.owner);
    };
    for (const WindowPointer& window : WindowsWhere(isBlocked))
        modal.blocks.push_back(window->handle);
    ChangeBlockedCount(modal.blocks, +1);
}

// The others listen again first, so that one of them gets the keyboard.
void UnblockOthers(Window& modal) {
    ChangeBlockedCount(std::exchange(modal.blocks, {}), -1);
}

void HideWindow(Window& window) {
    window.style &= ~WS_VISIBLE;
    UnblockOthers(window);
    OnDesktop()->Hide(window.handle);
}

void ShowWindow(Window& window) {
    UpdateClientSize(window);
    if (!window.destroyed)
        window.style |= WS_VISIBLE;
    if (!window.parent && !window.destroyed)
        ActiveWindow() = window.handle;
    if (!window.destroyed)
        OnDesktop()->Show(window.handle,
                          Table().contains(window.owner) ? window.owner : NULLHANDLE);
}

void EnableWindow(Window& window, bool enable) {
    window.style = enable ? window.style & ~WS_DISABLED : window.style | WS_DISABLED;
    UpdateEnabled(window);
}

Procedure GuestProcedure(PFNWP procedure) {
    return [procedure](Window& window, const Message& message) {
        const Unlocked unlocked;
        return CallGuest(procedure, window.handle, message.id, message.first, message.second);
    };
}

MRESULT DefaultProcedure(Window& window, const Message& message) {
    if (message.id == WM_PAINT)
        window.invalid = {};
    else if (message.id == WM_CLOSE)
        Post(window, {WM_QUIT});
    else if (message.id == WM_SYSCOMMAND && window.parent && window.parent->kind == ViewKind::Frame)
        return Send(*window.parent, message); // the frame carries out the system menu's commands
    return nullptr;
}

} // namespace pm

using namespace pm;

MRESULT WinDefWindowProc(HWND handle, ULONG message, MPARAM first, MPARAM second) {
    return WithWindow(handle, [&](Window& window) {
        return window.builtIn(window, {message, first, second});
    });
}

BOOL WinDestroyWindow(HWND handle) {
    return WithWindow(handle, [](Window& window) {
        if (window.queue != CurrentQueue())
            return Fail(PMERR_CALL_FROM_WRONG_THREAD);
        DestroyWindow(window);
        return TRUE;
    });
}

HWND WinWindowFromID(HWND handle, ULONG id) {
    return WithWindow(handle, [&](Window& parent) {
        const WindowPointer child = FindChild(parent, id);
        return child ? child->handle : NULLHANDLE;
    });
}

// A positive index is a byte offset into the class's window words.
template <class T>
std::optional<T> ReadWord(Window& window, LONG index) {
    T value{};
    if (index == QWL_USER && sizeof(T) == sizeof(PVOID) && window.words.size() >= sizeof(T))
        std::memcpy(&value, window.words.data(), sizeof value);
    else if (index >= 0 && size_t(index) + sizeof(T) <= window.words.size())
        std::memcpy(&value, window.words.data() + index, sizeof value);
    else if (index == QWS_ID)
        value = T(window.id);
    else if (index == QWL_STYLE)
        value = T(window.style);
    else if (index == QWL_HMQ)
        value = T(0x40000000 | ThreadOfQueue(*window.queue));
    else if (index == QWP_PFNWP)
        value = T(reinterpret_cast<uintptr_t>(window.guestProcedure));
    else
        return std::nullopt;
    return value;
}

template <class T>
BOOL WriteWord(Window& window, LONG index, T value) {
    if (index >= 0 && size_t(index) + sizeof(T) <= window.words.size()) {
        std::memcpy(window.words.data() + index, &value, sizeof value);
        return TRUE;
    }
    if (index == QWS_ID) {
        window.id = value;
        return TRUE;
    }
    if (index == QWL_STYLE) {
        const ULONG before = window.style;
        window.style = value;
        if ((before ^ window.style) & WS_DISABLED)
            EnableWindow(window, !(window.style & WS_DISABLED));
        return TRUE;
    }
    return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

PVOID WinQueryWindowPtr(HWND handle, LONG index) {
    return WithWindow(handle, [&](Window& window) {
        const std::optional<ULONG> value = ReadWord<ULONG>(window, index);
        return value ? reinterpret_cast<PVOID>(*value)
                     : MPFROMLONG(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
    });
}

BOOL WinSetWindowPtr(HWND handle, LONG index, PVOID pointer) {
    return WithWindow(handle, [&](Window& window) {
        return WriteWord(window, index, ULONG(reinterpret_cast<uintptr_t>(pointer)));
    });
}

ULONG WinQueryWindowULong(HWND handle, LONG index) {
    return WithWindow(handle, [&](Window& window) {
        return ReadWord<ULONG>(window, index).value_or(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
    });
}

USHORT WinQueryWindowUShort(HWND handle, LONG index) {
    return WithWindow(handle, [&](Window& window) {
        return ReadWord<USHORT>(window, index).value_or(Fail(PMERR_PARAMETER_OUT_OF_RANGE));
    });
}

BOOL WinSetWindowULong(HWND handle, LONG index, ULONG value) {
    return WithWindow(handle, [&](Window& window) { return WriteWord(window, index, value); });
}

BOOL WinSetWindowUShort(HWND handle, LONG index, USHORT value) {
    return WithWindow(handle, [&](Window& window) { return WriteWord(window, index, value); });
}

LONG WinQueryWindowTextLength(HWND handle) {
    return WithWindow(handle, [&](Window&) { return LONG(OnDesktop()->Text(handle).size()); });
}

LONG WinQueryWindowText(HWND handle, LONG size, PSZ buffer) {
    return WithWindow(handle, [&](Window&) -> LONG {
        if (size <= 0)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        const std::string text = OnDesktop()->Text(handle).substr(0, size - 1);
        return WriteGuest(buffer, text.c_str(), text.size() + 1)
                   ? LONG(text.size())
                   : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

// The title bar's text is the frame's.
BOOL WinSetWindowText(HWND handle, PCSZ text) {
    std::string copy;
    if (!ReadGuestString(text, copy))
        return Fail(PMERR_INVALID_STRING_PARM);
    return WithWindow(handle, [&](Window& window) {
        OnDesktop()->SetText(handle, copy);
        if (window.id == FID_TITLEBAR && window.parent && window.parent->kind == ViewKind::Frame)
            OnDesktop()->SetText(window.parent->handle, copy);
        else if (const WindowPointer title =
                     window.kind == ViewKind::Frame ? FindChild(window, FID_TITLEBAR) : nullptr)
            OnDesktop()->SetText(title->handle, copy);
        return TRUE;
    });
}

// A window keeps any presentation parameter; the desktop draws a text in its foreground color.
BOOL WinSetPresParam(HWND handle, ULONG id, ULONG size, PCVOID value) {
    constexpr ULONG LargestValue = 0x10000;
    std::string bytes(std::min(size, LargestValue), '\0');
    if (size > LargestValue || !ReadGuest(bytes.data(), value, size))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithWindow(handle, [&](Window& window) {
        window.presentationParameters[id] = bytes;
        if (id == PP_FOREGROUNDCOLORINDEX && size == sizeof(LONG)) {
            LONG index;
            std::memcpy(&index, bytes.data(), sizeof index);
            OnDesktop()->SetTextColor(handle, ColorOf(index));
        }
        Send(window, {WM_PRESPARAMCHANGED, MPFROMLONG(id)});
        return TRUE;
    });
}

// The first of the two that the window or, unless told not to, its owners and parents have. A
// color given as an index comes back as RGB where the flag of that id asks for it.
ULONG WinQueryPresParam(HWND handle, ULONG id, ULONG otherId, ULONG* found, ULONG size, PVOID value,
                        ULONG options) {
    return WithWindow(handle, [&](Window& window) -> ULONG {
        for (Window* holder = &window; holder;
             holder = options & QPF_NOINHERIT ? nullptr : holder->parent.get()) {
            for (const ULONG wanted : {id, otherId}) {
                const auto entry = wanted ? holder->presentationParameters.find(wanted)
                                          : holder->presentationParameters.end();
                if (entry == holder->presentationParameters.end())
                    continue;
                std::string bytes = entry->second;
                const bool isIndex = (wanted == id && options & QPF_ID1COLORINDEX) ||
                                     (wanted == otherId && options & QPF_ID2COLORINDEX);
                if (isIndex && bytes.size() == sizeof(LONG)) {
                    LONG index;
                    std::memcpy(&index, bytes.data(), sizeof index);
                    const Pel pel = ColorOf(index);
                    const ULONG rgb = ULONG(pel.red) << 16 | pel.green << 8 | pel.blue;
                    bytes.assign(reinterpret_cast<const char*>(&rgb), sizeof rgb);
                }
                bytes.resize(std::min<size_t>(bytes.size(), size));
                if ((found && !WriteGuest(found, wanted)) ||
                    !WriteGuest(value, bytes.data(), bytes.size()))
                    return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
                return bytes.size();
            }
        }
        return 0;
    });
}

BOOL WinRemovePresParam(HWND handle, ULONG id) {
    return WithWindow(handle, [&](Window& window) {
        if (!window.presentationParameters.erase(id))
            return FALSE;
        Send(window, {WM_PRESPARAMCHANGED, MPFROMLONG(id)});
        return TRUE;
    });
}

BOOL WinEnableWindow(HWND handle, BOOL enable) {
    return WithWindow(handle, [&](Window& window) {
        EnableWindow(window, enable);
        return TRUE;
    });
}

BOOL WinSetFocus(HWND, HWND handle) {
    return WithWindow(handle, [&](Window& window) {
        FocusWindow() = handle;
        ActiveWindow() = TopLevelOf(window).handle;
        OnDesktop()->Focus(handle);
        return TRUE;
    });
}
