// Painting: the update region of each window, the spaces that paint it, and what reaches the
// screen.
#include "platform/window/painting.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/guest_memory.h"
#include "platform/window/graphics_calls.h"
#include "platform/window/placement.h"
#include "platform/window/queues.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// The complexity of a region, as the graphics library answers it.
enum : LONG { RegionError = 0, RegionNull = 1, RegionRectangle = 2, RegionComplex = 3 };

// The spaces that the window system lent, which go back with WinEndPaint or WinReleasePS.
std::set<HPS>& Lent() {
    // Allocated once and not destroyed, so the set stays usable even while other static objects
    // are being destroyed at exit.
    static auto& lent = *new std::set<HPS>;
    return lent;
}

// An empty rectangle must not take part in the minimum and maximum: joining {0, 0, 0, 0} with {50,
// 50, 60, 60} would otherwise stretch the result to the origin.
RECTL Union(const RECTL& first, const RECTL& second) {
    if (IsEmpty(first) || IsEmpty(second))
        return IsEmpty(first) ? second : first;
    return {std::min(first.xLeft, second.xLeft), std::min(first.yBottom, second.yBottom),
            std::max(first.xRight, second.xRight), std::max(first.yTop, second.yTop)};
}

// Rectangles that do not meet give an inverted result: 0 to 10 and 20 to 30 become 20 to 10.
// Callers therefore pass it on to something that tests IsEmpty before using it as an area.
RECTL Intersection(const RECTL& first, const RECTL& second) {
    return {std::max(first.xLeft, second.xLeft), std::max(first.yBottom, second.yBottom),
            std::min(first.xRight, second.xRight), std::min(first.yTop, second.yTop)};
}

bool Contains(const RECTL& outer, const RECTL& inner) {
    return outer.xLeft <= inner.xLeft && outer.yBottom <= inner.yBottom &&
           outer.xRight >= inner.xRight && outer.yTop >= inner.yTop;
}

// The area is cut to the window's picture and joined to what is already invalid, so the update
// region stays one bounding rectangle. With `children`, each child becomes invalid as a whole, in
// its own coordinates, whether or not the area reaches it.
void Invalidate(Window& window, const RECTL& area, bool children) {
    window.invalid = Union(window.invalid, Intersection(area, Whole(window.picture)));
    if (children) {
        for (const WindowPointer& child : ChildrenOf(window))
            Invalidate(*child, Whole(child->picture), true);
    }
    Wake(window);
}

// What is left of the update region once `area` is painted. A remainder that is not a rectangle
// stays whole, which only paints a little more than needed.
RECTL Validated(const RECTL& invalid, const RECTL& area) {
    if (Contains(area, invalid))
        return {};
    RECTL left = invalid;
    // A strip can be cut off only if the area spans the full width or height of the update region
    // and covers one of its edges. For an invalid {0, 0, 100, 100}, the area {0, 0, 100, 40}
    // leaves {0, 40, 100, 100}, while the middle band {0, 30, 100, 60} leaves it whole.
    const bool spansWidth = area.xLeft <= invalid.xLeft && area.xRight >= invalid.xRight;
    const bool spansHeight = area.yBottom <= invalid.yBottom && area.yTop >= invalid.yTop;
    // The last test demands a real overlap. Without it, an area lying wholly below the update
    // region would pull its bottom edge down and make it larger.
    if (spansWidth && area.yBottom <= invalid.yBottom && area.yTop > invalid.yBottom)
        left.yBottom = area.yTop;
    else if (spansWidth && area.yTop >= invalid.yTop && area.yBottom < invalid.yTop)
        left.yTop = area.yBottom;
    else if (spansHeight && area.xLeft <= invalid.xLeft && area.xRight > invalid.xLeft)
        left.xLeft = area.xRight;
    else if (spansHeight && area.xRight >= invalid.xRight && area.xLeft < invalid.xRight)
        left.xRight = area.xLeft;
    return left;
}

constexpr ULONG GpiQueryRegionBoxOrdinal = 481;
constexpr ULONG GpiSetRegionOrdinal = 546;

// The bounds of a region of the graphics library, and whether it is just that rectangle: in the
// window's pels, through a space of its own.
struct RegionBox {
    RECTL box;
    // True for a null region as well, whose box is then all zeros.
    bool isRectangle;
};

