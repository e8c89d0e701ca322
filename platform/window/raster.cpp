// The pel work that every primitive shares. A primitive first marks the pels that it covers, so
// that a pel where two of its lines meet is mixed once: an inverting line must not invert twice.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/window/spaces.h"

namespace pm {
namespace {

// Rows from the top, the leftmost pel in the highest bit, repeated across the target.
constexpr BYTE Patterns[][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // the default, solid
    {0xFE, 0xFF, 0xEF, 0xFF, 0xFE, 0xFF, 0xEF, 0xFF}, // dense 1
    {0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF},
    {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB},
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44},
    {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00},
    {0x01, 0x00, 0x10, 0x00, 0x01, 0x00, 0x10, 0x00},
    {0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}, // dense 8
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}, // vertical
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}, // horizontal
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // diagonals
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // no shade
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // solid
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // halftone
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}, // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal hatch
};

// Sixteen pels of each line type, the first in the highest bit; a type goes on from one line to
// the next.
constexpr USHORT LineStyles[] = {0xFFFF, 0xAAAA, 0xF0F0, 0xFE18, 0xA0A0,
                                 0xFFF0, 0xFC24, 0xFFFF, 0x0000, 0xAAAA};

// Patterns are anchored to the target's origin, not to the primitive, so two shapes that touch
// continue the same pattern without a seam.
bool IsPatternSet(LONG pattern, LONG x, LONG y) {
    if (pattern == PATSYM_BLANK)
        return false;
    // A negative pattern turns into a huge ULONG, so one comparison sends values on either side of
    // the table to entry 0, the solid one. Since y grows upwards while the rows are stored from
    // the top, y = 7 reads row 0 and y = 0 reads row 7. The mask by 7 also works for negative
    // coordinates.
    const BYTE row = Patterns[ULONG(pattern) < std::size(Patterns) ? pattern : 0][7 - (y & 7)];
    return row >> (7 - (x & 7)) & 1;
}

// Works on one color channel at a time. The complements are computed as int, and the return to
// BYTE drops the high bits: an ink of 0x0F under FM_NOTCOPYSRC gives 0xF0. A mix that has no case
// of its own overpaints.
BYTE MixByte(BYTE under, BYTE ink, LONG mix) {
    switch (mix) {
    case FM_OR:
        return under | ink;
    case FM_XOR:
        return under ^ ink;
    case FM_LEAVEALONE:
        return under;
    case FM_AND:
        return under & ink;
    case FM_SUBTRACT:
        return under & ~ink;
    case FM_MASKSRCNOT:
        return ink & ~under;
    case FM_ZERO:
        return 0;
    case FM_NOTMERGESRC:
        return ~(under | ink);
    case FM_NOTXORSRC:
        return ~(under ^ ink);
    case FM_INVERT:
        return ~under;
    case FM_MERGESRCNOT:
        return ink | ~under;
    case FM_NOTCOPYSRC:
        return ~ink;
    case FM_MERGENOTSRC:
        return under | ~ink;
    case FM_NOTMASKSRC:
        return ~(under & ink);
    case FM_ONE:
        return 0xFF;
    default:
        return ink;
    }
}

// White when the three channels average at least 128, which is a sum of 384: (255, 129, 0) turns
// white and (255, 128, 0), with 383, turns black.
Pel MonoOf(Pel pel) {
    const BYTE level = pel.red + pel.green + pel.blue >= 3 * 128 ? 255 : 0;
    return {level, level, level, 255};
}

} // namespace

// The alpha of the target stays as it was; a mix such as FM_ZERO or FM_INVERT would otherwise
// change it along with the color.
void Mix(Pel& pel, Pel ink, LONG mix) {
    pel = {MixByte(pel.red, ink.red, mix), MixByte(pel.green, ink.green, mix),
           MixByte(pel.blue, ink.blue, mix), pel.alpha};
}

// None when the space has nothing to draw on, so callers must test the result before they make a
// mask. The canvas refers to the space and its target, and must not outlive them.
std::optional<Canvas> CanvasOf(Space& space) {
    Picture* target = TargetOf(space);
    if (!target)
        return std::nullopt;
    // A bitmap is looked up only for a space without a live window. A window's canvas is therefore
    // not mono.
    const Bitmap* bitmap = space.window.lock() ? nullptr : FindBitmap(space.bitmap);
    return Canvas{space, *target, Clipped(space, *target, Whole(*target)),
                  bitmap && bitmap->bitCount == 1};
}

