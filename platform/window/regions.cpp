// Regions: sets of pels in device coordinates, kept as rectangles that do not overlap; and the
// clip region and clip rectangles of a space.
#include <algorithm>
#include <map>
#include <set>

#include "os2/gpi_regions.h"
#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Bounds the count that a program passes before memory is set aside for it.
constexpr LONG MostRectangles = 0x10000;

// Holds the regions of all spaces by handle. The nodes of a map stay in place, so a pointer from
// FindRegion survives the insertion of other regions, and ends only when its own is erased.
std::map<HRGN, Region> regions;

// Left and bottom edges are inside, right and top outside, so rectangles that share an edge share
// no pel.
bool Contains(const Region& region, LONG x, LONG y) {
    return std::ranges::any_of(region.rectangles, [&](const RECTL& box) {
        return x >= box.xLeft && x < box.xRight && y >= box.yBottom && y < box.yTop;
    });
}

// Cuts the plane at every edge of both regions, keeps the cells that `keep` wants, and joins the
// cells of each band into runs.
template <class Keep>
Region Combined(const Region& first, const Region& second, Keep keep) {
    // The sets sort the edges and drop duplicates. No edge of either region runs through a cell
    // between neighboring edges, so each cell is wholly in or wholly out of each region.
    std::set<LONG> xs, ys;
    for (const Region* region : {&first, &second})
        for (const RECTL& box : region->rectangles) {
            xs.insert({box.xLeft, box.xRight});
            ys.insert({box.yBottom, box.yTop});
        }
    const std::vector<LONG> columns(xs.begin(), xs.end());
    const std::vector<LONG> rows(ys.begin(), ys.end());
    Region result;
    // Bands come out from the bottom up, and runs from left to right within a band. For {0, 0, 10,
    // 10} and {5, 0, 15, 10} the columns are 0, 5, 10 and 15: a union gives the single run {0, 0,
    // 15, 10}, an exclusive or gives {0, 0, 5, 10} and {10, 0, 15, 10}.
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const LONG y = rows[row];
        // No step in the loop head: the body moves `column` past either one rejected cell or a
        // whole run.
        for (size_t column = 0; column + 1 < columns.size();) {
            // The lower left pel answers for the whole cell.
            const auto isIn = [&](size_t at) {
                return keep(Contains(first, columns[at], y), Contains(second, columns[at], y));
            };
            if (!isIn(column)) {
                ++column;
                continue;
            }
            const size_t start = column;
            // Stops at the first rejected cell or at the last edge, so `column` is then the right
            // edge of the run.
            while (column + 1 < columns.size() && isIn(column))
                ++column;
            result.rectangles.push_back({columns[start], y, columns[column], rows[row + 1]});
        }
    }
    return result;
}

LONG Complexity(const Region& region) {
    return region.rectangles.empty()       ? RGN_NULL
           : region.rectangles.size() == 1 ? RGN_RECT
                                           : RGN_COMPLEX;
}

// An empty region gives a box of zeros.
RECTL BoxOf(const Region& region) {
    if (region.rectangles.empty())
        return {};
    RECTL box = region.rectangles.front();
    for (const RECTL& part : region.rectangles)
        box = {std::min(box.xLeft, part.xLeft), std::min(box.yBottom, part.yBottom),
               std::max(box.xRight, part.xRight), std::max(box.yTop, part.yTop)};
    return box;
}

// The rectangles of the program are in world coordinates, with their top and right edges outside.
std::optional<Region> ReadRegion(const Space& space, LONG count, const RECTL* from) {
    // A negative count has to be refused before it becomes the size of the vector, where it would
    // turn into an enormous one.
    if (count < 0 || count > MostRectangles) {
        Fail(PMERR_INV_LENGTH_OR_COUNT);
        return std::nullopt;
    }
    std::vector<RECTL> boxes(count);
    if (!ReadGuest(boxes.data(), from, count * sizeof(RECTL))) {
        Fail(PMERR_INV_RECT);
        return std::nullopt;
    }
    Region region;
    for (const RECTL& box : boxes) {
        // A transform may mirror or turn the axes, so the corners are put in order again
        // afterwards; otherwise a mirrored rectangle would pass for an empty one.
        const POINTL a = Rounded(ToDevice(space, {box.xLeft, box.yBottom}));
        const POINTL b = Rounded(ToDevice(space, {box.xRight, box.yTop}));
        const RECTL device{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                           std::max(a.y, b.y)};
        // Rectangles that shrink to nothing in device pels are left out. Adding the others one at
        // a time through Combined keeps the result free of overlap even when the program's
        // rectangles overlap.
        if (!IsEmpty(device))
            region = Combined(region, {{device}}, [](bool x, bool y) { return x || y; });
    }
    return region;
}

