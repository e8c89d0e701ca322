// The attributes of a space and its whole state: line types, patterns, bundles, the attribute
// stack, saving and resetting, draw controls, boundary data and segments.
#include <algorithm>

#include "os2/gpi_bundles.h"
#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

using namespace pm;

namespace {

// Reads and changes the drawing state of a space. Setters go through WithSpace, and simple
// attribute changes through SetAttribute, which first stacks the old set in AM_PRESERVE mode so
// that GpiPop can bring it back; most plain queries go through Query. GpiSavePS and GpiRestorePS
// keep a separate stack of whole states, and ResetDrawing is the common ground of GpiSetPS and
// GpiResetPS. Since drawing happens at once and nothing is retained, the segment calls only check
// their arguments and track whether a segment is open.
constexpr LONG MostSaved = 64;

// Runs the body on a read-only space while the lock is held. For an unknown handle it returns the
// given failure value, whose type also fixes the result type: -1L makes the query a LONG.
template <class T, class Body>
T Query(HPS handle, T failure, Body body) {
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? body(*space) : failure;
}

// In AM_PRESERVE mode each change of an attribute first keeps the old ones, for GpiPop.
template <class Body>
BOOL SetAttribute(HPS handle, bool valid, USHORT error, Body body) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (!valid)
            return Fail(error);
        // The whole set is pushed, not just the changed field, so one pop undoes one call. This
        // comes after the check, so a refused value adds nothing to the stack.
        if (space.drawing.attrMode == AM_PRESERVE)
            space.drawing.pushed.push_back(space.drawing.attributes);
        body(space.drawing.attributes);
        return TRUE;
    });
}

// Puts back the initial drawing state. Without all it covers the attributes, their stack, any
// outline in progress, the color table and the model and viewing transforms; with all also the
// default view, clipping, saved states, display and boundary. The device, page and options are
// left alone, and GpiSetPS sets the last two itself afterwards.
void ResetDrawing(Space& space, bool all) {
    Drawing& drawing = space.drawing;
    drawing.attributes = {};
    drawing.pushed.clear();
    drawing.position = {};
    drawing.path.reset();
    drawing.endedPath.reset();
    drawing.area.reset();
    drawing.inFigure = false;
    drawing.rgbMode = false;
    drawing.colors.clear();
    drawing.model = {};
    drawing.viewing = {};
    space.color = CLR_DEFAULT;
    space.text = {};
    // The glyphs go whenever the text settings are replaced as a whole, here and in GpiRestorePS.
    space.glyphs.clear();
    if (all) {
        drawing.defaultView = {};
        drawing.viewportSet = false;
        drawing.clipRegion = NULLHANDLE;
        drawing.clipPath.reset();
        // Only a full reset drops the saved states, so their ids stay valid over GRES_ATTRS.
        drawing.saved.clear();
        drawing.display = true;
        drawing.collectBoundary = false;
        drawing.anyBoundary = false;
    }
}

} // namespace

BOOL GpiSetLineType(HPS handle, LONG type) {
    // The test is a plain range, so it relies on the line types being numbered without gaps from
    // the default to the alternate one.
    return SetAttribute(handle, type >= LINETYPE_DEFAULT && type <= LINETYPE_ALTERNATE,
                        PMERR_INV_LINE_TYPE_ATTR,
                        [&](Attributes& attributes) { attributes.lineType = type; });
}

LONG GpiQueryLineType(HPS handle) {
    return Query(handle, -1L, [](const Space& space) { return space.drawing.attributes.lineType; });
}

// A cosmetic width is in multiples of the normal width of one pel.
BOOL GpiSetLineWidth(HPS handle, FIXED width) {
    return SetAttribute(handle, width >= 0, PMERR_INV_LINE_WIDTH_ATTR,
                        [&](Attributes& attributes) { attributes.lineWidth = width; });
}

FIXED GpiQueryLineWidth(HPS handle) {
    return Query(handle, FIXED(0),
                 [](const Space& space) { return space.drawing.attributes.lineWidth; });
}

