// Transforms: world coordinates go through the model transform to model space, through the
// viewing transform to the default page, through the default view to the page, and through the
// page viewport to device pels.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "os2/gpi_transforms.h"
#include "platform/core/guest_memory.h"
#include "platform/window/spaces.h"

namespace pm {
namespace {

// Points are row vectors here, so a product of matrices applies its left factor first. A space's
// Drawing holds three matrices and a viewport, which SetMatrix and GpiSetPageViewport change;
// WorldToDevice, ModelToDevice and GpiConvert multiply them afresh at each call, with PageToDevice
// as the last step. The program's matrices have FIXED elements, which MatrixOf and MatrixLfOf turn
// into doubles and back. GpiTranslate, GpiScale and GpiRotate change only a matrix in the
// program's memory, which affects drawing once the program sets it in a space.
constexpr double PelsPerMillimetre = 96 / 25.4;

// Works from 96 pels to the inch: 254 units of PU_LOMETRIC are 25.4 mm, which is 96 pels, and so
// are 1440 twips. Units without a case of their own count as pels.
double PelsPerUnit(ULONG units) {
    switch (units) {
    case PU_LOMETRIC:
        return PelsPerMillimetre / 10;
    case PU_HIMETRIC:
        return PelsPerMillimetre / 100;
    case PU_LOENGLISH:
        return 96 / 100.0;
    case PU_HIENGLISH:
        return 96 / 1000.0;
    case PU_TWIPS:
        return 96 / 1440.0;
    default:
        return 1;
    }
}

Matrix PageToDevice(const Space& space) {
    const Drawing& drawing = space.drawing;
    // Without a viewport, the page units alone set the scale and the origins coincide.
    if (!drawing.viewportSet) {
        const double scale = PelsPerUnit(drawing.options & PU_MASK);
        return {scale, 0, 0, scale, 0, 0};
    }
    const RECTL& box = drawing.viewport;
    // A page size of zero takes the viewport's own size, for a scale of 1. With a page 200 wide
    // and a viewport from 10 to 110, the scale is 0.5 and page x 40 lands on pel 30. The division
    // relies on GpiSetPageViewport refusing a viewport without width or height.
    const double width = drawing.page.cx ? drawing.page.cx : box.xRight - box.xLeft;
    const double height = drawing.page.cy ? drawing.page.cy : box.yTop - box.yBottom;
    return {(box.xRight - box.xLeft) / width,
            0,
            0,
            (box.yTop - box.yBottom) / height,
            double(box.xLeft),
            double(box.yBottom)};
}

// The matrices from each space of GpiConvert to the next.
Matrix Step(const Space& space, LONG from) {
    // GpiConvert stops before the higher of its two spaces, so CVTC_DEVICE does not get here and
    // the default case is the step from the page to the device.
    switch (from) {
    case CVTC_WORLD:
        return space.drawing.model;
    case CVTC_MODEL:
        return space.drawing.viewing;
    case CVTC_DEFAULTPAGE:
        return space.drawing.defaultView;
    default:
        return PageToDevice(space);
    }
}

// FIXED has 16 bits of fraction: 0x18000 gives 1.5.
double Fixed(FIXED value) {
    return double(value) / FixedOne;
}

// The program may pass fewer than nine elements; those past `count` keep the values of a default
// Matrix. A count of 5 thus gives the linear part and leaves the offsets alone.
bool ReadMatrix(LONG count, const MATRIXLF* from, MATRIXLF& matrix) {
    matrix = MatrixLfOf({});
    return count >= 0 && count <= MatrixElements && ReadGuest(&matrix, from, count * sizeof(LONG));
}

// `field` picks which of the three matrices to change. Every check comes before the assignment, so
// a failed call leaves the space as it was.
BOOL SetMatrix(HPS handle, Matrix Drawing::*field, LONG count, const MATRIXLF* given,
               LONG options) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        MATRIXLF read;
        if (!ReadMatrix(count, given, read))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // Matrix has no third column, so only one that reads 0, 0, 1 can be represented.
        if (read.lM33 != 1 || read.lM13 || read.lM23)
            return Fail(PMERR_INV_MATRIX_ELEMENT);
        Matrix& matrix = space.drawing.*field;
        const Matrix other = MatrixOf(read);
        switch (options) {
        case TRANSFORM_REPLACE:
            matrix = other;
            break;
        // Adding applies the new matrix after the present one, preempting applies it before; the
        // order of the factors is the whole difference.
        case TRANSFORM_ADD:
            matrix = Multiply(matrix, other);
            break;
        case TRANSFORM_PREEMPT:
            matrix = Multiply(other, matrix);
            break;
        default:
            return Fail(PMERR_INV_TRANSFORM_TYPE);
        }
        // The glyphs kept in the space depend on its transforms, so they must go whenever one
        // changes.
        space.glyphs.clear();
        return TRUE;
    });
}