// Gives `body` the stored region itself, so changes made there are lasting. On an unknown handle
// `body` does not run; RGN_ERROR is converted to its return type, so that both branches agree
// whether it returns a BOOL or a LONG.
template <class Body>
auto WithRegion(HPS handle, HRGN region, Body body) {
    return WithSpace(handle, [&](Space& space) {
        Region* found = FindRegion(region);
        return found ? body(space, *found) : decltype(body(space, *found))(RGN_ERROR);
    });
}

LONG ChangeClip(HPS handle, const RECTL* rectangle, bool exclude) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        // An empty rectangle reads as an empty region: intersecting with it leaves nothing
        // visible, excluding it changes nothing.
        std::optional<Region> box = ReadRegion(space, 1, rectangle);
        if (!box)
            return RGN_ERROR;
        Drawing& drawing = space.drawing;
        // Without a region the whole target is visible, so a region of that size is made first.
        // Excluding needs something to cut from.
        if (!drawing.clipRegion) {
            const Picture* target = TargetOf(space);
            if (!target)
                return RGN_ERROR;
            drawing.clipRegion = NewRegion({{Whole(*target)}});
        }
        // The stored region is changed in place, so a region that the program made and then
        // selected changes under its own handle too.
        Region& clip = regions[drawing.clipRegion];
        clip = exclude ? Combined(clip, *box, [](bool x, bool y) { return x && !y; })
                       : Combined(clip, *box, [](bool x, bool y) { return x && y; });
        return Complexity(clip);
    });
}

} // namespace

HRGN NewRegion(Region region) {
    const HRGN handle = NewHandle();
    regions[handle] = std::move(region);
    return handle;
}

// Records the error itself when the handle is unknown, so callers need only return their failure
// value. The pointer must not be kept past the region's destruction.
Region* FindRegion(HRGN handle) {
    if (const auto found = regions.find(handle); found != regions.end())
        return &found->second;
    Fail(PMERR_INV_HRGN);
    return nullptr;
}

} // namespace pm

using namespace pm;

HRGN GpiCreateRegion(HPS handle, LONG count, const RECTL* rectangles) {
    return WithSpace(handle, [&](Space& space) -> HRGN {
        std::optional<Region> region = ReadRegion(space, count, rectangles);
        return region ? NewRegion(std::move(*region)) : HRGN_ERROR;
    });
}

BOOL GpiDestroyRegion(HPS handle, HRGN region) {
    return WithSpace(handle, [&](Space&) -> BOOL {
        if (!FindRegion(region))
            return FALSE;
        // Checks all spaces, not just the one passed in; erasing a region still in use as a clip
        // would leave that space with a dead handle.
        if (AnySpace([&](const Space& other) { return other.drawing.clipRegion == region; }))
            return Fail(PMERR_REGION_IS_CLIP_REGION);
        regions.erase(region);
        return TRUE;
    });
}

BOOL GpiSetRegion(HPS handle, HRGN region, LONG count, const RECTL* rectangles) {
    return WithRegion(handle, region, [&](Space& space, Region& target) -> BOOL {
        // Read completely before the old contents are replaced, so a failure leaves the region as
        // it was.
        std::optional<Region> read = ReadRegion(space, count, rectangles);
        if (!read)
            return FALSE;
        target = std::move(*read);
        return TRUE;
    });
}

