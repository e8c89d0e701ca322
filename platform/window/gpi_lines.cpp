// Positions, lines, curves, boxes, markers and single pels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// ReadPoints checks this limit before it sizes its vector, so a wild count from the program can't
// ask for a huge allocation.
constexpr LONG MostPoints = 0x10000;
// Halved as a whole number this gives 4, so a marker runs from 4 pels before its center to 4 after
// it. Only the center goes through the transforms; the shape keeps its size in pels.
constexpr LONG MarkerSize = 9; // pels across
// Straight pieces per curve. BoxPoints gives each corner a quarter of them, 6, and divides by that
// quarter, so this must stay 4 or more.
constexpr int CurveSteps = 24;

Point PointOf(POINTL point) {
    return {double(point.x), double(point.y)};
}

std::vector<Point> Transformed(const Space& space, const std::vector<Point>& points) {
    const Matrix matrix = WorldToDevice(space);
    std::vector<Point> result;
    for (const Point point : points)
        result.push_back(Apply(matrix, point));
    return result;
}

// The count is tested before resize, as a negative one would turn into an enormous size.
bool ReadPoints(const POINTL* from, LONG count, std::vector<POINTL>& points) {
    if (count < 0 || count > MostPoints)
        return false;
    points.resize(count);
    return ReadGuest(points.data(), from, count * sizeof(POINTL));
}

// Runs a primitive that takes points from the program, and leaves the current position at the
// last of them.
template <class Body>
LONG WithPoints(HPS handle, LONG count, const POINTL* from, Body body) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        std::vector<POINTL> points;
        // ReadPoints gives one answer for a bad count and for unreadable memory, so the count is
        // tested again to pick the error code.
        if (!ReadPoints(from, count, points))
            return Fail(count < 0 || count > MostPoints ? PMERR_INV_LENGTH_OR_COUNT
                                                        : PMERR_INV_COORDINATE);
        // No points is a success that draws nothing and leaves the position alone. The bodies and
        // the call to back() below rely on at least one point.
        if (points.empty())
            return GPI_OK;
        // The body still sees the old current position, which is where its first line or curve
        // starts. The position moves afterwards, and not when the body reports an error.
        const LONG result = body(space, points);
        if (result != GPI_ERROR)
            space.drawing.position = points.back();
        return result;
    });
}

// Appends a curve that starts at the last point of the run, so the run must not be empty. The
// start isn't added again, and at the last step t is 1, which gives the end point itself. With x
// values 0, 10 and 0 for start, control and end, the middle of the curve is at 2 * 0.5 * 0.5 * 10
// = 5.
void Quadratic(std::vector<Point>& run, Point control, Point end) {
    // A copy, because back() is another point after the first push_back.
    const Point start = run.back();
    for (int step = 1; step <= CurveSteps; ++step) {
        const double t = double(step) / CurveSteps;
        const double u = 1 - t;
        run.push_back({u * u * start.x + 2 * u * t * control.x + t * t * end.x,
                       u * u * start.y + 2 * u * t * control.y + t * t * end.y});
    }
}

// Works on the run as Quadratic does, with two control points. The four weights add up to 1 at
// each step; halfway they are 1/8, 3/8, 3/8 and 1/8.
void Cubic(std::vector<Point>& run, Point first, Point second, Point end) {
    const Point start = run.back();
    for (int step = 1; step <= CurveSteps; ++step) {
        const double t = double(step) / CurveSteps;
        const double u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        run.push_back({a * start.x + b * first.x + c * second.x + d * end.x,
                       a * start.y + b * first.y + c * second.y + d * end.y});
    }
}

// A value of 90 * FixedOne gives pi / 2.
double Radians(FIXED degrees) {
    return double(degrees) / FixedOne * std::numbers::pi / 180;
}