BOOL GpiSetPattern(HPS handle, LONG pattern) {
    return SetAttribute(
        handle,
        (pattern >= PATSYM_DEFAULT && pattern <= PATSYM_DIAGHATCH) || pattern == PATSYM_BLANK,
        PMERR_INV_PATTERN_ATTR, [&](Attributes& attributes) { attributes.pattern = pattern; });
}

LONG GpiQueryPattern(HPS handle) {
    return Query(handle, -1L, [](const Space& space) { return space.drawing.attributes.pattern; });
}

BOOL GpiSetAttrMode(HPS handle, LONG mode) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (mode != AM_PRESERVE && mode != AM_NOPRESERVE)
            return Fail(PMERR_INV_ATTR_MODE);
        // Only later changes are affected. Sets that are already stacked stay there for GpiPop
        // after a switch to AM_NOPRESERVE.
        space.drawing.attrMode = mode;
        return TRUE;
    });
}

LONG GpiQueryAttrMode(HPS handle) {
    return Query(handle, -1L, [](const Space& space) { return space.drawing.attrMode; });
}

BOOL GpiPop(HPS handle, LONG count) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        Drawing& drawing = space.drawing;
        if (count < 0)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // Each step goes back one change. After setting the line type and then the pattern in
        // AM_PRESERVE mode, a count of 1 undoes the pattern and a count of 2 both.
        for (; count > 0; --count) {
            if (drawing.pushed.empty())
                return Fail(PMERR_PRIMITIVE_STACK_EMPTY);
            drawing.attributes = drawing.pushed.back();
            drawing.pushed.pop_back();
        }
        space.color = drawing.attributes.color;
        return TRUE;
    });
}