LONG GpiCombineRegion(HPS handle, HRGN target, HRGN first, HRGN second, LONG mode) {
    return WithRegion(handle, target, [&](Space&, Region& result) -> LONG {
        const Region* a = FindRegion(first);
        // A copy has no second source, so that handle is not looked up and may be anything; `a`
        // stands in to pass the test below.
        const Region* b = mode == CRGN_COPY ? a : FindRegion(second);
        if (!a || !b)
            return RGN_ERROR;
        // The target may also be one of the sources: each case builds a new region before it is
        // assigned. An unknown mode returns with the target untouched.
        switch (mode) {
        case CRGN_OR:
            result = Combined(*a, *b, [](bool x, bool y) { return x || y; });
            break;
        case CRGN_COPY:
            result = Region(*a);
            break;
        case CRGN_XOR:
            result = Combined(*a, *b, [](bool x, bool y) { return x != y; });
            break;
        case CRGN_AND:
            result = Combined(*a, *b, [](bool x, bool y) { return x && y; });
            break;
        case CRGN_DIFF:
            result = Combined(*a, *b, [](bool x, bool y) { return x && !y; });
            break;
        default:
            return Fail(PMERR_INV_REGION_MIX_MODE, RGN_ERROR);
        }
        return Complexity(result);
    });
}

// With the area pattern and the space's color.
LONG GpiPaintRegion(HPS handle, HRGN region) {
    return WithRegion(handle, region, [&](Space& space, Region& painted) -> LONG {
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        // The marks are only positions; PaintMask applies the clip, the pattern and the mix, so a
        // region is painted by the same rules as other primitives.
        Mask mask = NewMask(*canvas);
        for (const RECTL& box : painted.rectangles)
            for (LONG y = box.yBottom; y < box.yTop; ++y)
                for (LONG x = box.xLeft; x < box.xRight; ++x)
                    mask.Mark(x, y);
        PaintMask(*canvas, mask, ColorFor(space, PRIM_AREA), true);
        return GPI_OK;
    });
}

LONG GpiFrameRegion(HPS handle, HRGN region, const SIZEL* thickness) {
    return WithRegion(handle, region, [&](Space& space, Region& framed) -> LONG {
        SIZEL size;
        // Zero is allowed, and gives no frame in that direction.
        if (!ReadGuest(thickness, size) || size.cx < 0 || size.cy < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ERROR);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        // For {0, 0, 4, 4} and a thickness of 1, x = 0 looks at -1 and x = 3 looks at 4, both
        // outside, so they are on the frame, while x = 1 and 2 are not on account of x. The tests
        // ask the whole region, so an edge where two of its rectangles meet gets no frame.
        Mask mask = NewMask(*canvas);
        // A pel is on the frame when it is inside, and a pel within the thickness is not.
        for (const RECTL& box : framed.rectangles)
            for (LONG y = box.yBottom; y < box.yTop; ++y)
                for (LONG x = box.xLeft; x < box.xRight; ++x)
                    if (!Contains(framed, x - size.cx, y) || !Contains(framed, x + size.cx, y) ||
                        !Contains(framed, x, y - size.cy) || !Contains(framed, x, y + size.cy))
                        mask.Mark(x, y);
        PaintMask(*canvas, mask, ColorFor(space, PRIM_AREA), true);
        return GPI_OK;
    });
}

LONG GpiQueryRegionBox(HPS handle, HRGN region, RECTL* box) {
    return WithRegion(handle, region, [&](Space&, Region& found) -> LONG {
        return WriteGuest(box, BoxOf(found)) ? Complexity(found) : Fail(PMERR_INV_RECT, RGN_ERROR);
    });
}