BOOL QueryMatrix(HPS handle, Matrix Drawing::*field, LONG count, MATRIXLF* result) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (count < 0 || count > MatrixElements)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // Converted in full first, then only the first `count` elements are written, so the
        // program's buffer need not hold all nine.
        const MATRIXLF matrix = MatrixLfOf(space.drawing.*field);
        return WriteGuest(result, &matrix, count * sizeof(LONG)) || Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

// Combines `change` with the program's matrix as `options` says, for the three computations.
BOOL Compute(MATRIXLF* matrix, LONG options, const Matrix& change) {
    // The lock is not recursive, so callers must have released it: GpiTranslate, GpiScale and
    // GpiRotate finish their WithSpace call before they come here.
    const Locked locked;
    MATRIXLF read;
    // The matrix is read even for TRANSFORM_REPLACE, so it must be readable in every case.
    if (!ReadGuest(matrix, read))
        return Fail(PMERR_INV_MATRIX_ELEMENT);
    Matrix result;
    switch (options) {
    case TRANSFORM_REPLACE:
        result = change;
        break;
    case TRANSFORM_ADD:
        result = Multiply(MatrixOf(read), change);
        break;
    case TRANSFORM_PREEMPT:
        result = Multiply(change, MatrixOf(read));
        break;
    default:
        return Fail(PMERR_INV_TRANSFORM_TYPE);
    }
    return WriteGuest(matrix, MatrixLfOf(result)) || Fail(PMERR_INV_MATRIX_ELEMENT);
}

// Moves the center to the origin, applies `linear` and moves it back, which leaves the center
// fixed. Doubling around x 10 takes 15 to 5, then 10, then 20.
Matrix Around(const Matrix& linear, POINTL center) {
    Matrix matrix = Multiply({1, 0, 0, 1, -double(center.x), -double(center.y)}, linear);
    return Multiply(matrix, {1, 0, 0, 1, double(center.x), double(center.y)});
}

} // namespace

// The result applies `a`, then `b`, and the order matters: doubling and then moving by 10 takes 3
// to 16, while moving first takes it to 26.
Matrix Multiply(const Matrix& a, const Matrix& b) {
    return {a.m11 * b.m11 + a.m12 * b.m21,         a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,         a.m21 * b.m12 + a.m22 * b.m22,
            a.m31 * b.m11 + a.m32 * b.m21 + b.m31, a.m31 * b.m12 + a.m32 * b.m22 + b.m32};
}

Point Apply(const Matrix& m, Point point) {
    return {point.x * m.m11 + point.y * m.m21 + m.m31, point.x * m.m12 + point.y * m.m22 + m.m32};
}