// The graphics library writes its answer into program memory, hence the block. The temporary space
// is destroyed before the result is judged, so a failed call does not leave it behind. None is
// returned when the call fails or answers RegionError.
std::optional<RegionBox> BoxOfRegion(Window& window, LHANDLE region) {
    const GuestBlock block(sizeof(RECTL));
    if (!block.data)
        return std::nullopt;
    const HPS space = CreateSpaceFor(window);
    const std::optional<ULONG> complexity = CallServed(
        "PMGPI", GpiQueryRegionBoxOrdinal, {space, region, ULONG(uintptr_t(block.data))});
    DestroySpace(space);
    RECTL box{};
    // A null region has no bounds to load, so the box keeps its zeros.
    if (!complexity || *complexity == RegionError ||
        (*complexity != RegionNull && !block.Load(box)))
        return std::nullopt;
    return RegionBox{box, *complexity != RegionComplex};
}

// Entering the space in Lent() is what makes GiveBack destroy it later; a space of the program's
// own is not entered and outlives its painting.
HPS Lend(Window& window) {
    const HPS space = CreateSpaceFor(window);
    Lent().insert(space);
    return space;
}

// Shared end of WinEndPaint and WinReleasePS: shows what was drawn, lifts the clip and destroys
// the space if it was lent. `space` must not be used after DestroySpace.
BOOL GiveBack(HPS handle, bool painting) {
    Space* space = FindSpace(handle);
    if (!space)
        return FALSE;
    // WinBeginPaint sets the clip even when the update region is empty, so a missing clip means
    // that no painting was begun on this space.
    if (painting && !space->clip)
        return Fail(PMERR_INV_HPS);
    // The space refers to its window weakly; when the window is gone there is nothing to show, but
    // the space is still given back.
    if (const WindowPointer window = space->window.lock())
        PresentChanges(*window);
    space->clip.reset();
    if (Lent().erase(handle))
        DestroySpace(handle);
    return TRUE;
}

} // namespace

void PresentChanges(Window& window) {
    // Leaving before `unshown` is cleared matters: a window whose updating is off keeps the mark,
    // and its drawing is shown once updating is on again.
    if (!window.unshown || !window.updating || window.destroyed || window.picture.pels.empty())
        return;
    window.unshown = false;
    OnDesktop()->Present(window.handle, window.picture,
                         {0, 0, window.picture.width, window.picture.height});
}

// Limited to the windows of the calling thread's current queue; those of other queues keep their
// marks.
void PresentChanges() {
    const std::shared_ptr<Queue> queue = CurrentQueue();
    for (const WindowPointer& window : WindowsWhere(
             [&](const Window& window) { return window.unshown && window.queue == queue; }))
        PresentChanges(*window);
}

} // namespace pm

using namespace pm;

BOOL WinInvalidateRect(HWND handle, const RECTL* rectangle, BOOL children) {
    RECTL area;
    if (rectangle && !ReadGuest(rectangle, area))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithWindow(handle, [&](Window& window) {
        Invalidate(window, rectangle ? area : Whole(window.picture), children);
        return TRUE;
    });
}

// A region that is no rectangle is painted by its bounds, which only paints a little more.
BOOL WinInvalidateRegion(HWND handle, LHANDLE region, BOOL children) {
    return WithWindow(handle, [&](Window& window) {
        if (!region) {
            Invalidate(window, Whole(window.picture), children);
            return TRUE;
        }
        const std::optional<RegionBox> bounds = BoxOfRegion(window, region);
        // The window is tested again after the call into the graphics library, and one destroyed
        // by then is reported as a failure instead of being invalidated.
        if (!bounds || window.destroyed)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        Invalidate(window, bounds->box, children);
        return TRUE;
    });
}

// Only a rectangle is taken away from the update area: what is left of it still gets painted.
BOOL WinValidateRegion(HWND handle, LHANDLE region, BOOL children) {
    return WithWindow(handle, [&](Window& window) {
        // No region stands for the whole window, which counts as a rectangle and so empties the
        // update region.
        const std::optional<RegionBox> bounds =
            region ? BoxOfRegion(window, region) : RegionBox{Whole(window.picture), true};
        if (!bounds || window.destroyed)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        if (bounds->isRectangle)
            window.invalid = Validated(window.invalid, bounds->box);
        // Children are validated only along with the whole window; a given region leaves their
        // update regions alone.
        if (children && !region) {
            for (const WindowPointer& child : ChildrenOf(window))
                child->invalid = {};
        }
        return TRUE;
    });
}