// The limit, the clip path and the clip region must all admit the pel. The cheap box comes first,
// because this runs for each marked pel and the region is searched rectangle by rectangle.
bool IsVisible(const Canvas& canvas, LONG x, LONG y) {
    const RECTL& limit = canvas.limit;
    if (x < limit.xLeft || x >= limit.xRight || y < limit.yBottom || y >= limit.yTop)
        return false;
    const Drawing& drawing = canvas.space.drawing;
    if (drawing.clipPath && !drawing.clipPath->Has(x, y))
        return false;
    if (!drawing.clipRegion)
        return true;
    const Region* region = FindRegion(drawing.clipRegion);
    // A handle whose region can't be found hides everything, rather than lifting the clip.
    return region && std::ranges::any_of(region->rectangles, [&](const RECTL& box) {
               return x >= box.xLeft && x < box.xRight && y >= box.yBottom && y < box.yTop;
           });
}

// Zeroed memory from the system costs nothing until it is touched, and most primitives touch
// little of a large target. Without the memory, nothing is drawn.
Mask NewMask(const Canvas& canvas) {
    const int width = canvas.target.width;
    const int height = canvas.target.height;
    // The width is widened before the product, so that a large target does not overflow an int. At
    // least one byte is asked for because calloc may return null for zero bytes, which the next
    // test would take for a lack of memory.
    BYTE* bytes = static_cast<BYTE*>(std::calloc(std::max(size_t(width) * height, size_t(1)), 1));
    if (!bytes)
        return {};
    // Memory from calloc has to go back through free, so the pointer carries that as its deleter.
    return {width, height, std::shared_ptr<BYTE>(bytes, std::free)};
}

namespace {

// A line that is far longer than any target would take its time pel by pel, nearly all of them
// outside; a program's coordinates may lie anywhere in 32 bits. Past this length the line is cut
// to the target and a margin first, the style going on over the part left out.
constexpr double LongestUncut = 0x10000;

// False when no part of the line comes within the box. Otherwise the line is what lies within it,
// and `skipped` how many pels of the line come before that.
bool CutToBox(Point& from, Point& to, const RECTL& box, double& skipped) {
    // The line is from + t * (dx, dy) with t from 0 to 1, and each side of the box limits t by
    // along * t <= room. Take x from -10 to 90 and a box from 0 to 50: the left side gives -10 /
    // -100 = 0.1 as the first t, the right side 60 / 100 = 0.6 as the last. The line then runs
    // from 0 to 50, with 10 pels skipped.
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double along[] = {-dx, dx, -dy, dy};
    const double room[] = {from.x - box.xLeft, box.xRight - from.x, from.y - box.yBottom,
                           box.yTop - from.y};
    double first = 0, last = 1;
    for (int side = 0; side < 4; ++side) {
        // The line runs parallel to this side, so it is either wholly beyond it or not limited by
        // it. Either way the division below must not be reached.
        if (along[side] == 0) {
            if (room[side] < 0)
                return false;
            continue;
        }
        const double at = room[side] / along[side];
        if (along[side] < 0)
            first = std::max(first, at);
        else
            last = std::min(last, at);
    }
    // The line enters past one side only after it has left past another, so it misses the box.
    if (first > last)
        return false;
    // Counted along the longer axis, where MarkLine advances one pel at each step; this keeps the
    // count in step with the style.
    skipped = first * std::max(std::abs(dx), std::abs(dy));
    // The far end has to be computed first, since both ends are measured from the old start.
    to = {from.x + last * dx, from.y + last * dy};
    from = {from.x + first * dx, from.y + first * dy};
    return true;
}

} // namespace

