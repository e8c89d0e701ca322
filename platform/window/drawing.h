// What a presentation space holds for drawing, besides its target: attributes, transforms, the
// path or area being defined, clipping and boundary data; and the pel work that all primitives
// share.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "os2/gpi_bundles.h"
#include "os2/gpi_drawing.h"
#include "os2/gpi_text.h"
#include "platform/window/desktop.h"

namespace pm {

struct Space;

struct Point {
    double x;
    double y;
};

// Takes a row [x y 1] to [x y 1] * matrix, as OS/2 writes its matrices.
struct Matrix {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, m31 = 0, m32 = 0;
};

Matrix Multiply(const Matrix& first, const Matrix& then); // first applied first
Point Apply(const Matrix& matrix, Point point);
std::optional<Matrix> Inverse(const Matrix& matrix);
Matrix MatrixOf(const MATRIXLF& matrix);
MATRIXLF MatrixLfOf(const Matrix& matrix);

inline constexpr int PrimitiveKinds = 5; // lines, text, markers, areas and images

// The attributes that GpiSavePS keeps and GpiResetPS puts back. Each kind of primitive has colors
// of its own, which GpiSetColor and GpiSetBackColor set for all, and GpiSetAttrs for one.
struct Attributes {
    LONG color = CLR_DEFAULT; // of lines, which GpiQueryColor tells
    LONG backColor = CLR_DEFAULT;
    LONG colors[PrimitiveKinds] = {CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT};
    LONG backColors[PrimitiveKinds] = {CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT,
                                       CLR_DEFAULT};
    LONG mix = FM_DEFAULT;
    LONG backMix = BM_DEFAULT;
    LONG lineType = LINETYPE_DEFAULT;
    FIXED lineWidth = FixedOne;
    LONG pattern = PATSYM_DEFAULT;
    LONG marker = MARKSYM_DEFAULT;
    LONG charMode = CM_DEFAULT;
    LONG charDirection = CHDIRN_DEFAULT;
    ARCPARAMS arc = {1, 1, 0, 0};
};

// A figure is a closed or open run of points in device coordinates.
struct Figure {
    std::vector<Point> points;
    bool closed = false;
};

struct Outline {
    std::vector<Figure> figures;
    ULONG options = 0; // of the area
};

struct Region {
    std::vector<RECTL> rectangles; // in device coordinates, none overlapping
};

// Marks which pels of the target a primitive touches, so that each is mixed once. The marks take
// memory only where they are, and the box around them says where to look.
struct Mask {
    int width = 0;
    int height = 0;
    std::shared_ptr<BYTE> set;
    RECTL marked = {0, 0, 0, 0}; // empty until the first mark; right and top outside

    bool Has(LONG x, LONG y) const {
        return x >= 0 && y >= 0 && x < width && y < height && set.get()[size_t(y) * width + x];
    }
    void Mark(LONG x, LONG y) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        set.get()[size_t(y) * width + x] = 1;
        if (marked.xLeft >= marked.xRight)
            marked = {x, y, x + 1, y + 1};
        marked = {std::min(marked.xLeft, x), std::min(marked.yBottom, y),
                  std::max(marked.xRight, x + 1), std::max(marked.yTop, y + 1)};
    }
};

struct SavedState;

struct Drawing {
    HDC device = NULLHANDLE;
    ULONG options = 0; // those of GpiCreatePS
    SIZEL page = {};
    bool viewportSet = false;
    RECTL viewport = {};
    Matrix model;
    Matrix viewing;
    Matrix defaultView;

    Attributes attributes;
    LONG attrMode = AM_NOPRESERVE;
    std::vector<Attributes> pushed;
    std::vector<std::shared_ptr<SavedState>> saved;

    POINTL position = {};
    std::optional<Outline> path;      // being defined
    std::optional<Outline> endedPath; // defined, waiting to be used
    std::optional<Outline> area;
    bool inFigure = false;

    // The logical color table, or none in RGB mode.
    bool rgbMode = false;
    std::vector<ULONG> colors;
    HPAL palette = NULLHANDLE;

    HRGN clipRegion = NULLHANDLE;
    std::optional<Mask> clipPath;

    bool display = true;
    bool collectBoundary = false;
    bool anyBoundary = false;
    RECTL boundary = {}; // device pels, both corners inside
    LONG drawingMode = DM_DRAW;
    LONG stopDraw = 0;
    LONG openSegment = 0;
};

// Coordinates.
Matrix WorldToDevice(const Space& space);
Matrix ModelToDevice(const Space& space);
Point ToDevice(const Space& space, POINTL point);
POINTL Rounded(Point point);

// Colors. Both set the thread's last error for a color that the space does not know.
std::optional<ULONG> RgbOf(const Space& space, LONG color, bool isBackground = false);
Pel PelOf(ULONG rgb);
ULONG RgbOfPel(Pel pel);
Pel ColorOf(const Space& space, LONG color);
// The colors of a kind of primitive, PRIM_LINE to PRIM_IMAGE; the background with its default
// resolved.
LONG ColorFor(const Space& space, ULONG primitive);
LONG BackgroundOf(const Space& space, ULONG primitive);
LONG IndexOf(const Space& space, ULONG rgb); // the nearest, or the RGB itself in RGB mode

// The pels that a space may change on its target: its update area, clip region and clip path.
struct Canvas {
    Space& space;
    Picture& target;
    RECTL limit;
    bool mono; // a bitmap of one bit a pel
};
std::optional<Canvas> CanvasOf(Space& space); // sets the last error when there is no target
bool IsVisible(const Canvas& canvas, LONG x, LONG y);

Mask NewMask(const Canvas& canvas);
void MarkLine(const Canvas& canvas, Mask& mask, Point from, Point to, bool first, ULONG& style);
void MarkFigures(const Canvas& canvas, Mask& mask, const std::vector<Figure>& figures,
                 bool winding);
void MarkOutline(const Canvas& canvas, Mask& mask, const std::vector<Figure>& figures);

// Mixes the space's color into every marked pel, with the area pattern when `patterned`.
void PaintMask(Canvas& canvas, const Mask& mask, LONG color, bool patterned);
void Mix(Pel& pel, Pel ink, LONG mix);
void NoteBoundary(Space& space, LONG x, LONG y);

// Curves as runs of points, in world coordinates.
// The angles are in radians, counterclockwise from the x axis of the arc parameters.
std::vector<Point> EllipsePoints(const ARCPARAMS& arc, Point center, double multiplier,
                                 double start, double sweep);

// Where the primitives go: into the area or path being defined, or onto the target.
bool IsDefiningShape(const Space& space);
// The points are in world coordinates. A line joins the first to the current position unless the
// run starts a figure of its own.
LONG Draw(Space& space, const std::vector<Point>& points, bool startsFigure);
LONG DrawShape(Space& space, const std::vector<Point>& points, LONG control);

Region* FindRegion(HRGN region); // sets the last error when there is none
HRGN NewRegion(Region region);

} // namespace pm
