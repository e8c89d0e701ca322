// Areas and paths: outlines that lines and curves define, then filled, stroked or clipped to.
#include "os2/gpi_regions.h"
#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Collects outlines between a begin and an end call and turns them into pels through masks. An
// area is painted as soon as it ends, while an ended path waits in the space until one call fills,
// strokes, clips to or converts it, which uses it up. Area and path exclude each other, and the
// inFigure flag of the drawing state tells whether the next line continues a figure. FilledMask
// and Stroke do the shared work, so areas and paths follow the same rules for edges and winding.
constexpr LONG ThePath = 1; // a space has one path

// Takes the ended path, which each use consumes.
std::optional<Outline> TakePath(Space& space, LONG path) {
    if (path != ThePath) {
        Fail(PMERR_INV_PATH_ID);
        return std::nullopt;
    }
    // An open path is refused before looking for an ended one, so the caller learns that
    // GpiEndPath is still due.
    if (space.drawing.path) {
        Fail(PMERR_INV_IN_PATH);
        return std::nullopt;
    }
    if (!space.drawing.endedPath) {
        Fail(PMERR_PATH_UNKNOWN);
        return std::nullopt;
    }
    // The exchange empties the slot at once. A caller that fails after this point, for lack of a
    // canvas say, has still used up the path.
    return std::exchange(space.drawing.endedPath, std::nullopt);
}

// Marks the interior by the winding or the alternate rule and, if asked, adds the edge pels to the
// same mask, so that interior and edge are painted once in one color.
Mask FilledMask(const Canvas& canvas, const Outline& outline, bool winding, bool withEdges) {
    Mask mask = NewMask(canvas);
    MarkFigures(canvas, mask, outline.figures, winding);
    if (withEdges) {
        // The edge must be unbroken here, and a dashed line type would leave gaps in it. The type
        // is switched in the space itself, which the canvas refers to, so it has to be put back
        // before returning.
        const LONG lineType =
            std::exchange(canvas.space.drawing.attributes.lineType, LINETYPE_SOLID);
        // Filling treats every figure as closed, so the missing last side is marked too. This is
        // done on a copy, which leaves the caller's outline open where it was open.
        std::vector<Figure> closed = outline.figures;
        for (Figure& figure : closed)
            figure.closed = true;
        MarkOutline(canvas, mask, closed);
        canvas.space.drawing.attributes.lineType = lineType;
    }
    return mask;
}

// Unlike filling, this leaves open figures open and keeps the current line type. It paints with
// the line color, not the area color.
LONG Stroke(Space& space, LONG path) {
    std::optional<Outline> outline = TakePath(space, path);
    if (!outline)
        return GPI_ERROR;
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas)
        return GPI_ERROR;
    Mask mask = NewMask(*canvas);
    MarkOutline(*canvas, mask, outline->figures);
    PaintMask(*canvas, mask, ColorFor(space, PRIM_LINE), false);
    return GPI_OK;
}

} // namespace
} // namespace pm

using namespace pm;

BOOL GpiBeginArea(HPS handle, ULONG options) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (options & ~(BA_BOUNDARY | BA_WINDING | BA_EXCL))
            return Fail(PMERR_INV_AREA_CONTROL);
        if (space.drawing.area)
            return Fail(PMERR_ALREADY_IN_AREA);
        if (space.drawing.path)
            return Fail(PMERR_INV_IN_PATH);
        // The options are kept with the outline because they are not applied until GpiEndArea.
        space.drawing.area = Outline{{}, options};
        // Makes the next line start a figure of its own instead of continuing an earlier one.
        space.drawing.inFigure = false;
        return TRUE;
    });
}

LONG GpiEndArea(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        if (!space.drawing.area)
            return Fail(PMERR_NOT_IN_AREA);
        // The area ends here whatever follows, so the space is free for a new area or path even if
        // there is no canvas to paint on.
        const Outline area = *std::exchange(space.drawing.area, std::nullopt);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        const Mask inside =
            FilledMask(*canvas, area, area.options & BA_WINDING, !(area.options & BA_EXCL));
        PaintMask(*canvas, inside, ColorFor(space, PRIM_AREA), true);
        // The boundary is painted after the interior so that it lies on top. It uses the line
        // color and the current line type, whereas the edge inside the fill was marked solid.
        if (area.options & BA_BOUNDARY) {
            Mask edges = NewMask(*canvas);
            std::vector<Figure> closed = area.figures;
            for (Figure& figure : closed)
                figure.closed = true;
            MarkOutline(*canvas, edges, closed);
            PaintMask(*canvas, edges, ColorFor(space, PRIM_LINE), false);
        }
        return GPI_OK;
    });
}