// Each kind of primitive has colors of its own; the mixes are shared by all.
BOOL GpiSetAttrs(HPS handle, LONG primitive, ULONG attributes, ULONG defaults, PCVOID bundle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // The cast turns a negative primitive into a huge number, so the upper bound catches it
        // too.
        if (ULONG(primitive) < PRIM_LINE || ULONG(primitive) > PRIM_IMAGE)
            return Fail(PMERR_INV_PRIMITIVE_TYPE);
        AREABUNDLE read{};
        // The bundles differ in length, and only as many bytes are read as the program's own
        // bundle has. A longer read could run past the end of its memory.
        const ULONG size = ULONG(primitive) == PRIM_LINE     ? sizeof(LINEBUNDLE)
                           : ULONG(primitive) == PRIM_CHAR   ? sizeof(CHARBUNDLE)
                           : ULONG(primitive) == PRIM_MARKER ? sizeof(MARKERBUNDLE)
                           : ULONG(primitive) == PRIM_AREA   ? sizeof(AREABUNDLE)
                                                             : sizeof(IMAGEBUNDLE);
        alignas(4) BYTE bytes[sizeof(CHARBUNDLE)] = {};
        // The bundle is read only if some chosen attribute is not to be a default. With ABB_COLOR
        // in both attributes and defaults nothing is read, so the bundle pointer is not used.
        if (attributes & ~defaults && !ReadGuest(bytes, bundle, size))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // The bundles begin with the same color and mix fields, so one AREABUNDLE view serves
        // every kind for these. Bytes beyond a shorter bundle are zero from the initialization
        // above.
        std::copy_n(bytes, sizeof read, reinterpret_cast<BYTE*>(&read));
        Attributes& set = space.drawing.attributes;
        // A fresh set supplies the defaults, so they cannot drift from what ResetDrawing puts
        // back.
        const Attributes initial;
        if (space.drawing.attrMode == AM_PRESERVE)
            space.drawing.pushed.push_back(set);
        // A bit in defaults wins over the value in the bundle. The caller still has to test the
        // bit in attributes, since pick does not look at it.
        const auto pick = [&](ULONG bit, auto value, auto fallback) {
            return defaults & bit ? fallback : value;
        };
        // Index into the arrays of colors per kind: PRIM_LINE gives 0, and the check above keeps
        // the others in range.
        const size_t kind = primitive - PRIM_LINE;
        if (attributes & ABB_COLOR) {
            const LONG color = pick(ABB_COLOR, read.lColor, initial.color);
            // Used as a test: a number that gives no RGB value in the space's present color mode
            // or table is refused before it is stored.
            if (!RgbOf(space, color))
                return Fail(PMERR_INV_COLOR_ATTR);
            set.colors[kind] = color;
            // The line color is also kept in the single color field and the character color in the
            // space itself, so these copies must change together with the array.
            if (ULONG(primitive) == PRIM_LINE)
                set.color = color;
            if (ULONG(primitive) == PRIM_CHAR)
                space.color = color;
        }
        if (attributes & ABB_BACK_COLOR) {
            const LONG color = pick(ABB_BACK_COLOR, read.lBackColor, initial.backColor);
            if (!RgbOf(space, color, true))
                return Fail(PMERR_INV_BACKGROUND_COL_ATTR);
            set.backColors[kind] = color;
            if (ULONG(primitive) == PRIM_LINE)
                set.backColor = color;
        }
        if (attributes & ABB_MIX_MODE)
            set.mix = pick(ABB_MIX_MODE, LONG(read.usMixMode), initial.mix);
        if (attributes & ABB_BACK_MIX_MODE)
            set.backMix = pick(ABB_BACK_MIX_MODE, LONG(read.usBackMixMode), initial.backMix);
        // Beyond the common fields, the same bit means different things for different kinds, so
        // the kind is tested along with it. The line's fields also lie elsewhere than in
        // AREABUNDLE, hence the second view of the raw bytes.
        if (ULONG(primitive) == PRIM_LINE && attributes & LBB_TYPE) {
            const auto* line = reinterpret_cast<const LINEBUNDLE*>(bytes);
            set.lineType = pick(LBB_TYPE, LONG(line->usType), initial.lineType);
        }
        if (ULONG(primitive) == PRIM_LINE && attributes & LBB_WIDTH) {
            const auto* line = reinterpret_cast<const LINEBUNDLE*>(bytes);
            set.lineWidth = pick(LBB_WIDTH, line->fxWidth, initial.lineWidth);
        }
        if (ULONG(primitive) == PRIM_AREA && attributes & ABB_SYMBOL)
            set.pattern = pick(ABB_SYMBOL, LONG(read.usSymbol), initial.pattern);
        // Markers and areas keep their symbol at the same place in the bundle, so the AREABUNDLE
        // view serves both.
        if (ULONG(primitive) == PRIM_MARKER && attributes & MBB_SYMBOL)
            set.marker = pick(MBB_SYMBOL, LONG(read.usSymbol), initial.marker);
        return TRUE;
    });
}

LONG GpiQueryAttrs(HPS handle, LONG primitive, ULONG attributes, PVOID bundle) {
    // Builds the bundle in a zeroed local buffer, the common fields first and then those of the
    // kind, and copies it out in one go. The bundle is filled in whatever the mask asks for; the
    // mask only shapes the return value.
    return WithSpace(handle, [&](Space& space) -> LONG {
        if (ULONG(primitive) < PRIM_LINE || ULONG(primitive) > PRIM_IMAGE)
            return Fail(PMERR_INV_PRIMITIVE_TYPE, GPI_ALTERROR);
        const Attributes& set = space.drawing.attributes;
        alignas(4) BYTE bytes[sizeof(CHARBUNDLE)] = {};
        auto* image = reinterpret_cast<IMAGEBUNDLE*>(bytes);
        *image = {set.colors[primitive - PRIM_LINE], set.backColors[primitive - PRIM_LINE],
                  USHORT(set.mix), USHORT(set.backMix)};
        ULONG size = sizeof(IMAGEBUNDLE);
        if (ULONG(primitive) == PRIM_LINE) {
            auto* line = reinterpret_cast<LINEBUNDLE*>(bytes);
            line->fxWidth = set.lineWidth;
            line->usType = USHORT(set.lineType);
            size = sizeof(LINEBUNDLE);
        } else if (ULONG(primitive) == PRIM_AREA || ULONG(primitive) == PRIM_MARKER) {
            // One view is enough for both kinds because the symbol has the same offset; just the
            // number of bytes written differs.
            reinterpret_cast<AREABUNDLE*>(bytes)->usSymbol =
                USHORT(ULONG(primitive) == PRIM_AREA ? set.pattern : set.marker);
            size = ULONG(primitive) == PRIM_AREA ? sizeof(AREABUNDLE) : sizeof(MARKERBUNDLE);
        } else if (ULONG(primitive) == PRIM_CHAR) {
            auto* text = reinterpret_cast<CHARBUNDLE*>(bytes);
            // The character settings come from the space's text state, except the direction, which
            // is among the attributes.
            text->usSet = USHORT(space.text.font);
            text->sizfxCell = space.text.box;
            text->ptlAngle = {space.text.angle.x, space.text.angle.y};
            text->ptlShear = space.text.shear;
            text->usDirection = USHORT(set.charDirection);
            size = sizeof(CHARBUNDLE);
        }
        if (!WriteGuest(bundle, bytes, size))
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ALTERROR);
        return LONG(attributes & 0xFFFF);
    });
}

