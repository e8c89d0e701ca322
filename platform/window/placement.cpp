/*
 * Translates between two ways of measuring where a window is: programs count from the bottom left
 * corner of the parent, the desktop from the top left corner of the top level window. PositionOf
 * and PlaceWindow are the two directions of that translation. The boxes are held by the desktop; a
 * window here records its style bits and the box it returns to after being maximized. Once a frame
 * has a new size, UpdateClientSize has to run, to place its parts and then renew the pictures that
 * no longer fit.
 */
#include "platform/window/placement.h"

#include <algorithm>
#include <optional>

#include "platform/core/guest_memory.h"
#include "platform/window/graphics_calls.h"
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
    // The same sum undoes itself: in a parent 400 high, a child 20 high that starts 30 below the
    // top has 400 - 30 - 20 = 350 beneath it, and 400 - 350 - 20 gives 30 again. Without a parent,
    // the screen's height counts.
    return OnDesktop()->Where(window.parent ? window.parent->handle : NULLHANDLE).height - y -
           height;
}

// Where the parent lies among the views of the top level window: its children are placed there.
Box OriginOfParent(const Window& window) {
    // No shift for a direct child of a top level window: the desktop already measures it from that
    // window's corner.
    return window.parent && window.parent->parent ? BoxInTopLevel(*window.parent) : Box{};
}

} // namespace

// Relative to the parent's bottom left corner.
std::optional<Box> PositionOf(HWND handle) {
    if (handle == HWND_DESKTOP && ConnectToDesktop())
        return Box{0, 0, Screen().width, Screen().height};
    const WindowPointer window = FindWindow(handle);
    if (!window)
        return std::nullopt;
    Box box = OnDesktop()->Where(handle);
    const Box origin = OriginOfParent(*window);
    // The origin comes off before the flip, since Flipped expects a distance from the parent's own
    // top. In a parent 100 high at y 50, a child 20 high at y 60 starts 10 below the parent's top,
    // so y becomes 100 - 10 - 20 = 70.
    box.x -= origin.x;
    box.y = Flipped(*window, box.y - origin.y, box.height);
    return box;
}

// Takes the steps of PositionOf backwards: y 70 from the example there gives 100 - 70 - 20 = 10,
// and adding the origin's 50 gives 60 again. Pictures are not touched, so a new size needs
// UpdateClientSize afterwards.
void PlaceWindow(Window& window, Box box) {
    const Box origin = OriginOfParent(window);
    box.y = Flipped(window, box.y, box.height) + origin.y;
    box.x += origin.x;
    OnDesktop()->Place(window.handle, box);
}