std::optional<Matrix> Inverse(const Matrix& m) {
    const double determinant = m.m11 * m.m22 - m.m12 * m.m21;
    // A matrix that flattens the plane onto a line or a point cannot be undone. The bound also
    // catches products that come too close to that, but a scale of 1/65536 both ways, with a
    // determinant of about 2.3e-10, still has an inverse.
    if (std::abs(determinant) < 1e-12)
        return std::nullopt;
    const Matrix linear{
        m.m22 / determinant, -m.m12 / determinant, -m.m21 / determinant, m.m11 / determinant, 0, 0};
    // Undoing the offset comes before undoing the linear part, so the offset itself has to go
    // through the inverse. For 2x + 10 the linear part is 0.5 and the offset -5, which takes 16
    // back to 3.
    const Point offset = Apply(linear, {m.m31, m.m32});
    return Matrix{linear.m11, linear.m12, linear.m21, linear.m22, -offset.x, -offset.y};
}

Matrix MatrixOf(const MATRIXLF& m) {
    return {Fixed(m.fxM11), Fixed(m.fxM12), Fixed(m.fxM21),
            Fixed(m.fxM22), double(m.lM31), double(m.lM32)};
}

// Rounds to the nearest 1/65536 in the linear part and to whole units in the offsets, so an offset
// of 2.5 becomes 3. Matrices kept in a Drawing stay in doubles and lose nothing between calls.
MATRIXLF MatrixLfOf(const Matrix& m) {
    const auto fixed = [](double value) { return FIXED(std::lround(value * FixedOne)); };
    return {fixed(m.m11),
            fixed(m.m12),
            0,
            fixed(m.m21),
            fixed(m.m22),
            0,
            LONG(std::lround(m.m31)),
            LONG(std::lround(m.m32)),
            1};
}

Matrix WorldToDevice(const Space& space) {
    const Drawing& drawing = space.drawing;
    return Multiply(Multiply(Multiply(drawing.model, drawing.viewing), drawing.defaultView),
                    PageToDevice(space));
}

// For points already in model space: WorldToDevice without its first factor.
Matrix ModelToDevice(const Space& space) {
    const Drawing& drawing = space.drawing;
    return Multiply(Multiply(drawing.viewing, drawing.defaultView), PageToDevice(space));
}

// The result is not rounded; that is left to the caller.
Point ToDevice(const Space& space, POINTL point) {
    return Apply(WorldToDevice(space), {double(point.x), double(point.y)});
}

} // namespace pm

using namespace pm;

BOOL GpiSetModelTransformMatrix(HPS handle, LONG count, const MATRIXLF* matrix, LONG options) {
    return SetMatrix(handle, &Drawing::model, count, matrix, options);
}

BOOL GpiQueryModelTransformMatrix(HPS handle, LONG count, MATRIXLF* matrix) {
    return QueryMatrix(handle, &Drawing::model, count, matrix);
}

BOOL GpiSetDefaultViewMatrix(HPS handle, LONG count, const MATRIXLF* matrix, LONG options) {
    return SetMatrix(handle, &Drawing::defaultView, count, matrix, options);
}

BOOL GpiQueryDefaultViewMatrix(HPS handle, LONG count, MATRIXLF* matrix) {
    return QueryMatrix(handle, &Drawing::defaultView, count, matrix);
}

BOOL GpiSetViewingTransformMatrix(HPS handle, LONG count, const MATRIXLF* matrix, LONG options) {
    return SetMatrix(handle, &Drawing::viewing, count, matrix, options);
}

BOOL GpiQueryViewingTransformMatrix(HPS handle, LONG count, MATRIXLF* matrix) {
    return QueryMatrix(handle, &Drawing::viewing, count, matrix);
}

BOOL GpiSetPageViewport(HPS handle, const RECTL* viewport) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        RECTL box;
        if (!ReadGuest(viewport, box))
            return Fail(PMERR_INV_PAGE_VIEWPORT);
        // An empty box would make a scale of zero, which has no inverse, or a division by zero in
        // PageToDevice. Swapped edges are accepted, and mirror a page that has a size.
        if (box.xLeft == box.xRight || box.yBottom == box.yTop)
            return Fail(PMERR_INV_PAGE_VIEWPORT);
        space.drawing.viewport = box;
        space.drawing.viewportSet = true;
        space.glyphs.clear();
        return TRUE;
    });
}