BOOL GpiSetPS(HPS handle, const SIZEL* size, ULONG options) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // A null size leaves the page at 0 by 0, which is accepted. Both the size and the options
        // are checked before the reset, so a refused call leaves the space as it was.
        SIZEL page{};
        if (size && !ReadGuest(size, page))
            return Fail(PMERR_INV_PS_SIZE);
        if ((options & PU_MASK) == 0 || page.cx < 0 || page.cy < 0)
            return Fail((options & PU_MASK) == 0 ? PMERR_INV_OR_INCOMPAT_OPTIONS
                                                 : PMERR_INV_PS_SIZE);
        // Has to come before the new page and options are stored. It also drops the saved states,
        // so no older id can be restored afterwards.
        ResetDrawing(space, true);
        space.drawing.page = page;
        // Only the unit and format bits are replaced. Others, such as GPIT_MICRO, were settled
        // when the space was made and must survive, because the segment calls rely on them.
        space.drawing.options = (space.drawing.options & ~(PU_MASK | GPIF_SHORT | GPIF_LONG)) |
                                (options & (PU_MASK | GPIF_SHORT | GPIF_LONG));
        return TRUE;
    });
}

ULONG GpiQueryPS(HPS handle, SIZEL* size) {
    return Query(handle, ULONG(GPI_ERROR), [&](const Space& space) -> ULONG {
        return WriteGuest(size, space.drawing.page) ? space.drawing.options
                                                    : Fail(PMERR_INV_PS_SIZE, GPI_ERROR);
    });
}

BOOL GpiResetPS(HPS handle, ULONG options) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (options != GRES_ATTRS && options != GRES_SEGMENTS && options != GRES_ALL)
            return Fail(PMERR_INV_RESET_OPTIONS);
        // GRES_SEGMENTS alone has nothing to clear, as no segments are kept, and simply succeeds.
        if (options != GRES_SEGMENTS)
            ResetDrawing(space, options == GRES_ALL);
        return TRUE;
    });
}

LONG GpiSavePS(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        Drawing& drawing = space.drawing;
        // Bounds the memory that a program can tie up by saving without restoring. With 64 states
        // held, the next save fails and changes nothing.
        if (drawing.saved.size() >= MostSaved)
            return Fail(PMERR_INV_LENGTH_OR_COUNT, GPI_ERROR);
        auto state = std::make_shared<SavedState>();
        state->drawing = drawing;
        // The copy would otherwise carry the whole stack below it, and each further save would
        // nest another one.
        state->drawing.saved.clear();
        state->color = space.color;
        state->text = space.text;
        drawing.saved.push_back(std::move(state));
        // The id is the new depth of the stack, so the first save returns 1.
        return LONG(drawing.saved.size());
    });
}