// The closed outline of a box, with its corners rounded by ellipses of the given axes.
std::vector<Point> BoxPoints(POINTL from, POINTL to, LONG horizontal, LONG vertical) {
    // The two corners may come in any order, so the sides are sorted out first.
    const double left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const double bottom = std::min(from.y, to.y), top = std::max(from.y, to.y);
    // The arguments are whole axes, so half of each is the radius, held to half the side so that
    // opposite corners can't overlap. In a box 100 wide, a horizontal axis of 300 gives 50 and not
    // 150.
    const double rx = std::min(std::abs(horizontal) / 2.0, (right - left) / 2);
    const double ry = std::min(std::abs(vertical) / 2.0, (top - bottom) / 2);
    // If either axis is zero, or the box has no width or height, there is nothing to round and the
    // four plain corners will do.
    if (rx <= 0 || ry <= 0)
        return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    std::vector<Point> points;
    // Counterclockwise from the bottom right, the order in which the angles below advance.
    // Changing one without the other would twist the outline.
    const Point centers[] = {{right - rx, bottom + ry},
                             {right - rx, top - ry},
                             {left + rx, top - ry},
                             {left + rx, bottom + ry}};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= CurveSteps / 4; ++step) {
            // Corner 0 turns from -90 to 0 degrees, corner 1 from 0 to 90, and so on, with 7
            // points each and 28 in all. The straight sides come from joining the last point of
            // one corner to the first of the next.
            const double angle =
                std::numbers::pi / 2 * (corner - 1 + double(step) / (CurveSteps / 4));
            points.push_back({centers[corner].x + rx * std::cos(angle),
                              centers[corner].y + ry * std::sin(angle)});
        }
    return points;
}