BOOL GpiQueryRegionRects(HPS handle, HRGN region, const RECTL* bound, RGNRECT* control,
                         RECTL* rectangles) {
    return WithRegion(handle, region, [&](Space&, Region& found) -> BOOL {
        RGNRECT request;
        // The start counts from 1, so 0 is refused; the subtraction below would wrap around.
        if (!ReadGuest(control, request) || request.ircStart == 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // Works on a copy, since the bound limits only the answer and not the region.
        Region part = found;
        if (bound) {
            RECTL limit;
            if (!ReadGuest(bound, limit))
                return Fail(PMERR_INV_RECT);
            // The bound is used as device coordinates, without the transform. The intersection
            // cuts the rectangles anew, so they may differ from the stored ones.
            part = Combined(found, {{limit}}, [](bool x, bool y) { return x && y; });
        }
        std::vector<RECTL> boxes = part.rectangles;
        // Bands go from the bottom up here; most orders want them from the top down.
        if (request.ulDirection == RECTDIR_LFRT_TOPBOT ||
            request.ulDirection == RECTDIR_RTLF_TOPBOT)
            std::ranges::stable_sort(
                boxes, [](const RECTL& a, const RECTL& b) { return a.yTop > b.yTop; });
        if (request.ulDirection == RECTDIR_RTLF_TOPBOT ||
            request.ulDirection == RECTDIR_RTLF_BOTTOP)
            std::ranges::stable_sort(boxes, [&](const RECTL& a, const RECTL& b) {
                return a.yBottom == b.yBottom && a.xLeft > b.xLeft;
            });
        // With 5 rectangles, a start of 4 and room for 10, first is 3, available is 2, and 2 are
        // returned. A start past the end returns none and still succeeds.
        const ULONG first = request.ircStart - 1;
        const ULONG available = first < boxes.size() ? ULONG(boxes.size() - first) : 0;
        request.crcReturned = std::min(request.crc, available);
        // With nothing to return, the program's array is not touched.
        if (request.crcReturned &&
            !WriteGuest(rectangles, boxes.data() + first, request.crcReturned * sizeof(RECTL)))
            return Fail(PMERR_INV_RECT);
        // Written last, so the count goes out only after the rectangles have.
        return WriteGuest(control, request) || Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

LONG GpiPtInRegion(HPS handle, HRGN region, const POINTL* point) {
    return WithRegion(handle, region, [&](Space& space, Region& found) -> LONG {
        POINTL at;
        if (!ReadGuest(point, at))
            return Fail(PMERR_INV_COORDINATE, PRGN_ERROR);
        // The point comes in world coordinates, while regions are kept in device pels.
        const POINTL pel = Rounded(ToDevice(space, at));
        return Contains(found, pel.x, pel.y) ? PRGN_INSIDE : PRGN_OUTSIDE;
    });
}

BOOL GpiOffsetRegion(HPS handle, HRGN region, const POINTL* offset) {
    return WithRegion(handle, region, [&](Space&, Region& found) -> BOOL {
        POINTL by;
        if (!ReadGuest(offset, by))
            return Fail(PMERR_INV_COORDINATE);
        // The offset is in device units. All rectangles move by the same amount, so they stay free
        // of overlap and in order.
        for (RECTL& box : found.rectangles)
            box = {box.xLeft + by.x, box.yBottom + by.y, box.xRight + by.x, box.yTop + by.y};
        return TRUE;
    });
}

LONG GpiEqualRegion(HPS handle, HRGN first, HRGN second) {
    constexpr LONG EQRGN_NOTEQUAL = 1;
    constexpr LONG EQRGN_EQUAL = 2;
    return WithRegion(handle, first, [&](Space&, Region& a) -> LONG {
        const Region* b = FindRegion(second);
        if (!b)
            return RGN_ERROR;
        // The lists can't be compared directly, since the same set of pels may be cut into
        // different rectangles. The regions are equal when no pel belongs to just one of them.
        const Region difference = Combined(a, *b, [](bool x, bool y) { return x != y; });
        return difference.rectangles.empty() ? EQRGN_EQUAL : EQRGN_NOTEQUAL;
    });
}

// The space owns the region from now on, and gives back the one it had.
LONG GpiSetClipRegion(HPS handle, HRGN region, HRGN* previous) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        // Handle 0 is valid here and removes the clip region.
        if (region && !FindRegion(region))
            return RGN_ERROR;
        const HRGN old = space.drawing.clipRegion;
        // The old handle goes out before the space changes, so a failed write leaves the clip as
        // it was. The program may pass null when it does not want the handle.
        if (previous && !WriteGuest(previous, old))
            return Fail(PMERR_INV_HRGN, RGN_ERROR);
        space.drawing.clipRegion = region;
        if (!region)
            return RGN_RECT;
        return Complexity(regions[region]);
    });
}

HRGN GpiQueryClipRegion(HPS handle) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.clipRegion : HRGN_ERROR;
}