// A negative id counts back from the last saved state.
BOOL GpiRestorePS(HPS handle, LONG id) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        Drawing& drawing = space.drawing;
        const LONG count = LONG(drawing.saved.size());
        // With three states saved, id 2 and id -2 both give index 1, and id -1 gives index 2. An
        // id of -4 gives index -1 and is refused, as is 0.
        const LONG index = id < 0 ? count + id : id - 1;
        if (id == 0 || index < 0 || index >= count)
            return Fail(PMERR_INV_ID);
        // Keeps only the states below the restored one. Restoring id 2 of 3 leaves state 1, so ids
        // 2 and 3 are gone and the next save returns 2 again.
        std::vector<std::shared_ptr<SavedState>> saved(drawing.saved.begin(),
                                                       drawing.saved.begin() + index);
        // This has to be a copy: assigning to drawing replaces its saved list, which may hold the
        // last pointer to the state being read.
        const SavedState state = *drawing.saved[index];
        // The device is no part of what is restored, so a space that was tied to another device
        // since the save stays with that one.
        const HDC device = drawing.device;
        drawing = state.drawing;
        drawing.device = device;
        drawing.saved = std::move(saved);
        space.color = state.color;
        space.text = state.text;
        space.glyphs.clear();
        return TRUE;
    });
}

// Fills what the space may draw on with the reset color of the table.
BOOL GpiErase(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return FALSE;
        // In RGB mode a color number is the color itself, so the table index CLR_BACKGROUND would
        // not mean the background; white is given directly.
        const Pel pel = ColorOf(space, space.drawing.rgbMode ? 0xFFFFFF : CLR_BACKGROUND);
        // The limit's top and right edges are exclusive. Clipping can cut holes into that box, so
        // each pel is still tested.
        for (LONG y = canvas->limit.yBottom; y < canvas->limit.yTop; ++y) {
            Pel* row = RowOf(canvas->target, y);
            for (LONG x = canvas->limit.xLeft; x < canvas->limit.xRight; ++x)
                if (IsVisible(*canvas, x, y))
                    row[x] = pel;
        }
        return TRUE;
    });
}

BOOL GpiSetDrawControl(HPS handle, LONG control, LONG value) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (value != DCTL_OFF && value != DCTL_ON)
            return Fail(PMERR_INV_DRAW_VALUE);
        Drawing& drawing = space.drawing;
        switch (control) {
        case DCTL_DISPLAY:
            drawing.display = value;
            return TRUE;
        case DCTL_BOUNDARY:
            drawing.collectBoundary = value;
            return TRUE;
        // Nothing is stored for these three, which is why GpiQueryDrawControl reports them as off
        // even after a successful DCTL_ON. A micro space accepts DCTL_ERASE but not the other two.
        case DCTL_ERASE:
        case DCTL_DYNAMIC:
        case DCTL_CORRELATE:
            // They matter only for drawing retained segments, which a micro space has none of.
            return drawing.options & GPIT_MICRO && control != DCTL_ERASE
                       ? Fail(PMERR_INV_MICROPS_FUNCTION)
                       : TRUE;
        default:
            return Fail(PMERR_INV_DRAW_CONTROL);
        }
    });
}

LONG GpiQueryDrawControl(HPS handle, LONG control) {
    return Query(handle, -1L, [&](const Space& space) -> LONG {
        switch (control) {
        case DCTL_DISPLAY:
            return space.drawing.display;
        case DCTL_BOUNDARY:
            return space.drawing.collectBoundary;
        case DCTL_ERASE:
        case DCTL_DYNAMIC:
        case DCTL_CORRELATE:
            return DCTL_OFF;
        default:
            return Fail(PMERR_INV_DRAW_CONTROL, -1);
        }
    });
}