// Gathers the whole symbol in one mask around the transformed point and paints it with a single
// call at the end.
LONG DrawMarker(Space& space, Canvas& canvas, POINTL at) {
    const POINTL center = Rounded(ToDevice(space, at));
    const LONG half = MarkerSize / 2;
    Mask mask = NewMask(canvas);
    ULONG style = 0;
    // Symbols are drawn with solid strokes whatever line type the program has set. The old type is
    // put back after the switch, so a case must break and not return, or the space would keep the
    // solid type.
    const LONG saved = std::exchange(space.drawing.attributes.lineType, LINETYPE_SOLID);
    const auto line = [&](LONG x0, LONG y0, LONG x1, LONG y1) {
        MarkLine(canvas, mask, {double(center.x + x0), double(center.y + y0)},
                 {double(center.x + x1), double(center.y + y1)}, true, style);
    };
    // Takes corners relative to the center. The interior and its outline go into the same mask.
    const auto fill = [&](std::vector<Point> points) {
        for (Point& point : points)
            point = {point.x + center.x, point.y + center.y};
        MarkFigures(canvas, mask, {{points, true}}, false);
        MarkOutline(canvas, mask, {{points, true}});
    };
    const double h = half;
    switch (space.drawing.attributes.marker) {
    case MARKSYM_DEFAULT:
    case MARKSYM_CROSS:
        line(-half, -half, half, half), line(-half, half, half, -half);
        break;
    case MARKSYM_PLUS:
        line(-half, 0, half, 0), line(0, -half, 0, half);
        break;
    case MARKSYM_DIAMOND:
        line(-half, 0, 0, half), line(0, half, half, 0), line(half, 0, 0, -half),
            line(0, -half, -half, 0);
        break;
    case MARKSYM_SQUARE:
        line(-half, -half, half, -half), line(half, -half, half, half),
            line(half, half, -half, half), line(-half, half, -half, -half);
        break;
    case MARKSYM_SIXPOINTSTAR:
    case MARKSYM_EIGHTPOINTSTAR:
        line(-half, 0, half, 0), line(0, -half, 0, half);
        // Both stars share the upright cross. Eight points add the full diagonals; six add two
        // steep lines at half the width, such as from (-2, -4) to (2, 4).
        if (space.drawing.attributes.marker == MARKSYM_EIGHTPOINTSTAR)
            line(-half, -half, half, half), line(-half, half, half, -half);
        else
            line(-half / 2, -half, half / 2, half), line(-half / 2, half, half / 2, -half);
        break;
    case MARKSYM_SOLIDDIAMOND:
        fill({{-h, 0}, {0, -h}, {h, 0}, {0, h}});
        break;
    case MARKSYM_SOLIDSQUARE:
        fill({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
        break;
    case MARKSYM_DOT:
        // One pel to each side of the center, so three across whatever MarkerSize is.
        fill({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        break;
    case MARKSYM_SMALLCIRCLE: {
        // A circle of radius 2 about the origin, moved to the center afterwards. It has arc
        // parameters of its own, so those that the program set don't distort it.
        std::vector<Point> circle =
            EllipsePoints({1, 1, 0, 0}, {0, 0}, h / 2, 0, 2 * std::numbers::pi);
        for (Point& point : circle)
            point = {point.x + center.x, point.y + center.y};
        MarkOutline(canvas, mask, {{circle, true}});
        break;
    }
    default:
        break; // MARKSYM_BLANK
    }
    space.drawing.attributes.lineType = saved;
    PaintMask(canvas, mask, ColorFor(space, PRIM_MARKER), false);
    return GPI_OK;
}

} // namespace

// While this is true, Draw and DrawShape add their points to the open path or area and paint
// nothing.
bool IsDefiningShape(const Space& space) {
    return space.drawing.path || space.drawing.area;
}

// Takes world points and either collects or paints them in device coordinates. With startsFigure
// they form a closed figure of their own; without it they are an open run that continues from the
// current position. It doesn't move the position, which is left to the caller.
LONG Draw(Space& space, const std::vector<Point>& world, bool startsFigure) {
    Drawing& drawing = space.drawing;
    std::vector<Point> points = Transformed(space, world);
    // The position must still be the old one here, which is why callers update it after Draw.
    if (!startsFigure)
        points.insert(points.begin(), ToDevice(space, drawing.position));
    // A path takes the points ahead of an area when both are open.
    if (Outline* shape = drawing.path ? &*drawing.path : drawing.area ? &*drawing.area : nullptr) {
        // A run joins the last figure unless a move or a closed figure came in between. Its first
        // point is dropped then, as the figure already ends there. After a move, a first GpiLine
        // makes a figure of two points and a second one adds a single point, giving three.
        if (startsFigure || !drawing.inFigure || shape->figures.empty())
            shape->figures.push_back({points, startsFigure});
        else
            shape->figures.back().points.insert(shape->figures.back().points.end(),
                                                points.begin() + 1, points.end());
        // A closed figure can't be continued, so the next line after it starts a new one.
        drawing.inFigure = !startsFigure;
        return GPI_OK;
    }
    // A canvas is asked for only when something is to be painted, so shapes can be collected
    // without one.
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas)
        return GPI_ERROR;
    Mask mask = NewMask(*canvas);
    MarkOutline(*canvas, mask, {{points, startsFigure}});
    PaintMask(*canvas, mask, ColorFor(space, PRIM_LINE), false);
    return GPI_OK;
}

LONG DrawShape(Space& space, const std::vector<Point>& world, LONG control) {
    // The fill and outline flags are bits, and DRO_OUTLINEFILL has both, so this range lets
    // through just the three valid choices.
    if (control < DRO_FILL || control > DRO_OUTLINEFILL)
        return Fail(PMERR_INV_BOX_CONTROL);
    // In an open path or area the control has been checked but has no further effect; only the
    // outline is collected.
    if (IsDefiningShape(space))
        return Draw(space, world, true);
    std::optional<Canvas> canvas = CanvasOf(space);
    if (!canvas)
        return GPI_ERROR;
    const std::vector<Figure> figures{{Transformed(space, world), true}};
    if (control & DRO_FILL) {
        Mask mask = NewMask(*canvas);
        MarkFigures(*canvas, mask, figures, false);
        // The edge counts as part of the fill and is marked solid, since a dashed type would leave
        // gaps in it. The program's line type is back before the outline below is marked.
        const LONG lineType = std::exchange(space.drawing.attributes.lineType, LINETYPE_SOLID);
        MarkOutline(*canvas, mask, figures);
        space.drawing.attributes.lineType = lineType;
        PaintMask(*canvas, mask, ColorFor(space, PRIM_AREA), true);
    }
    // The outline comes second so that it lies on top of the fill. It needs a mask of its own
    // because it is painted in the line color.
    if (control & DRO_OUTLINE) {
        Mask mask = NewMask(*canvas);
        MarkOutline(*canvas, mask, figures);
        PaintMask(*canvas, mask, ColorFor(space, PRIM_LINE), false);
    }
    return GPI_OK;
}

} // namespace pm

using namespace pm;

namespace {

BOOL MoveTo(HPS handle, const POINTL* point) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // Read into a local first, so that a bad pointer leaves the position as it was.
        POINTL to;
        if (!ReadGuest(point, to))
            return Fail(PMERR_INV_COORDINATE);
        space.drawing.position = to;
        // In an area or a path a move ends the figure.
        space.drawing.inFigure = false;
        return TRUE;
    });
}

} // namespace

