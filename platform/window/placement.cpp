#include "platform/window/placement.h"

#include <algorithm>
#include <optional>

#include "platform/core/address_space.h"
#include "platform/window/queues.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// X has 16 bits for a coordinate, and a client's picture has to fit in memory.
constexpr int LargestSize = 0x2000;

Box Screen() {
    return OnDesktop()->Where(NULLHANDLE);
}

// Turns a distance from the parent's top into one from its bottom, and the other way round.
int Flipped(const Window& window, int y, int height) {
    return OnDesktop()->Where(window.parent ? window.parent->handle : NULLHANDLE).height - y -
           height;
}

// Relative to the parent's bottom left corner.
std::optional<Box> PositionOf(HWND handle) {
    if (handle == HWND_DESKTOP && ConnectToDesktop())
        return Box{0, 0, Screen().width, Screen().height};
    const WindowPointer window = FindWindow(handle);
    if (!window)
        return std::nullopt;
    Box box = OnDesktop()->Where(handle);
    box.y = Flipped(*window, box.y, box.height);
    return box;
}

template <class Result, class Convert>
BOOL QueryPosition(HWND handle, Result* result, Convert convert) {
    const Locked locked;
    if (!IsWritable(result))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const std::optional<Box> box = PositionOf(handle);
    if (box)
        *result = convert(*box);
    return box.has_value();
}

} // namespace

Box CenteredOnScreen(int width, int height) {
    const Box screen = Screen();
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

void UpdateClientSize(Window& frame) {
    const WindowPointer client = FindChild(frame, FID_CLIENT);
    if (!client)
        return;
    const Box box = OnDesktop()->Where(client->handle);
    Picture& picture = client->picture;
    if (box.width == picture.width && box.height == picture.height)
        return;
    const MPARAM before = MPFROM2SHORT(picture.width, picture.height);
    picture = FilledPicture(box.width, box.height, ColorOf(SYSCLR_WINDOW));
    client->invalid = Whole(picture);
    Send(*client, {WM_SIZE, before, MPFROM2SHORT(box.width, box.height)});
}

} // namespace pm

using namespace pm;

BOOL WinQueryWindowPos(HWND handle, SWP* position) {
    return QueryPosition(handle, position, [&](Box box) {
        return SWP{
            SWP_MOVE | SWP_SIZE, box.height, box.width, box.y, box.x, HWND_TOP, handle, 0, 0};
    });
}

BOOL WinQueryWindowRect(HWND handle, RECTL* rectangle) {
    return QueryPosition(handle, rectangle, [](Box box) {
        return RECTL{0, 0, box.width, box.height};
    });
}

BOOL WinSetWindowPos(HWND handle, HWND, LONG x, LONG y, LONG cx, LONG cy, ULONG flags) {
    return WithWindow(handle, [&](Window& window) {
        if (flags & (SWP_MOVE | SWP_SIZE)) {
            Box box = *PositionOf(handle);
            if (flags & SWP_MOVE)
                box = {int(x), int(y), box.width, box.height};
            if (flags & SWP_SIZE)
                box = {box.x, box.y, std::clamp<int>(cx, 1, LargestSize),
                       std::clamp<int>(cy, 1, LargestSize)};
            box.y = Flipped(window, box.y, box.height);
            OnDesktop()->Place(handle, box);
            UpdateClientSize(window);
        }
        if (flags & SWP_SHOW)
            ShowWindow(window);
        if (flags & SWP_HIDE)
            HideWindow(window);
        if (flags & SWP_ACTIVATE)
            OnDesktop()->Focus(handle);
        return TRUE;
    });
}

BOOL WinShowWindow(HWND handle, BOOL show) {
    return WinSetWindowPos(handle, NULLHANDLE, 0, 0, 0, 0, show ? SWP_SHOW : SWP_HIDE);
}

LONG WinQuerySysValue(HWND, LONG index) {
    switch (index) {
    case SV_CXBORDER:
        return 0;
    case SV_CYMENU:
        return MenuBarHeight + 1; // with the line that it shares with the title bar
    default:
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
}