// Replaces the content of the program's region with the update region. As that is kept as one
// rectangle, the answer is RegionNull, RegionRectangle or RegionError, but not RegionComplex.
LONG WinQueryUpdateRegion(HWND handle, LHANDLE region) {
    return WithWindow(handle, [&](Window& window) -> LONG {
        const GuestBlock block(sizeof(RECTL));
        if (!block.data)
            return Fail(PMERR_HEAP_OUT_OF_MEMORY, RegionError);
        const bool empty = IsEmpty(window.invalid);
        if (!block.Store(window.invalid))
            return Fail(PMERR_HEAP_OUT_OF_MEMORY, RegionError);
        const HPS space = CreateSpaceFor(window);
        // A count of 0 rectangles makes the region empty; the block is passed either way.
        const std::optional<ULONG> set =
            CallServed("PMGPI", GpiSetRegionOrdinal,
                       {space, region, empty ? 0u : 1u, ULONG(uintptr_t(block.data))});
        DestroySpace(space);
        if (!set || !*set)
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE, RegionError);
        return empty ? RegionNull : RegionRectangle;
    });
}

// The result tells whether anything needs painting, so a null `rectangle` just asks that. An empty
// update region is written as zeros, whatever coordinates it holds.
BOOL WinQueryUpdateRect(HWND handle, RECTL* rectangle) {
    return WithWindow(handle, [&](Window& window) {
        if (rectangle && !WriteGuest(rectangle, IsEmpty(window.invalid) ? RECTL{} : window.invalid))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        return BOOL(!IsEmpty(window.invalid));
    });
}

BOOL WinValidateRect(HWND handle, const RECTL* rectangle, BOOL children) {
    RECTL area;
    if (rectangle && !ReadGuest(rectangle, area))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    return WithWindow(handle, [&](Window& window) {
        window.invalid = rectangle ? Validated(window.invalid, area) : RECTL{};
        if (children) {
            for (const WindowPointer& child : ChildrenOf(window))
                child->invalid = {};
        }
        return TRUE;
    });
}

// Paints the window and its children now, rather than when the queue is next empty.
BOOL WinUpdateWindow(HWND handle) {
    return WithWindow(handle, [&](Window& window) {
        // A stack of windows still to visit, which paints a parent before its children. The shared
        // pointers keep each window object alive while window procedures run, and those may
        // destroy windows.
        std::vector<WindowPointer> pending{window.shared_from_this()};
        while (!pending.empty()) {
            const WindowPointer next = pending.back();
            pending.pop_back();
            if (!IsEmpty(next->invalid) && !next->destroyed)
                Send(*next, {WM_PAINT});
            // The children are listed after the parent's WM_PAINT, so the list reflects what its
            // window procedure created or destroyed.
            for (const WindowPointer& child : ChildrenOf(*next))
                pending.push_back(child);
        }
        return TRUE;
    });
}

// While updating is off, what is drawn stays off the screen, which then shows it all at once.
BOOL WinEnableWindowUpdate(HWND handle, BOOL enable) {
    return WithWindow(handle, [&](Window& window) {
        // Set before anything is presented, since PresentChanges does nothing for a window whose
        // updating is off.
        window.updating = enable;
        for (const WindowPointer& child : ChildrenOf(window))
            child->updating = enable;
        if (enable) {
            // Marked even if nothing was drawn meanwhile, so that the whole picture is presented.
            window.unshown = true;
            PresentChanges(window);
            for (const WindowPointer& child : ChildrenOf(window)) {
                child->unshown = true;
                PresentChanges(*child);
            }
        }
        return TRUE;
    });
}

// Without a space of the program's own, the window system lends one.
HPS WinBeginPaint(HWND handle, HPS spaceHandle, RECTL* update) {
    return WithWindow(handle, [&](Window& window) {
        // The update region is emptied at the start, so whatever becomes invalid during the
        // painting is kept for a next WM_PAINT.
        const RECTL invalid = std::exchange(window.invalid, {});
        if (!spaceHandle)
            spaceHandle = Lend(window);
        Space* space = FindSpace(spaceHandle);
        // A space of the program's own has to belong to this very window, or its drawing and clip
        // would go elsewhere.
        if (!space || space->window.lock().get() != &window)
            return Fail(PMERR_INV_HPS);
        space->clip = invalid;
        if (update && !WriteGuest(update, invalid))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
        return spaceHandle;
    });
}