BOOL GpiMove(HPS handle, const POINTL* point) {
    return MoveTo(handle, point);
}

BOOL GpiSetCurrentPosition(HPS handle, const POINTL* point) {
    return MoveTo(handle, point);
}

BOOL GpiQueryCurrentPosition(HPS handle, POINTL* point) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // Fail runs only when the copy to the program didn't succeed.
        return WriteGuest(point, space.drawing.position) || Fail(PMERR_INV_COORDINATE);
    });
}

LONG GpiLine(HPS handle, const POINTL* point) {
    return WithPoints(handle, 1, point, [](Space& space, const std::vector<POINTL>& points) {
        return Draw(space, {PointOf(points[0])}, false);
    });
}

// Draw puts the current position in front, so three points give three lines.
LONG GpiPolyLine(HPS handle, LONG count, const POINTL* from) {
    return WithPoints(handle, count, from, [](Space& space, const std::vector<POINTL>& points) {
        std::vector<Point> run;
        for (const POINTL point : points)
            run.push_back(PointOf(point));
        return Draw(space, run, false);
    });
}

// Pairs of points, each a line of its own.
LONG GpiPolyLineDisjoint(HPS handle, LONG count, const POINTL* from) {
    return WithPoints(handle, count, from, [](Space& space, const std::vector<POINTL>& points) {
        // Each first point becomes the position that Draw starts from, and clearing inFigure keeps
        // the pairs apart in a path or an area. Testing index + 1 keeps a last point without a
        // partner from being paired with memory past the end.
        for (size_t index = 0; index + 1 < points.size(); index += 2) {
            space.drawing.position = points[index];
            space.drawing.inFigure = false;
            if (Draw(space, {PointOf(points[index + 1])}, false) == GPI_ERROR)
                return GPI_ERROR;
        }
        return GPI_OK;
    });
}

LONG GpiBox(HPS handle, LONG control, const POINTL* corner, LONG horizontal, LONG vertical) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        POINTL to;
        if (!ReadGuest(corner, to))
            return Fail(PMERR_INV_COORDINATE);
        // The current position is one corner and the given point the opposite one. The position
        // stays where it is.
        return DrawShape(space, BoxPoints(space.drawing.position, to, horizontal, vertical),
                         control);
    });
}

// These parameters shape GpiFullArc and GpiPartialArc. GpiPointArc and the circle marker pass
// their own.
BOOL GpiSetArcParams(HPS handle, const ARCPARAMS* parameters) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        return ReadGuest(parameters, space.drawing.attributes.arc) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