BOOL GpiQueryPageViewport(HPS handle, RECTL* viewport) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        const Drawing& drawing = space.drawing;
        // With no viewport set, answers with the page's size in pels: a page 2540 units wide in
        // PU_LOMETRIC gives 960.
        const double scale = PelsPerUnit(drawing.options & PU_MASK);
        const RECTL box = drawing.viewportSet ? drawing.viewport
                                              : RECTL{0, 0, std::lround(drawing.page.cx * scale),
                                                      std::lround(drawing.page.cy * scale)};
        return WriteGuest(viewport, box) || Fail(PMERR_INV_PAGE_VIEWPORT);
    });
}

BOOL GpiConvert(HPS handle, LONG from, LONG to, LONG count, POINTL* points) {
    return WithSpace(handle, [&](Space& space) -> BOOL {
        if (from < CVTC_WORLD || from > CVTC_DEVICE || to < CVTC_WORLD || to > CVTC_DEVICE)
            return Fail(PMERR_INV_COORD_SPACE);
        // Limits the size of the buffer allocated below.
        if (count < 0 || count > 0x10000)
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        Matrix matrix;
        // Steps through adjacent spaces, which needs the CVTC values to be consecutive and a
        // default Matrix to be the identity. The product always runs toward the device; a
        // conversion the other way inverts it as a whole.
        for (LONG space_ = std::min(from, to); space_ < std::max(from, to); ++space_)
            matrix = Multiply(matrix, Step(space, space_));
        if (from > to) {
            const std::optional<Matrix> inverse = Inverse(matrix);
            if (!inverse)
                return Fail(PMERR_INV_MATRIX_ELEMENT);
            matrix = *inverse;
        }
        std::vector<POINTL> converted(count);
        if (!ReadGuest(converted.data(), points, count * sizeof(POINTL)))
            return Fail(PMERR_INV_LENGTH_OR_COUNT);
        // Rounding happens once, after the complete product, so the spaces in between add no
        // error.
        for (POINTL& point : converted)
            point = Rounded(Apply(matrix, {double(point.x), double(point.y)}));
        return WriteGuest(points, converted.data(), count * sizeof(POINTL)) ||
               Fail(PMERR_INV_LENGTH_OR_COUNT);
    });
}

BOOL GpiTranslate(HPS handle, MATRIXLF* matrix, LONG options, const POINTL* offset) {
    POINTL by;
    // The space serves only to check the handle; nothing in it is read or changed.
    if (!WithSpace(handle,
                   [&](Space&) { return ReadGuest(offset, by) || Fail(PMERR_INV_COORDINATE); }))
        return FALSE;
    return Compute(matrix, options, {1, 0, 0, 1, double(by.x), double(by.y)});
}

BOOL GpiScale(HPS handle, MATRIXLF* matrix, LONG options, const FIXED* factors,
              const POINTL* center) {
    // The horizontal factor comes first, then the vertical one.
    FIXED scale[2];
    POINTL around;
    if (!WithSpace(handle, [&](Space&) {
            return (ReadGuest(scale, factors, sizeof scale) && ReadGuest(center, around)) ||
                   Fail(PMERR_INV_COORDINATE);
        }))
        return FALSE;
    return Compute(matrix, options, Around({Fixed(scale[0]), 0, 0, Fixed(scale[1]), 0, 0}, around));
}

// The angle is in degrees, counterclockwise.
BOOL GpiRotate(HPS handle, MATRIXLF* matrix, LONG options, FIXED angle, const POINTL* center) {
    POINTL around;
    if (!WithSpace(handle,
                   [&](Space&) { return ReadGuest(center, around) || Fail(PMERR_INV_COORDINATE); }))
        return FALSE;
    const double radians = Fixed(angle) * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // With y upward, 90 degrees takes (1, 0) to (0, 1), which is why the negative sine stands in
    // the second row.
    return Compute(matrix, options, Around({cosine, sine, -sine, cosine, 0, 0}, around));
}