// With `first` false the starting pel is neither marked nor counted, because the line before has
// already done so. `style` is the position in the line type, and goes from one call to the next.
void MarkLine(const Canvas& canvas, Mask& mask, Point from, Point to, bool first, ULONG& style) {
    const LONG type = canvas.space.drawing.attributes.lineType;
    const USHORT bits = LineStyles[ULONG(type) < std::size(LineStyles) ? type : 0];
    // A thick line grows across its direction, a pel at a time on either side.
    const LONG width = std::max(
        1L, LONG(std::lround(double(canvas.space.drawing.attributes.lineWidth) / FixedOne)));
    if (const double length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        length > LongestUncut) {
        // The margin leaves room for the thickness, so that a wide line whose middle runs just
        // outside the target still shows its edge.
        const double margin = width + 2;
        const RECTL box{LONG(-margin), LONG(-margin), LONG(canvas.target.width + margin),
                        LONG(canvas.target.height + margin)};
        double skipped = 0;
        if (!CutToBox(from, to, box, skipped)) {
            // A line that is wholly outside still uses up its share of the style. The remainder by
            // 0x10000, a multiple of 16, keeps the place in the sixteen pels and fits the integer.
            style += ULONG(std::lround(std::fmod(length, 0x10000)));
            return;
        }
        // The cut line starts at a pel that no earlier line has marked, so that pel has to be
        // drawn even at a joint.
        if (skipped > 0) {
            style += ULONG(std::lround(std::fmod(skipped, 0x10000)));
            first = true;
        }
    }
    POINTL at = Rounded(from);
    const POINTL end = Rounded(to);
    const LONG dx = std::abs(end.x - at.x);
    const LONG dy = -std::abs(end.y - at.y);
    const LONG stepX = at.x < end.x ? 1 : -1;
    const LONG stepY = at.y < end.y ? 1 : -1;
    // The error term holds both distances, with dy kept negative, so one loop serves all
    // directions. From (0,0) to (2,1), dx = 2, dy = -1 and error = 1: the first step moves both x
    // and y, the second only x, which marks (0,0), (1,1) and (2,1).
    LONG error = dx + dy;
    const bool isSteep = -dy > dx;
    for (bool isStart = true;; isStart = false) {
        if (!isStart || first) {
            // Position 0 reads the highest bit, so 0xF0F0 marks four pels and leaves four. The
            // integer halves give exactly `width` pels across: 0 to 1 for a width of 2, -1 to 1
            // for 3.
            if (bits >> (15 - style % 16) & 1)
                for (LONG across = -(width - 1) / 2; across <= width / 2; ++across)
                    mask.Mark(at.x + (isSteep ? across : 0), at.y + (isSteep ? 0 : across));
            ++style;
        }
        // Tested after marking, so the end pel belongs to the line, and a line of no length can
        // still mark one pel.
        if (at.x == end.x && at.y == end.y)
            break;
        // Both tests use this one value from before the step; that is what permits a diagonal
        // move.
        const LONG doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

// One style runs through all the figures, so dashes go on across joints and into the next figure.
void MarkOutline(const Canvas& canvas, Mask& mask, const std::vector<Figure>& figures) {
    ULONG style = 0;
    for (const Figure& figure : figures) {
        const std::vector<Point>& points = figure.points;
        for (size_t index = 1; index < points.size(); ++index)
            MarkLine(canvas, mask, points[index - 1], points[index], index == 1, style);
        // A lone point has no pair to join, and is drawn as a line to itself.
        if (points.size() == 1)
            MarkLine(canvas, mask, points[0], points[0], true, style);
        // With only two points the closing line would go back over the first one and fill the gaps
        // in its dashes.
        if (figure.closed && points.size() > 2)
            MarkLine(canvas, mask, points.back(), points.front(), false, style);
    }
}

// Every figure counts as closed. A pel is inside when its center is.
void MarkFigures(const Canvas&, Mask& mask, const std::vector<Figure>& figures, bool winding) {
    // Each edge is stored with its lower end first; `direction` remembers which way it ran, for
    // the winding count.
    struct Edge {
        Point low;
        Point high;
        int direction;
    };
    std::vector<Edge> edges;
    // These start beyond each other, so figures without a usable edge leave the loop over the rows
    // with nothing to do.
    double lowest = mask.height;
    double highest = 0;
    for (const Figure& figure : figures) {
        const size_t count = figure.points.size();
        for (size_t index = 0; index < count; ++index) {
            const Point a = figure.points[index];
            const Point b = figure.points[(index + 1) % count];
            // A level edge adds no crossing, and would divide by zero below. Its neighbors bound
            // the row.
            if (a.y == b.y)
                continue;
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
            lowest = std::min({lowest, a.y, b.y});
            highest = std::max({highest, a.y, b.y});
        }
    }
    std::vector<std::pair<double, int>> crossings;
    for (LONG y = std::max(0L, LONG(std::ceil(lowest))); y <= std::min(highest, mask.height - 1.0);
         ++y) {
        // An edge owns its lower end but not its upper one. Where an edge from 0 to 5 meets one
        // from 5 to 9, row 5 is crossed once, not twice, and the count stays right.
        crossings.clear();
        for (const Edge& edge : edges)
            if (edge.low.y <= y && y < edge.high.y)
                crossings.emplace_back(edge.low.x + (y - edge.low.y) * (edge.high.x - edge.low.x) /
                                                        (edge.high.y - edge.low.y),
                                       edge.direction);
        std::ranges::sort(crossings);
        int count = 0;
        for (size_t index = 0; index + 1 < crossings.size(); ++index) {
            // For winding, the span is inside while the directions do not cancel; otherwise, while
            // the number of crossings so far is odd.
            count += winding ? crossings[index].second : 1;
            if (winding ? count == 0 : count % 2 == 0)
                continue;
            // Pels from the first whole x at or after the left crossing to the last at or before
            // the right one: crossings at 2.3 and 5.0 mark 3 to 5. The small tolerance keeps a pel
            // that lies exactly on a crossing from being lost to rounding.
            const LONG left = std::max(0L, LONG(std::ceil(crossings[index].first - 1e-9)));
            const LONG right =
                std::min(mask.width - 1L, LONG(std::floor(crossings[index + 1].first + 1e-9)));
            for (LONG x = left; x <= right; ++x)
                mask.Mark(x, y);
        }
    }
}

// Unlike the other rectangles here, the boundary includes its right and top pels. The first pel
// starts the box, so nothing from an earlier one leaks in.
void NoteBoundary(Space& space, LONG x, LONG y) {
    Drawing& drawing = space.drawing;
    if (!drawing.collectBoundary)
        return;
    RECTL& box = drawing.boundary;
    if (!drawing.anyBoundary)
        box = {x, y, x, y};
    box = {std::min(box.xLeft, x), std::min(box.yBottom, y), std::max(box.xRight, x),
           std::max(box.yTop, y)};
    drawing.anyBoundary = true;
}

void PaintMask(Canvas& canvas, const Mask& mask, LONG color, bool patterned) {
    Space& space = canvas.space;
    const Attributes& attributes = space.drawing.attributes;
    Pel ink = ColorOf(space, color);
    Pel back = ColorOf(space, BackgroundOf(space, PRIM_AREA));
    // Reduced before the mixing, so that a one-bit target receives only black or white as an
    // operand.
    if (canvas.mono) {
        ink = MonoOf(ink);
        back = MonoOf(back);
    }
    const LONG mix = attributes.mix == FM_DEFAULT ? FM_OVERPAINT : attributes.mix;
    const LONG backMix = attributes.backMix == BM_DEFAULT ? BM_LEAVEALONE : attributes.backMix;
    const LONG pattern = patterned ? attributes.pattern : PATSYM_SOLID;
    const RECTL& marked = mask.marked;
    for (LONG y = marked.yBottom; y < marked.yTop; ++y) {
        const BYTE* marks = mask.set.get() + size_t(y) * mask.width;
        Pel* row = RowOf(canvas.target, y);
        for (LONG x = marked.xLeft; x < marked.xRight; ++x) {
            // Clipping happens here, pel by pel; the marking of lines and figures does not look at
            // the clip path or region.
            if (!marks[x] || !IsVisible(canvas, x, y))
                continue;
            // Noted ahead of the display test, so the boundary also grows when nothing is shown.
            // It takes in pels where the pattern is clear as well.
            NoteBoundary(space, x, y);
            if (!space.drawing.display)
                continue;
            if (IsPatternSet(pattern, x, y))
                Mix(row[x], ink, mix);
            else if (backMix != BM_LEAVEALONE)
                Mix(row[x], back, backMix);
        }
    }
}

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
POINTL Rounded(Point point) {
    return {std::lround(point.x), std::lround(point.y)};
}

// Angles are in radians, and a negative sweep runs the other way. (P, S) is the axis at angle 0
// and (R, Q) the one at a quarter turn, so the ellipse may be tilted.
std::vector<Point> EllipsePoints(const ARCPARAMS& arc, Point center, double multiplier,
                                 double start, double sweep) {
    const double radius =
        multiplier * std::max(std::hypot(arc.lP, arc.lS), std::hypot(arc.lR, arc.lQ));
    // About one step for every two pels of arc, taking the longer axis as radius. A full turn at
    // radius 100 gives 314 steps; at radius 1 it would give 3, and is raised to 8 to stay round.
    const int steps = std::clamp(int(std::abs(sweep) * radius / 2), 8, 720);
    std::vector<Point> points;
    for (int step = 0; step <= steps; ++step) {
        // Computed from the step number rather than added up, so errors do not build up. Both ends
        // are included, which makes one point more than there are steps.
        const double angle = start + sweep * step / steps;
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        points.push_back({center.x + multiplier * (arc.lP * cosine + arc.lR * sine),
                          center.y + multiplier * (arc.lS * cosine + arc.lQ * sine)});
    }
    return points;
}

} // namespace pm