BOOL GpiQueryArcParams(HPS handle, ARCPARAMS* parameters) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        return WriteGuest(parameters, space.drawing.attributes.arc) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

LONG GpiFullArc(HPS handle, LONG control, FIXED multiplier) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        // Tested here as well as in DrawShape, so that the program gets the error for arcs and not
        // the one for boxes.
        if (control < DRO_FILL || control > DRO_OUTLINEFILL)
            return Fail(PMERR_INV_ARC_CONTROL);
        // The current position is the center, and the multiplier scales the arc parameters: 2 *
        // FixedOne doubles them.
        std::vector<Point> points =
            EllipsePoints(space.drawing.attributes.arc, PointOf(space.drawing.position),
                          double(multiplier) / FixedOne, 0, 2 * std::numbers::pi);
        points.pop_back(); // the same as the first
        return DrawShape(space, points, control);
    });
}

// A line from the current position to the start of the arc, then the arc.
LONG GpiPartialArc(HPS handle, const POINTL* center, FIXED multiplier, FIXED start, FIXED sweep) {
    // Doesn't go through WithPoints, which would leave the position at the given center. It has to
    // end at the end of the arc.
    return WithSpace(handle, [&](Space& space) -> LONG {
        POINTL middle;
        if (!ReadGuest(center, middle))
            return Fail(PMERR_INV_COORDINATE);
        const std::vector<Point> points =
            EllipsePoints(space.drawing.attributes.arc, PointOf(middle),
                          double(multiplier) / FixedOne, Radians(start), Radians(sweep));
        const LONG result = Draw(space, points, false);
        // The position holds whole numbers, so the end is rounded. In a path or an area the next
        // run still continues from the unrounded end, because Draw drops its own first point
        // there.
        space.drawing.position = Rounded(points.back());
        return result;
    });
}

// The arc through the current position and both points, on the circle that they lie on.
LONG GpiPointArc(HPS handle, const POINTL* from) {
    return WithPoints(handle, 2, from, [](Space& space, const std::vector<POINTL>& given) {
        const Point a = PointOf(space.drawing.position), b = PointOf(given[0]),
                    c = PointOf(given[1]);
        // Four times the signed area of the triangle of the three points. It is zero when they lie
        // on one line or two of them coincide; no single circle fits then, and straight lines are
        // drawn instead.
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        if (std::abs(d) < 1e-9)
            return Draw(space, {b, c}, false);
        const auto square = [](Point p) { return p.x * p.x + p.y * p.y; };
        // The point equally far from all three. For (0, 0), (1, 1) and (2, 0), d is -4 and the
        // center comes out as (1, 0), with radius 1.
        const Point o{
            (square(a) * (b.y - c.y) + square(b) * (c.y - a.y) + square(c) * (a.y - b.y)) / d,
            (square(a) * (c.x - b.x) + square(b) * (a.x - c.x) + square(c) * (b.x - a.x)) / d};
        const double radius = std::hypot(a.x - o.x, a.y - o.y);
        const auto angle = [&](Point p) { return std::atan2(p.y - o.y, p.x - o.x); };
        const double turn = 2 * std::numbers::pi;
        // Angles counterclockwise from a. Two added turns keep the value positive before fmod, so
        // the result lies from 0 up to one turn.
        double toB = std::fmod(angle(b) - angle(a) + 2 * turn, turn);
        double toC = std::fmod(angle(c) - angle(a) + 2 * turn, turn);
        // If b comes after c counterclockwise, the arc must go the other way. In the example above
        // toB is 270 degrees and toC is 180, so the sweep is 180 - 360 = -180, clockwise over the
        // top.
        const double sweep = toB <= toC ? toC : toC - turn; // the way that passes b
        std::vector<Point> points = EllipsePoints({1, 1, 0, 0}, o, radius, angle(a), sweep);
        // Replaces the computed end with the exact point, where WithPoints will also put the
        // position.
        points.back() = c;
        return Draw(space, points, false);
    });
}