// Only drawing at once is possible: no space here keeps segments, so asking one to retain them
// is refused rather than ignored.
BOOL GpiSetDrawingMode(HPS handle, LONG mode) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (mode < DM_DRAW || mode > DM_DRAWANDRETAIN)
            return Fail(PMERR_INV_DRAWING_MODE);
        // Modes in range but unavailable get a different error from a micro space, which could
        // never retain, than from a normal one.
        if (mode != DM_DRAW)
            return Fail(space.drawing.options & GPIT_MICRO ? PMERR_INV_MICROPS_FUNCTION
                                                           : PMERR_INV_DRAWING_MODE);
        space.drawing.drawingMode = mode;
        return TRUE;
    });
}

BOOL GpiSetStopDraw(HPS handle, LONG value) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (value != SDW_OFF && value != SDW_ON)
            return Fail(PMERR_INV_STOP_DRAW_VALUE);
        space.drawing.stopDraw = value;
        return TRUE;
    });
}

LONG GpiQueryStopDraw(HPS handle) {
    return Query(handle, -1L, [](const Space& space) { return space.drawing.stopDraw; });
}

// In model space: the pels drawn, taken back through the page and viewing transforms.
BOOL GpiQueryBoundaryData(HPS handle, RECTL* boundary) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        const Drawing& drawing = space.drawing;
        // Needed even if nothing was drawn, so a transform without an inverse makes the call fail
        // either way.
        const std::optional<Matrix> back = Inverse(ModelToDevice(space));
        if (!back)
            return Fail(PMERR_INV_MATRIX_ELEMENT);
        // With nothing drawn, the box is inside out.
        RECTL result{0, 0, -1, -1};
        if (drawing.anyBoundary) {
            const RECTL& box = drawing.boundary;
            const POINTL a = Rounded(Apply(*back, {double(box.xLeft), double(box.yBottom)}));
            const POINTL b = Rounded(Apply(*back, {double(box.xRight), double(box.yTop)}));
            // A transform can mirror the box and swap its corners. With x negated, edges 2 and 5
            // become -2 and -5, and sorting gives left -5 and right -2.
            result = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y)};
        }
        return WriteGuest(boundary, result) || Fail(PMERR_INV_RECT);
    });
}

BOOL GpiResetBoundaryData(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // Clearing the flag is enough: the old box stays in memory, but GpiQueryBoundaryData does
        // not look at it while the flag is off.
        space.drawing.anyBoundary = false;
        return TRUE;
    });
}

// Segments are kept only by a space that retains; this one draws at once, so a segment only
// brackets what is drawn.
BOOL GpiOpenSegment(HPS handle, LONG segment) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (space.drawing.options & GPIT_MICRO)
            return Fail(PMERR_INV_MICROPS_FUNCTION);
        if (segment < 0)
            return Fail(PMERR_INV_SEG_NAME);
        if (space.drawing.openSegment)
            return Fail(PMERR_ALREADY_IN_SEG);
        // Zero in openSegment means that none is open, so a segment opened with the name 0 is
        // noted as -1. Negative names were refused above, so -1 cannot clash with a real one.
        space.drawing.openSegment = segment ? segment : -1;
        return TRUE;
    });
}

BOOL GpiCloseSegment(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (space.drawing.options & GPIT_MICRO)
            return Fail(PMERR_INV_MICROPS_FUNCTION);
        // The test is for zero only, so the -1 of an unnamed segment counts as open and can be
        // closed.
        if (!space.drawing.openSegment)
            return Fail(PMERR_NOT_IN_SEG);
        space.drawing.openSegment = 0;
        return TRUE;
    });
}

BOOL GpiDeleteSegment(HPS handle, LONG segment) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (space.drawing.options & GPIT_MICRO)
            return Fail(PMERR_INV_MICROPS_FUNCTION);
        // No name can be found because no segment is kept; the two errors only separate an
        // impossible name from an unknown one.
        return segment <= 0 ? Fail(PMERR_INV_SEG_NAME) : Fail(PMERR_SEG_NOT_FOUND);
    });
}

// Nothing was retained, so the chain is empty and drawing it draws nothing.
BOOL GpiDrawChain(HPS handle) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (space.drawing.options & GPIT_MICRO)
            return Fail(PMERR_INV_MICROPS_FUNCTION);
        return TRUE;
    });
}