// In world coordinates.
LONG GpiQueryClipBox(HPS handle, RECTL* box) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return RGN_ERROR;
        // Starts from the limit of the canvas, so the box stays within what can be drawn even when
        // the clip region reaches beyond it.
        RECTL limit = canvas->limit;
        LONG complexity = RGN_RECT;
        if (space.drawing.clipRegion) {
            const Region clipped = Combined(regions[space.drawing.clipRegion], {{limit}},
                                            [](bool x, bool y) { return x && y; });
            limit = BoxOf(clipped);
            complexity = Complexity(clipped);
        }
        // A transform that flattens everything has no inverse, and then there are no world
        // coordinates to give.
        const std::optional<Matrix> back = Inverse(WorldToDevice(space));
        if (!back)
            return Fail(PMERR_INV_MATRIX_ELEMENT, RGN_ERROR);
        const POINTL a = Rounded(Apply(*back, {double(limit.xLeft), double(limit.yBottom)}));
        // The limit has its right and top edges outside, but the answer names the last pels
        // inside: {0, 0, 640, 480} becomes {0, 0, 639, 479} when world and device units agree.
        const POINTL b = Rounded(Apply(*back, {double(limit.xRight - 1), double(limit.yTop - 1)}));
        const RECTL result{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                           std::max(a.y, b.y)};
        // An empty limit reports RGN_NULL even when there is no clip region to judge by.
        return WriteGuest(box, result) ? (IsEmpty(limit) ? RGN_NULL : complexity)
                                       : Fail(PMERR_INV_RECT, RGN_ERROR);
    });
}

LONG GpiIntersectClipRectangle(HPS handle, const RECTL* rectangle) {
    return ChangeClip(handle, rectangle, false);
}

LONG GpiExcludeClipRectangle(HPS handle, const RECTL* rectangle) {
    return ChangeClip(handle, rectangle, true);
}

LONG GpiOffsetClipRegion(HPS handle, const POINTL* offset) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        POINTL by;
        if (!ReadGuest(offset, by))
            return Fail(PMERR_INV_COORDINATE, RGN_ERROR);
        // Without a clip region there is nothing to move, and the call succeeds.
        if (!space.drawing.clipRegion)
            return RGN_RECT;
        // As in ChangeClip, this moves the stored region itself, not a copy that belongs to the
        // space.
        Region& clip = regions[space.drawing.clipRegion];
        for (RECTL& box : clip.rectangles)
            box = {box.xLeft + by.x, box.yBottom + by.y, box.xRight + by.x, box.yTop + by.y};
        return Complexity(clip);
    });
}

LONG GpiPtVisible(HPS handle, const POINTL* point) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        POINTL at;
        if (!ReadGuest(point, at))
            return Fail(PMERR_INV_COORDINATE, PVIS_ERROR);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return PVIS_ERROR;
        const POINTL pel = Rounded(ToDevice(space, at));
        // The same test that PaintMask uses, so the answer takes in the clip path and region
        // exactly as drawing does.
        return IsVisible(*canvas, pel.x, pel.y) ? PVIS_VISIBLE : PVIS_INVISIBLE;
    });
}

// Both corners lie inside the rectangle.
LONG GpiRectVisible(HPS handle, const RECTL* rectangle) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        RECTL box;
        if (!ReadGuest(rectangle, box))
            return Fail(PMERR_INV_RECT, RVIS_ERROR);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return RVIS_ERROR;
        const POINTL a = Rounded(ToDevice(space, {box.xLeft, box.yBottom}));
        const POINTL b = Rounded(ToDevice(space, {box.xRight, box.yTop}));
        // Both loops include their last pel, so at least one is seen and an empty count can't pass
        // for invisible. For corners (0, 0) and (9, 9), 100 pels are seen; if 50 are visible the
        // answer is partial.
        ULONG seen = 0, shown = 0;
        for (LONG y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            for (LONG x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x, ++seen)
                shown += IsVisible(*canvas, x, y);
        return shown == 0 ? RVIS_INVISIBLE : shown == seen ? RVIS_VISIBLE : RVIS_PARTIAL;
    });
}