// Cubic curves: each three points are two controls and an end.
LONG GpiPolySpline(HPS handle, LONG count, const POINTL* from) {
    return WithPoints(handle, count, from, [](Space& space, const std::vector<POINTL>& points) {
        // Starts with the current position because Cubic needs a start point. Each later curve
        // starts at the end of the one before.
        std::vector<Point> run{PointOf(space.drawing.position)};
        size_t index = 0;
        for (; index + 2 < points.size(); index += 3)
            Cubic(run, PointOf(points[index]), PointOf(points[index + 1]),
                  PointOf(points[index + 2]));
        // Points left over after the last group of three are joined by straight lines: 7 points
        // give two curves and one line.
        for (; index < points.size(); ++index)
            run.push_back(PointOf(points[index]));
        // Draw adds the current position itself, so it must not be in the run twice.
        run.erase(run.begin());
        return Draw(space, run, false);
    });
}

// A curve that touches each line between the points at its middle.
LONG GpiPolyFillet(HPS handle, LONG count, const POINTL* from) {
    return WithPoints(handle, count, from, [](Space& space, const std::vector<POINTL>& points) {
        std::vector<Point> run{PointOf(space.drawing.position)};
        for (size_t index = 0; index + 1 < points.size(); ++index) {
            const Point control = PointOf(points[index]);
            const Point next = PointOf(points[index + 1]);
            // The given points are the controls, and curves meet halfway between them; only the
            // last curve runs to a given point. With three points, the first curve bends at point
            // 0 and ends midway to point 1, and the second bends at point 1 and ends at point 2.
            const bool isLast = index + 2 == points.size();
            Quadratic(run, control,
                      isLast ? next : Point{(control.x + next.x) / 2, (control.y + next.y) / 2});
        }
        // A single point leaves no pair for the loop, so it becomes a straight line.
        if (points.size() == 1)
            run.push_back(PointOf(points[0]));
        run.erase(run.begin());
        return Draw(space, run, false);
    });
}

// Markers go straight to the canvas and are not collected in an open path or area. The position
// moves to the marker.
LONG GpiMarker(HPS handle, const POINTL* point) {
    return WithPoints(handle, 1, point, [](Space& space, const std::vector<POINTL>& points) {
        std::optional<Canvas> canvas = CanvasOf(space);
        return canvas ? DrawMarker(space, *canvas, points[0]) : GPI_ERROR;
    });
}

LONG GpiPolyMarker(HPS handle, LONG count, const POINTL* from) {
    return WithPoints(handle, count, from, [](Space& space, const std::vector<POINTL>& points) {
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        // The markers share the canvas, but each has its own mask and is painted on its own.
        for (const POINTL point : points)
            DrawMarker(space, *canvas, point);
        return GPI_OK;
    });
}

BOOL GpiSetMarker(HPS handle, LONG symbol) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        // MARKSYM_BLANK lies outside the run of the other symbols, so it is let through
        // separately.
        if ((symbol < MARKSYM_DEFAULT || symbol > MARKSYM_SMALLCIRCLE) && symbol != MARKSYM_BLANK)
            return Fail(PMERR_INV_MARKER_SYMBOL_ATTR);
        space.drawing.attributes.marker = symbol;
        return TRUE;
    });
}

LONG GpiQueryMarker(HPS handle) {
    // Looks the space up directly, as an unknown handle has to give -1 here.
    const Locked locked;
    const Space* space = FindSpace(handle);
    return space ? space->drawing.attributes.marker : -1;
}

LONG GpiSetPel(HPS handle, const POINTL* point) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        POINTL at;
        if (!ReadGuest(point, at))
            return Fail(PMERR_INV_COORDINATE);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        // Painted at once in the line color, even while a path or an area is open. The current
        // position doesn't change.
        Mask mask = NewMask(*canvas);
        const POINTL pel = Rounded(ToDevice(space, at));
        mask.Mark(pel.x, pel.y);
        PaintMask(*canvas, mask, ColorFor(space, PRIM_LINE), false);
        return GPI_OK;
    });
}