BOOL GpiBeginPath(HPS handle, LONG path) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (path != ThePath)
            return Fail(PMERR_INV_PATH_ID);
        if (space.drawing.path)
            return Fail(PMERR_ALREADY_IN_PATH);
        if (space.drawing.area)
            return Fail(PMERR_INV_IN_AREA);
        space.drawing.path = Outline{};
        // Beginning a path drops an ended one that nobody used. A refused begin returns earlier
        // and leaves it in place.
        space.drawing.endedPath.reset();
        space.drawing.inFigure = false;
        return TRUE;
    });
}

BOOL GpiEndPath(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (!space.drawing.path)
            return Fail(PMERR_NOT_IN_PATH);
        // Moving the outline from path to endedPath is what lets TakePath hand it out.
        space.drawing.endedPath = std::exchange(space.drawing.path, std::nullopt);
        space.drawing.inFigure = false;
        return TRUE;
    });
}

BOOL GpiCloseFigure(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        Drawing& drawing = space.drawing;
        if (!drawing.path)
            return Fail(PMERR_NOT_IN_PATH);
        // With no figure under way the call succeeds and changes nothing, so closing twice is
        // harmless. The points are kept in device space, hence the inverse transform; if there is
        // none, the figure still closes but the position stays.
        if (drawing.inFigure && !drawing.path->figures.empty()) {
            Figure& figure = drawing.path->figures.back();
            figure.closed = true;
            // The position goes back to where the figure began.
            if (const std::optional<Matrix> back = Inverse(WorldToDevice(space)))
                drawing.position = Rounded(Apply(*back, figure.points.front()));
        }
        drawing.inFigure = false;
        return TRUE;
    });
}

LONG GpiFillPath(HPS handle, LONG path, LONG options) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        // Checked before TakePath, so a wrong option does not cost the program its path.
        if (options & ~(FPATH_WINDING | FPATH_EXCL))
            return Fail(PMERR_INV_FILL_PATH_OPTIONS);
        std::optional<Outline> outline = TakePath(space, path);
        if (!outline)
            return GPI_ERROR;
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        const Mask mask =
            FilledMask(*canvas, *outline, options & FPATH_WINDING, !(options & FPATH_EXCL));
        PaintMask(*canvas, mask, ColorFor(space, PRIM_AREA), true);
        return GPI_OK;
    });
}

LONG GpiStrokePath(HPS handle, LONG path, ULONG) {
    return WithSpace(handle, [&](Space& space) { return Stroke(space, path); });
}

LONG GpiOutlinePath(HPS handle, LONG path, LONG) {
    return WithSpace(handle, [&](Space& space) { return Stroke(space, path); });
}

// Path 0 takes the clip path away.
BOOL GpiSetClipPath(HPS handle, LONG path, LONG options) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (options & ~(SCP_WINDING | SCP_AND | SCP_EXCL))
            return Fail(PMERR_INV_CLIP_PATH_OPTIONS);
        if (path == 0) {
            space.drawing.clipPath.reset();
            return TRUE;
        }
        std::optional<Outline> outline = TakePath(space, path);
        if (!outline)
            return FALSE;
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return FALSE;
        Mask mask = FilledMask(*canvas, *outline, options & SCP_WINDING, !(options & SCP_EXCL));
        // The intersection only needs the marked box of the new mask. A pel at (x, y) stays set if
        // the old clip path has it too. With SCP_AND but no clip path yet, the new mask is used as
        // it is.
        if (options & SCP_AND && space.drawing.clipPath)
            for (LONG y = mask.marked.yBottom; y < mask.marked.yTop; ++y)
                for (LONG x = mask.marked.xLeft; x < mask.marked.xRight; ++x)
                    mask.set.get()[size_t(y) * mask.width + x] &= space.drawing.clipPath->Has(x, y);
        space.drawing.clipPath = std::move(mask);
        return TRUE;
    });
}

HRGN GpiPathToRegion(HPS handle, LONG path, LONG options) {
    return WithSpace(handle, [&](Space& space) -> HRGN {
        // Turns the path's mask into rectangles one pel high, so the region follows the outline
        // exactly as it would be filled.
        std::optional<Outline> outline = TakePath(space, path);
        if (!outline)
            return HRGN_ERROR;
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return HRGN_ERROR;
        const Mask mask =
            FilledMask(*canvas, *outline, options & FPATH_WINDING, !(options & FPATH_EXCL));
        Region region;
        for (LONG y = mask.marked.yBottom; y < mask.marked.yTop; ++y)
            for (LONG x = mask.marked.xLeft; x < mask.marked.xRight;) {
                if (!mask.Has(x, y)) {
                    ++x;
                    continue;
                }
                // Each unbroken run in a row becomes one rectangle with exclusive right and top
                // edges. Pels 3 to 5 set in row 7 give {3, 7, 6, 8}, and x then stands at 6, where
                // the search goes on.
                const LONG start = x;
                while (mask.Has(x, y))
                    ++x;
                region.rectangles.push_back({start, y, x, y + 1});
            }
        return NewRegion(std::move(region));
    });
}