namespace {

template <class Result, class Convert>
BOOL QueryPosition(HWND handle, Result* result, Convert convert) {
    const Locked locked;
    const std::optional<Box> box = PositionOf(handle);
    if (!box)
        return FALSE;
    return WriteGuest(result, Result(convert(*box))) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

} // namespace

// The frame hears of it as WM_MINMAXFRAME, with where it now is.
void TellMinimized(Window& frame, bool minimized) {
    // The style changes first, so it is recorded even when the frame cannot be told, and the
    // procedure that gets the message already sees the new state.
    frame.style = minimized ? frame.style | WS_MINIMIZED : frame.style & ~WS_MINIMIZED;
    const std::optional<Box> box = PositionOf(frame.handle);
    // The program reads the SWP through a pointer, so it must lie in guest memory. A local block
    // is enough because Send waits for the answer.
    const GuestBlock block(sizeof(SWP));
    if (!box || !block.data)
        return;
    *block.As<SWP>() = {ULONG(minimized ? SWP_MINIMIZE : SWP_RESTORE),
                        box->height,
                        box->width,
                        box->y,
                        box->x,
                        HWND_TOP,
                        frame.handle,
                        0,
                        0};
    Send(frame, {WM_MINMAXFRAME, block.data});
}

Box BoxInTopLevel(const Window& window) {
    if (!window.parent) {
        const Box box = OnDesktop()->Where(window.handle);
        // What the desktop reports for a top level window is its place on the screen, so only the
        // size is of use here.
        return {0, 0, box.width, box.height};
    }
    return OnDesktop()->Where(window.handle);
}

Box CenteredOnScreen(int width, int height) {
    const Box screen = Screen();
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

bool IsShown(Window& frame, ULONG id) {
    const WindowPointer part = FindChild(frame, id);
    return part && part->style & WS_VISIBLE;
}

// The menu bar lies along the top, the scroll bars along the right and the bottom.
Box ClientBoxOf(Window& frame) {
    const Box box = OnDesktop()->Where(frame.handle);
    const int top = IsShown(frame, FID_MENU) ? MenuBarHeight : 0;
    const int right = IsShown(frame, FID_VERTSCROLL) ? ScrollBarWidth : 0;
    const int bottom = IsShown(frame, FID_HORZSCROLL) ? ScrollBarWidth : 0;
    // With both scroll bars and no menu, a frame of 640 by 480 leaves a client of 624 by 464. A
    // frame smaller than its bars gets an empty client, not a negative size.
    return {0, top, std::max(box.width - right, 0), std::max(box.height - top - bottom, 0)};
}

void UpdatePictureSize(Window& window) {
    // The check for destroyed windows matters in the loop of UpdateClientSize too, where one
    // window's WM_SIZE handler may destroy another that is still to come.
    if (window.kind != ViewKind::Canvas || window.destroyed || !window.created)
        return;
    const Box box = OnDesktop()->Where(window.handle);
    Picture& picture = window.picture;
    // The picture's own size is the record of the last one known, so a call without a change
    // neither wipes the drawing nor sends anything.
    if (box.width == picture.width && box.height == picture.height)
        return;
    // The old size must be read before the picture is replaced. The new picture starts blank and
    // wholly invalid, so that WM_PAINT follows, and is in place before the WM_SIZE handler can
    // draw.
    const MPARAM before = MPFROM2SHORT(picture.width, picture.height);
    picture = FilledPicture(box.width, box.height, ColorOf(SYSCLR_WINDOW));
    window.invalid = Whole(picture);
    Send(window, {WM_SIZE, before, MPFROM2SHORT(box.width, box.height)});
}

// The menu bar keeps its height, and the client gets the rest.
void UpdateClientSize(Window& frame) {
    // Hidden parts are placed as well, but ClientBoxOf makes room only for visible ones. The
    // layout comes before the pictures, which take their sizes from it.
    if (frame.kind == ViewKind::Frame) {
        const Box box = OnDesktop()->Where(frame.handle);
        if (const WindowPointer menu = FindChild(frame, FID_MENU))
            OnDesktop()->Place(menu->handle, {0, 0, box.width, MenuBarHeight});
        const Box client = ClientBoxOf(frame);
        if (const WindowPointer part = FindChild(frame, FID_CLIENT))
            OnDesktop()->Place(part->handle, client);
        if (const WindowPointer bar = FindChild(frame, FID_VERTSCROLL))
            OnDesktop()->Place(bar->handle,
                               {client.width, client.y, ScrollBarWidth, client.height});
        if (const WindowPointer bar = FindChild(frame, FID_HORZSCROLL))
            OnDesktop()->Place(bar->handle,
                               {0, client.y + client.height, client.width, ScrollBarWidth});
    }
    for (const WindowPointer& window : WindowsWhere(
             [&](const Window& candidate) { return candidate.kind == ViewKind::Canvas; })) {
        if (&TopLevelOf(*window) == &frame)
            UpdatePictureSize(*window);
    }
}

} // namespace pm

using namespace pm;

BOOL WinQueryWindowPos(HWND handle, SWP* position) {
    const WindowPointer window =
        handle == HWND_DESKTOP
            ? nullptr
            : WithWindow(handle, [](Window& found) { return found.shared_from_this(); });
    const ULONG state = window && window->style & WS_MAXIMIZED ? SWP_MAXIMIZE : 0;
    return QueryPosition(handle, position, [&](Box box) {
        // SWP lists height before width and y before x, the reverse of Box. The stacking order is
        // not looked up: the answer is HWND_TOP for every window.
        return SWP{SWP_MOVE | SWP_SIZE | state,
                   box.height,
                   box.width,
                   box.y,
                   box.x,
                   HWND_TOP,
                   handle,
                   0,
                   0};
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
            // What the flags leave out is kept from the present box. As y counts from the bottom,
            // a new size alone keeps the bottom edge: at y 10, growing from 20 to 50 high lifts
            // the top from 30 to 60. A width or height of 0 becomes 1.
            Box box = *PositionOf(handle);
            if (flags & SWP_MOVE)
                box = {int(x), int(y), box.width, box.height};
            if (flags & SWP_SIZE)
                box = {box.x, box.y, std::clamp<int>(cx, 1, LargestSize),
                       std::clamp<int>(cy, 1, LargestSize)};
            PlaceWindow(window, box);
            UpdateClientSize(window);
            if (!window.parent && window.style & WS_VISIBLE)
                ShowWindow(window); // it may have had no size to be shown with
        }
        // Minimizing ends the call, so flags to show, hide or activate that come with it have no
        // effect.
        if (flags & SWP_MINIMIZE && !window.parent && !(window.style & WS_MINIMIZED)) {
            OnDesktop()->Minimize(handle, true);
            TellMinimized(window, true);
            return TRUE;
        }
        // A window can be maximized and minimized at once. The first restore then brings it back
        // maximized, since the return skips the branch below; a second one gives it its old box.
        if (flags & SWP_RESTORE && window.style & WS_MINIMIZED) {
            OnDesktop()->Minimize(handle, false);
            TellMinimized(window, false);
            return TRUE;
        }
        // A frame fills the screen below its title bar, until it is restored to where it was.
        if (flags & SWP_MAXIMIZE && !window.parent && !(window.style & WS_MAXIMIZED)) {
            // Must be read before PlaceWindow changes it. The test of WS_MAXIMIZED keeps a second
            // maximize from storing the full screen as the box to return to.
            window.restored = *PositionOf(handle);
            window.style |= WS_MAXIMIZED;
            const Box screen = Screen();
            PlaceWindow(window, {0, 0, screen.width, screen.height - TitleBarHeight});
            UpdateClientSize(window);
        } else if (flags & SWP_RESTORE && window.style & WS_MAXIMIZED) {
            window.style &= ~WS_MAXIMIZED;
            PlaceWindow(window, window.restored);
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

// The positions take effect one by one: when one fails, those before it stay changed and the rest
// are not tried. A count of 0 succeeds.
BOOL WinSetMultWindowPos(HAB, const SWP* positions, ULONG count) {
    for (ULONG index = 0; index < count; ++index) {
        SWP position;
        if (!ReadGuest(positions + index, position))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        if (!WinSetWindowPos(position.hwnd, position.hwndInsertBehind, position.x, position.y,
                             position.cx, position.cy, position.fl))
            return FALSE;
    }
    return TRUE;
}

// The client of a frame takes all of it but the menu bar: the desktop draws the title bar above
// the frame, outside it.
BOOL WinCalcFrameRect(HWND handle, RECTL* rectangle, BOOL isFrame) {
    RECTL area;
    if (!ReadGuest(rectangle, area))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithWindow(handle, [&](Window& frame) {
        const WindowPointer menu = FindChild(frame, FID_MENU);
        const LONG bars = menu && menu->style & WS_VISIBLE ? MenuBarHeight : 0;
        // yTop is the upper edge, as y grows upwards. Going from frame to client takes the menu's
        // height off it, and going from client to frame adds it. Scroll bars are not counted.
        area.yTop += isFrame ? -bars : bars;
        if (!WriteGuest(rectangle, area))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        return BOOL(!IsEmpty(area));
    });
}

// A maximized window fills the screen below its title bar.
BOOL WinGetMaxPosition(HWND handle, SWP* position) {
    return WithWindow(handle, [&](Window&) {
        // This has to agree with the box that WinSetWindowPos gives a window for SWP_MAXIMIZE. At
        // y 0 the window stands on the bottom of the screen, and the title bar's height stays free
        // at the top.
        const Box screen = Screen();
        const SWP value{SWP_SIZE | SWP_MOVE | SWP_MAXIMIZE,
                        screen.height - TitleBarHeight,
                        screen.width,
                        0,
                        0,
                        HWND_TOP,
                        handle,
                        0,
                        0};
        return WriteGuest(position, value) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

// A minimized window is an icon's size, at the point given or the bottom left of the screen.
BOOL WinGetMinPosition(HWND handle, SWP* position, const POINTL* point) {
    constexpr LONG IconPlace = 48;
    POINTL at{0, 0};
    if (point && !ReadGuest(point, at))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithWindow(handle, [&](Window&) {
        const SWP value{SWP_SIZE | SWP_MOVE | SWP_MINIMIZE,
                        IconPlace,
                        IconPlace,
                        at.y,
                        at.x,
                        HWND_TOP,
                        handle,
                        0,
                        0};
        return WriteGuest(position, value) || Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    });
}

BOOL WinShowWindow(HWND handle, BOOL show) {
    // The zeros are never used, because the flags hold neither SWP_MOVE nor SWP_SIZE.
    return WinSetWindowPos(handle, NULLHANDLE, 0, 0, 0, 0, show ? SWP_SHOW : SWP_HIDE);
}

LONG WinQuerySysValue(HWND, LONG index) {
    constexpr LONG ScreenWidth = 20, ScreenHeight = 21, FullScreenWidth = 36, FullScreenHeight = 37,
                   IconWidth = 38, IconHeight = 39, PointerWidth = 40, PointerHeight = 41,
                   MouseButtons = 43, MousePresent = 48, DoubleClickTime = 1,
                   VerticalScrollWidth = 22, HorizontalScrollHeight = 23;
    constexpr LONG IconSize = 32, DoubleClickMilliseconds = 500, ButtonCount = 3;
    switch (index) {
    case SV_CXBORDER:
        return 0;
    case SV_CYMENU:
        return MenuBarHeight + 1; // with the line that it shares with the title bar
    case ScreenWidth:
    case FullScreenWidth:
    case ScreenHeight:
    case FullScreenHeight: {
        // Of all the values here, only the screen's size needs a connection to the desktop. The
        // full screen sizes equal the screen's, with nothing taken off for a title bar.
        const Locked locked;
        if (!ConnectToDesktop())
            return Fail(PMERR_NOT_IN_A_PM_SESSION);
        const Box screen = Screen();
        return index == ScreenWidth || index == FullScreenWidth ? screen.width : screen.height;
    }
    case IconWidth:
    case IconHeight:
    case PointerWidth:
    case PointerHeight:
        return IconSize;
    case VerticalScrollWidth:
    case HorizontalScrollHeight:
        return ScrollBarWidth;
    case MouseButtons:
        return ButtonCount;
    case MousePresent:
        return TRUE;
    case DoubleClickTime:
        return DoubleClickMilliseconds;
    default:
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    }
}