// The color of a pel, as an index of the table or, in RGB mode, as RGB.
LONG GpiQueryPel(HPS handle, const POINTL* point) {
    const Locked locked;
    Space* space = FindSpace(handle);
    if (!space)
        return CLR_ERROR;
    POINTL at;
    if (!ReadGuest(point, at))
        return Fail(PMERR_INV_COORDINATE, CLR_ERROR);
    std::optional<Canvas> canvas = CanvasOf(*space);
    if (!canvas)
        return CLR_ERROR;
    const POINTL pel = Rounded(ToDevice(*space, at));
    // Tested before the row is read, so that a pel outside the visible part is not looked up.
    if (!IsVisible(*canvas, pel.x, pel.y))
        return Fail(PMERR_PEL_IS_CLIPPED, CLR_ERROR);
    return IndexOf(*space, RgbOfPel(RowOf(canvas->target, pel.y)[pel.x]));
}

// A monochrome image with its top left corner at the current position: rows from the top, each of
// whole bytes.
LONG GpiImage(HPS handle, LONG format, const SIZEL* size, LONG length, const BYTE* data) {
    return WithSpace(handle, [&](Space& space) -> LONG {
        SIZEL extent;
        if (format != 0)
            return Fail(PMERR_INV_IMAGE_FORMAT);
        // With both sides at most 0x8000, a row has at most 4096 bytes and the whole image
        // 0x8000000, so the product below fits in a LONG.
        if (!ReadGuest(size, extent) || extent.cx <= 0 || extent.cy <= 0 || extent.cx > 0x8000 ||
            extent.cy > 0x8000)
            return Fail(PMERR_INV_IMAGE_DIMENSION);
        // Rounded up to whole bytes: 10 columns take 2 bytes, and 3 such rows need a length of
        // exactly 6.
        const LONG rowBytes = (extent.cx + 7) / 8;
        if (length != rowBytes * extent.cy)
            return Fail(PMERR_INV_IMAGE_DATA_LENGTH);
        // The bits are copied before anything is painted, so unreadable data leaves the canvas
        // untouched.
        std::vector<BYTE> bits(length);
        if (!ReadGuest(bits.data(), data, length))
            return Fail(PMERR_INV_IMAGE_DATA_LENGTH);
        std::optional<Canvas> canvas = CanvasOf(space);
        if (!canvas)
            return GPI_ERROR;
        const POINTL corner = Rounded(ToDevice(space, space.drawing.position));
        Mask ones = NewMask(*canvas);
        Mask zeros = NewMask(*canvas);
        for (LONG row = 0; row < extent.cy; ++row)
            for (LONG column = 0; column < extent.cx; ++column) {
                // The leftmost column is the highest bit of its byte: column 10 is bit 5 of byte
                // 1. Rows are subtracted because y grows upward while the image runs down.
                const bool set = bits[row * rowBytes + column / 8] >> (7 - column % 8) & 1;
                (set ? ones : zeros).Mark(corner.x + column, corner.y - row);
            }
        PaintMask(*canvas, ones, ColorFor(space, PRIM_IMAGE), false);
        const Attributes& attributes = space.drawing.attributes;
        // The zeros are painted only if the program chose a background mix that changes what lies
        // below.
        if (attributes.backMix != BM_DEFAULT && attributes.backMix != BM_LEAVEALONE) {
            // The background mix takes the place of the normal one while the zeros are painted,
            // and the old one is put back after.
            const LONG mix = std::exchange(space.drawing.attributes.mix, attributes.backMix);
            PaintMask(*canvas, zeros, BackgroundOf(space, PRIM_IMAGE), false);
            space.drawing.attributes.mix = mix;
        }
        return GPI_OK;
    });
}