BOOL WinEndPaint(HPS handle) {
    const Locked locked;
    return GiveBack(handle, true);
}

HPS WinGetPS(HWND handle) {
    return WithWindow(handle, [&](Window& window) { return Lend(window); });
}

BOOL WinReleasePS(HPS handle) {
    const Locked locked;
    // Turns away the program's own spaces. Those lent by WinBeginPaint are in the same set and
    // pass as well.
    if (!Lent().contains(handle))
        return Fail(PMERR_INV_HPS);
    return GiveBack(handle, false);
}

// The pels of the area move; what they leave bare is the update area, which the window is to
// paint again when SW_INVALIDATERGN asks for it.
LONG WinScrollWindow(HWND handle, LONG dx, LONG dy, const RECTL* scroll, const RECTL* clip, LHANDLE,
                     RECTL* updateRectangle, ULONG flags) {
    RECTL area, bounds;
    if ((scroll && !ReadGuest(scroll, area)) || (clip && !ReadGuest(clip, bounds)))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE, RegionError);
    return WithWindow(handle, [&](Window& window) -> LONG {
        Picture& picture = window.picture;
        const RECTL whole = Whole(picture);
        const RECTL source = Intersection(scroll ? area : whole, clip ? bounds : whole);
        // Where pels land and also came from within the source. A source from 0 to 100 moved by a
        // dx of 10 has a target from 10 to 100, filled from 0 to 90.
        const RECTL target = Intersection(
            source, {source.xLeft + dx, source.yBottom + dy, source.xRight + dx, source.yTop + dy});
        if (!IsEmpty(target)) {
            // Source and target may overlap, so rows are read from a copy. Moving up in place
            // would read rows that this loop had already overwritten.
            const Picture before = picture;
            for (LONG y = target.yBottom; y < target.yTop; ++y) {
                const Pel* from = RowOf(const_cast<Picture&>(before), y - dy);
                std::copy(from + target.xLeft - dx, from + target.xRight - dx,
                          RowOf(picture, y) + target.xLeft);
            }
            window.unshown = true;
        }
        // What is bare is a band along the side that the pels moved away from.
        RECTL bare = source;
        // Moved by its full width or height or more, the source keeps none of its pels and is bare
        // as a whole.
        if (IsEmpty(target))
            bare = source;
        else if (dx > 0)
            bare.xRight = std::min(source.xRight, source.xLeft + dx);
        else if (dx < 0)
            bare.xLeft = std::max(source.xLeft, source.xRight + dx);
        else if (dy > 0)
            bare.yTop = std::min(source.yTop, source.yBottom + dy);
        else if (dy < 0)
            bare.yBottom = std::max(source.yBottom, source.yTop + dy);
        else
            bare = {};
        if (flags & SW_SCROLLCHILDREN) {
            for (const WindowPointer& child : ChildrenOf(window)) {
                // Child windows move by the same distance as the pels; one without a position is
                // passed over.
                if (std::optional<Box> box = PositionOf(child->handle)) {
                    box->x += dx;
                    box->y += dy;
                    PlaceWindow(*child, *box);
                }
            }
        }
        if (flags & SW_INVALIDATERGN && !IsEmpty(bare))
            Invalidate(window, bare, false);
        if (updateRectangle && !WriteGuest(updateRectangle, IsEmpty(bare) ? RECTL{} : bare))
            return Fail(PMERR_PARAMETER_OUT_OF_RANGE, RegionError);
        return IsEmpty(bare) ? RegionNull : RegionRectangle;
    });
}

LONG WinQuerySysColor(HWND, LONG color, LONG) {
    // Packs the color as 0x00RRGGBB: red 0x12, green 0x34 and blue 0x56 give 0x123456.
    const Pel pel = ColorOf(color);
    return LONG(pel.red) << 16 | pel.green << 8 | pel.blue;
}

// The display has all colors at once, so a palette never needs the hardware's to change.
LONG WinRealizePalette(HWND handle, HPS spaceHandle, ULONG* changed) {
    // Zero is a valid answer here, the number of colors changed, so failure needs a value of its
    // own.
    constexpr LONG PaletteError = -1;
    return WithWindow(handle, [&](Window&) -> LONG {
        if (!FindSpace(spaceHandle))
            return PaletteError;
        if (changed && !WriteGuest(changed, ULONG(0)))
            return LONG(Fail(PMERR_PARAMETER_OUT_OF_RANGE, PaletteError));
        return 0;
    });
}
