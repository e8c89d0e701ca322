// Rectangles. An empty one has no area, wherever its corners lie.
#include <algorithm>

#include "os2/pm_rectangles.h"
#include "platform/core/guest_memory.h"
#include "platform/window/system.h"

namespace {

// One side without extent is enough, and corners in the wrong order count as empty too.
bool IsEmptyArea(const RECTL& area) {
    return area.xLeft >= area.xRight || area.yBottom >= area.yTop;
}

// Works on a local copy: when the read fails, `change` does not run and nothing is written.
template <class Change>
BOOL ChangeRect(RECTL* rectangle, Change change) {
    RECTL value;
    if (!ReadGuest(rectangle, value))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    change(value);
    return WriteGuest(rectangle, value) || pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// The result goes out only when both are readable, and may be either of them.
template <class Combine>
BOOL CombineRects(RECTL* target, const RECTL* first, const RECTL* second, Combine combine) {
    RECTL one, other;
    if (!ReadGuest(first, one) || !ReadGuest(second, other))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const RECTL result = combine(one, other);
    if (!WriteGuest(target, result))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // FALSE here also means an empty result, which has been written all the same; it sets no
    // error.
    return !IsEmptyArea(result);
}

} // namespace

BOOL WinSetRect(HAB, RECTL* rectangle, LONG left, LONG bottom, LONG right, LONG top) {
    return WriteGuest(rectangle, RECTL{left, bottom, right, top}) ||
           pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

BOOL WinSetRectEmpty(HAB anchor, RECTL* rectangle) {
    return WinSetRect(anchor, rectangle, 0, 0, 0, 0);
}

BOOL WinCopyRect(HAB, RECTL* target, const RECTL* source) {
    RECTL value;
    // The target is left alone unless the source could be read, and the local copy lets both be
    // the same rectangle.
    return (ReadGuest(source, value) && WriteGuest(target, value)) ||
           pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

// Two empty rectangles are equal whatever their corners.
BOOL WinEqualRect(HAB, const RECTL* first, const RECTL* second) {
    RECTL one, other;
    if (!ReadGuest(first, one) || !ReadGuest(second, other))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // An empty rectangle differs from one with area, so the corners are compared only when both
    // have some.
    if (IsEmptyArea(one) || IsEmptyArea(other))
        return IsEmptyArea(one) && IsEmptyArea(other);
    return one.xLeft == other.xLeft && one.yBottom == other.yBottom && one.xRight == other.xRight &&
           one.yTop == other.yTop;
}

BOOL WinIsRectEmpty(HAB, const RECTL* rectangle) {
    RECTL value;
    if (!ReadGuest(rectangle, value))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE, TRUE);
    return IsEmptyArea(value);
}

BOOL WinOffsetRect(HAB, RECTL* rectangle, LONG cx, LONG cy) {
    return ChangeRect(rectangle, [&](RECTL& value) {
        value = {value.xLeft + cx, value.yBottom + cy, value.xRight + cx, value.yTop + cy};
    });
}

BOOL WinInflateRect(HAB, RECTL* rectangle, LONG cx, LONG cy) {
    return ChangeRect(rectangle, [&](RECTL& value) {
        // Negative amounts shrink, without a stop at zero: {0, 0, 10, 10} with cx = -6 gets left 6
        // and right 4, which counts as empty.
        value = {value.xLeft - cx, value.yBottom - cy, value.xRight + cx, value.yTop + cy};
    });
}

BOOL WinPtInRect(HAB, const RECTL* rectangle, const POINTL* point) {
    RECTL area;
    POINTL at;
    if (!ReadGuest(rectangle, area) || !ReadGuest(point, at))
        return pm::Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // The right and top edges are outside: {0, 0, 10, 10} holds (9, 9) but not (10, 10).
    return at.x >= area.xLeft && at.x < area.xRight && at.y >= area.yBottom && at.y < area.yTop;
}

BOOL WinIntersectRect(HAB, RECTL* target, const RECTL* first, const RECTL* second) {
    return CombineRects(target, first, second, [](const RECTL& one, const RECTL& other) {
        const RECTL both{std::max(one.xLeft, other.xLeft), std::max(one.yBottom, other.yBottom),
                         std::min(one.xRight, other.xRight), std::min(one.yTop, other.yTop)};
        // Rectangles that only touch, such as {0, 0, 10, 10} and {10, 0, 20, 10}, share no pel,
        // and the result becomes all zeros instead of leftover corners.
        return IsEmptyArea(both) ? RECTL{} : both;
    });
}

BOOL WinUnionRect(HAB, RECTL* target, const RECTL* first, const RECTL* second) {
    return CombineRects(target, first, second, [](const RECTL& one, const RECTL& other) {
        // An empty rectangle must not stretch the union, wherever its corners lie. When both are
        // empty the second is returned as it is.
        if (IsEmptyArea(one) || IsEmptyArea(other))
            return IsEmptyArea(one) ? other : one;
        // The smallest rectangle around both, which may cover area that belongs to neither.
        return RECTL{std::min(one.xLeft, other.xLeft), std::min(one.yBottom, other.yBottom),
                     std::max(one.xRight, other.xRight), std::max(one.yTop, other.yTop)};
    });
}
