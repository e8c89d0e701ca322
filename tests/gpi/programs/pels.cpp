// Draws small scenes on memory bitmaps and prints their pels, row by row from the top, with the
// answers and errors of the calls that others' programs make.
#include "os2/gpi_bitmaps.h"
#include "os2/gpi_bundles.h"
#include "os2/gpi_drawing.h"
#include "os2/gpi_regions.h"
#include "os2/gpi_text.h"
#include "os2/gpi_transforms.h"
#include "os2/lib/text_file.h"
#include "tests/gpi/programs/pels_ids.h"

namespace {

// These are plain RGB values. They match what GpiQueryPel answers only while the space is in RGB
// mode, which Open sets.
constexpr LONG Red = 0xFF0000;
constexpr LONG Blue = 0x0000FF;
constexpr LONG White = 0xFFFFFF;

HAB anchor;

// The bitmap is selected into the space, and the space is associated with the device. Open builds
// them up in that order and Close takes them down in reverse; after Close the handles must not be
// used again.
struct Scene {
    HDC device;
    HPS space;
    HBITMAP bitmap;
    LONG width;
    LONG height;
};

Scene Open(LONG width, LONG height, USHORT bits = 24) {
    Scene scene{DevOpenDC(anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE), 0, 0, width, height};
    SIZEL page{0, 0};
    scene.space = GpiCreatePS(anchor, scene.device, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const BITMAPINFOHEADER header{sizeof header, USHORT(width), USHORT(height), 1, bits};
    scene.bitmap = GpiCreateBitmap(scene.space, &header, 0, nullptr, nullptr);
    GpiSetBitmap(scene.space, scene.bitmap);
    // From here on colors are RGB values instead of indexes, so this comes before the first
    // GpiSetColor with White.
    GpiCreateLogColorTable(scene.space, 0, LCOLF_RGB, 0, 0, nullptr);
    GpiSetColor(scene.space, White);
    // The upper corner of the target is exclusive, so width,height covers the whole bitmap. The
    // blit needs no source, since ROP_ONE sets every bit, which is white at 24 bits a pel; a scene
    // therefore starts as dots.
    const POINTL corners[] = {{0, 0}, {width, height}};
    GpiBitBlt(scene.space, NULLHANDLE, 2, corners, ROP_ONE, BBO_IGNORE);
    GpiSetColor(scene.space, 0);
    return scene;
}

void Close(Scene& scene);

// Showing a scene also closes it, so this must be the last call on it. The pels are asked for in
// world coordinates, so a scene that changed the transforms or the color table must put them back
// first.
void Show(const char* name, Scene& scene) {
    Print("%s\n", name);
    for (LONG y = scene.height - 1; y >= 0; --y) {
        // The zeros end the string, so a scene shown here may be at most 63 pels wide.
        char row[64] = {};
        for (LONG x = 0; x < scene.width; ++x) {
            const POINTL at{x, y};
            const LONG pel = GpiQueryPel(scene.space, &at);
            row[x] = pel == White  ? '.'
                     : pel == 0    ? '#'
                     : pel == Red  ? 'r'
                     : pel == Blue ? 'b'
                                   : '?';
        }
        Print("%s\n", row);
    }
    Close(scene);
}

void Close(Scene& scene) {
    // The bitmap is taken out of the space first, because a selected bitmap can't be deleted; the
    // "delete" line of Errors shows that refusal.
    GpiSetBitmap(scene.space, NULLHANDLE);
    GpiDeleteBitmap(scene.bitmap);
    GpiDestroyPS(scene.space);
    DevCloseDC(scene.device);
}

void Boxes() {
    Scene scene = Open(12, 8);
    POINTL point{1, 1};
    GpiMove(scene.space, &point);
    point = {6, 4};
    // The box runs from the current position to `point`, which is why a move comes before each
    // box.
    GpiBox(scene.space, DRO_OUTLINE, &point, 0, 0);
    GpiSetColor(scene.space, Red);
    point = {8, 1};
    GpiSetCurrentPosition(scene.space, &point);
    point = {10, 3};
    GpiBox(scene.space, DRO_FILL, &point, 0, 0);
    GpiSetColor(scene.space, 0);
    point = {0, 7};
    GpiMove(scene.space, &point);
    point = {3, 4};
    GpiLine(scene.space, &point);
    GpiQueryCurrentPosition(scene.space, &point);
    Print("position %ld,%ld\n", point.x, point.y);
    Show("boxes", scene);
}

// Corners anywhere in 32 bits draw as quickly as near ones, and in their places.
void Far() {
    Scene scene = Open(8, 5);
    POINTL point{1, 1};
    GpiMove(scene.space, &point);
    point = {2000000000, 3};
    const LONG outlined = GpiBox(scene.space, DRO_OUTLINE, &point, 0, 0);
    // The line is 4,000,000,000 rows tall, more than a signed 32-bit number holds. It crosses y =
    // 0 at x = 3, and within the five visible rows its x changes by far less than a pel, so it
    // shows as a straight column.
    point = {0, -2000000000};
    GpiMove(scene.space, &point);
    point = {6, 2000000000};
    const LONG lined = GpiLine(scene.space, &point);
    point = {-2000000000, -2000000000};
    GpiMove(scene.space, &point);
    point = {-1999999999, 2000000000};
    const LONG outside = GpiLine(scene.space, &point);
    Print("far %ld %ld %ld\n", outlined, lined, outside);
    Show("corners", scene);
}

// A thick line is two pels across, a dotted one every other pel.
void Widths() {
    Scene scene = Open(8, 5);
    // Widths are fixed-point numbers with 16 bits of fraction, so 2 * FixedOne means 2.0. The
    // width goes back to 1.0 below, so that the dotted line is one pel thick.
    GpiSetLineWidth(scene.space, 2 * FixedOne);
    POINTL point{0, 1};
    GpiMove(scene.space, &point);
    point = {7, 1};
    GpiLine(scene.space, &point);
    GpiSetLineWidth(scene.space, FixedOne);
    GpiSetLineType(scene.space, LINETYPE_DOT);
    point = {0, 4};
    GpiMove(scene.space, &point);
    point = {7, 4};
    GpiLine(scene.space, &point);
    Show("widths", scene);
}

// Where two lines of one polyline meet, the pel is inverted once.
void Inverted() {
    Scene scene = Open(7, 4);
    GpiSetMix(scene.space, FM_INVERT);
    const POINTL start{0, 0};
    const POINTL points[] = {{5, 0}, {5, 3}};
    GpiMove(scene.space, &start);
    GpiPolyLine(scene.space, 2, points);
    Show("inverted", scene);
}

void Transformed() {
    Scene scene = Open(8, 5);
    // The scale factors are fixed-point, but the last row holds whole numbers: x becomes 2x + 2
    // and y becomes 2y + 1. So 1,1 converts to 4,3, and the box from 0,0 to 2,1 covers 2,1 to 6,3.
    const MATRIXLF matrix{2 * FixedOne, 0, 0, 0, 2 * FixedOne, 0, 2, 1, 1};
    GpiSetModelTransformMatrix(scene.space, MatrixElements, &matrix, TRANSFORM_REPLACE);
    POINTL point{0, 0};
    GpiMove(scene.space, &point);
    point = {2, 1};
    GpiBox(scene.space, DRO_FILL, &point, 0, 0);
    POINTL converted[] = {{1, 1}, {3, 2}};
    GpiConvert(scene.space, CVTC_WORLD, CVTC_DEVICE, 2, converted);
    Print("converted %ld,%ld %ld,%ld\n", converted[0].x, converted[0].y, converted[1].x,
          converted[1].y);
    // Without the identity, Show would read its pels through the doubling matrix and print the
    // wrong places.
    const MATRIXLF identity{FixedOne, 0, 0, 0, FixedOne, 0, 0, 0, 1};
    GpiSetModelTransformMatrix(scene.space, MatrixElements, &identity, TRANSFORM_REPLACE);
    Show("transformed", scene);
}

void Path() {
    Scene scene = Open(9, 5);
    const POINTL start{0, 0};
    const POINTL points[] = {{8, 0}, {4, 4}};
    GpiMove(scene.space, &start);
    // The path starts at the current position set just before. The two lines leave it open at 4,4,
    // and closing the figure adds the edge back to 0,0. The path must be ended before it can be
    // filled.
    GpiBeginPath(scene.space, 1);
    GpiPolyLine(scene.space, 2, points);
    GpiCloseFigure(scene.space);
    GpiEndPath(scene.space);
    Print("filled %ld\n", GpiFillPath(scene.space, 1, FPATH_ALTERNATE));
    Show("path", scene);
}

void Clipped() {
    Scene scene = Open(8, 5);
    const RECTL inside{2, 1, 5, 3};
    const HRGN region = GpiCreateRegion(scene.space, 1, &inside);
    // `old` starts as an error value, so the printed 0 shows that the call wrote it and that no
    // region was set before.
    HRGN old = HRGN_ERROR;
    const LONG complexity = GpiSetClipRegion(scene.space, region, &old);
    Print("clip %ld, old %lu\n", complexity, old);
    const POINTL inner{3, 2}, outer{0, 0};
    const RECTL across{0, 0, 7, 4}, within{2, 1, 4, 2};
    Print("visible %ld %ld, %ld %ld\n", GpiPtVisible(scene.space, &inner),
          GpiPtVisible(scene.space, &outer), GpiRectVisible(scene.space, &across),
          GpiRectVisible(scene.space, &within));
    POINTL point{0, 0};
    GpiMove(scene.space, &point);
    point = {7, 4};
    GpiBox(scene.space, DRO_FILL, &point, 0, 0);
    // Taking the region off hands it back in `old` and leaves it free to be destroyed. It also
    // lifts the clipping before Show reads pels outside the region.
    GpiSetClipRegion(scene.space, NULLHANDLE, &old);
    Print("back %d\n", old == region);
    GpiDestroyRegion(scene.space, region);
    Show("clipped", scene);
}

// The ones of a monochrome bitmap take the target's color, and its zeros the background color.
void Monochrome() {
    Scene scene = Open(6, 4);
    // The source needs a device and space of its own, since a blit between bitmaps reads from one
    // space and draws in another.
    const HDC device = DevOpenDC(anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    SIZEL page{0, 0};
    const HPS source = GpiCreatePS(anchor, device, &page, PU_PELS | GPIA_ASSOC);
    struct {
        BITMAPINFOHEADER header;
        RGB colors[2];
    } info{{sizeof(BITMAPINFOHEADER), 4, 2, 1, 1}, {{0, 0, 0}, {0xFF, 0xFF, 0xFF}}};
    // Each row is padded to 4 bytes and the lowest comes first. 0xA0 is 1010, giving r b r b at
    // the bottom, and 0x60 is 0110, giving b r r b above it.
    const BYTE bits[] = {0xA0, 0, 0, 0, 0x60, 0, 0, 0};
    const HBITMAP bitmap = GpiCreateBitmap(source, &info.header, CBM_INIT, bits, &info);
    GpiSetBitmap(source, bitmap);
    GpiSetColor(scene.space, Red);
    GpiSetBackColor(scene.space, Blue);
    // Three points mean a copy without stretching: two target corners, the upper one exclusive,
    // and the lower left corner of the source. The target is thus 4 by 2 pels, the size of the
    // bitmap.
    const POINTL corners[] = {{1, 1}, {5, 3}, {0, 0}};
    Print("blit %ld\n", GpiBitBlt(scene.space, source, 3, corners, ROP_SRCCOPY, BBO_IGNORE));
    BITMAPINFOHEADER asked{sizeof asked, 0, 0, 0, 0};
    GpiQueryBitmapParameters(bitmap, &asked);
    Print("bitmap %ux%u of %u bits\n", asked.cx, asked.cy, asked.cBitCount);
    GpiSetBitmap(source, NULLHANDLE);
    GpiDeleteBitmap(bitmap);
    GpiDestroyPS(source);
    DevCloseDC(device);
    Show("monochrome", scene);
}

// A bitmap from the resources, copied into world coordinates with both corners inside.
void Loaded() {
    Scene scene = Open(5, 4);
    const HBITMAP bitmap = GpiLoadBitmap(scene.space, NULLHANDLE, Stripes, 0, 0);
    const HBITMAP stretched = GpiLoadBitmap(scene.space, NULLHANDLE, Stripes, 6, 4);
    BITMAPINFOHEADER info{sizeof info, 0, 0, 0, 0};
    GpiQueryBitmapParameters(bitmap, &info);
    BITMAPINFOHEADER2 wider{};
    // With 16 bytes the header ends after the bit count: three numbers of 4 bytes and two of 2.
    // cbFix tells the call how much it may fill in.
    wider.cbFix = 16;
    GpiQueryBitmapInfoHeader(stretched, &wider);
    Print("loaded %ux%u of %u bits, stretched %lux%lu\n", info.cx, info.cy, info.cBitCount,
          wider.cx, wider.cy);
    // The target corners are in world coordinates and both inside, so 1,1 to 3,2 is 3 by 2 pels.
    // The source corners leave out the upper one, so 0,0 to 3,2 is the same size and nothing is
    // stretched.
    const POINTL corners[] = {{1, 1}, {3, 2}, {0, 0}, {3, 2}};
    GpiWCBitBlt(scene.space, bitmap, 4, corners, ROP_SRCCOPY, BBO_IGNORE);
    const HBITMAP missing = GpiLoadBitmap(scene.space, NULLHANDLE, Stripes + 1, 0, 0);
    Print("missing %lu %lX\n", missing, WinGetLastError(anchor) & 0xFFFF);
    GpiDeleteBitmap(bitmap);
    GpiDeleteBitmap(stretched);

    // Scans count from the bottom, three bytes a pel, blue first.
    struct {
        BITMAPINFOHEADER2 header;
        RGB2 colors[2];
    } info2{};
    info2.header.cbFix = sizeof info2.header;
    info2.header.cPlanes = 1;
    info2.header.cBitCount = 24;
    BYTE scan[16] = {};
    // One row is read, starting at row 2. Five pels of 3 bytes make 15, padded to 16, which is
    // exactly the size of `scan`. Pel n starts at byte 3n, so the printed bytes are pels 1 and 3.
    const LONG read = GpiQueryBitmapBits(scene.space, 2, 1, scan, &info2);
    Print("read %ld of %lux%lu: %02X%02X%02X %02X%02X%02X\n", read, info2.header.cx,
          info2.header.cy, scan[3], scan[4], scan[5], scan[9], scan[10], scan[11]);
    // The header is used again, with the width and height that the read filled in. At one bit a
    // pel, 0xA8 is 10101, so the row at y = 0 becomes r b r b r.
    info2.header.cBitCount = 1;
    info2.colors[0] = {0xFF, 0, 0, 0}; // blue
    info2.colors[1] = {0, 0, 0xFF, 0}; // red
    const BYTE ones[] = {0xA8, 0, 0, 0};
    Print("written %ld\n", GpiSetBitmapBits(scene.space, 0, 1, ones, &info2));
    Show("loaded", scene);
}

// The default colors in RGB mode: black ones on the white reset color.
void Image() {
    Scene scene = Open(8, 2);
    GpiSetColor(scene.space, CLR_DEFAULT);
    GpiSetBackMix(scene.space, BM_OVERPAINT);
    // An image hangs down from its top left corner, and its rows come from the top, unlike the
    // scans of a bitmap. So 0xF0 fills the left half of y = 1 and 0x0F the right half of y = 0.
    const POINTL corner{0, 1};
    GpiMove(scene.space, &corner);
    const SIZEL size{8, 2};
    const BYTE bits[] = {0xF0, 0x0F};
    Print("image %ld\n", GpiImage(scene.space, 0, &size, sizeof bits, bits));
    Show("default colors", scene);
}

void Colors() {
    Scene scene = Open(1, 1);
    GpiCreateLogColorTable(scene.space, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr);
    const LONG red = GpiQueryRGBColor(scene.space, 0, CLR_RED);
    Print("red %06lX is %ld\n", red, GpiQueryColorIndex(scene.space, 0, red));
    constexpr LONG WindowText = -17;
    Print("window %06lX, its text %06lX\n", GpiQueryRGBColor(scene.space, 0, SYSCLR_WINDOW),
          GpiQueryRGBColor(scene.space, 0, WindowText));
    // The table is given as pairs of index and color, but the count of 2 in the call is the number
    // of LONGs, not of pairs.
    const LONG table[] = {20, 0x123456};
    GpiCreateLogColorTable(scene.space, 0, LCOLF_INDRGB, 0, 2, table);
    Print("20 is %06lX\n", GpiQueryRGBColor(scene.space, 0, 20));
    LONG entries[4] = {};
    const LONG read = GpiQueryLogColorTable(scene.space, LCOLOPT_INDEX, 19, 4, entries);
    Print("table %ld: %ld %06lX %ld %06lX\n", read, entries[0], entries[1], entries[2], entries[3]);
    // RGB mode is checked here and is also needed by Show, which compares pels with RGB values.
    GpiCreateLogColorTable(scene.space, 0, LCOLF_RGB, 0, 0, nullptr);
    Print("rgb %06lX, table %ld\n", GpiQueryColorIndex(scene.space, 0, 0x123456),
          GpiQueryLogColorTable(scene.space, 0, 0, 4, entries));
    Show("colors", scene);
}

// In character mode 3 even the default font follows the char box and the transforms.
void Text() {
    // At 120 pels a row this scene is too wide for Show, so it prints measurements and closes the
    // scene itself.
    Scene scene = Open(120, 90);
    const MATRIXLF doubled{2 * FixedOne, 0, 0, 0, 2 * FixedOne, 0, 0, 0, 1};
    GpiSetModelTransformMatrix(scene.space, MatrixElements, &doubled, TRANSFORM_REPLACE);
    const SIZEF box{20 * FixedOne, 20 * FixedOne};
    GpiSetCharBox(scene.space, &box);
    GpiSetDrawControl(scene.space, DCTL_BOUNDARY, DCTL_ON);
    for (const LONG mode : {CM_MODE1, CM_MODE3}) {
        GpiSetCharMode(scene.space, mode);
        // The bounds add up over drawing calls, so they are cleared in each round to hold the one
        // string drawn in it.
        GpiResetBoundaryData(scene.space);
        const POINTL start{5, 10};
        POINTL corners[TXTBOX_COUNT];
        GpiQueryTextBox(scene.space, 2, "Hi", TXTBOX_COUNT, corners);
        GpiCharStringAt(scene.space, &start, 3, "Hi\0");
        RECTL drawn;
        GpiQueryBoundaryData(scene.space, &drawn);
        POINTL end;
        GpiQueryCurrentPosition(scene.space, &end);
        Print("mode %ld: box top %ld, drawn taller %d, moved on %d\n", mode,
              corners[TXTBOX_TOPLEFT].y, drawn.yTop - drawn.yBottom > corners[TXTBOX_TOPLEFT].y,
              end.x > start.x);
    }
    const MATRIXLF identity{FixedOne, 0, 0, 0, FixedOne, 0, 0, 0, 1};
    GpiSetModelTransformMatrix(scene.space, MatrixElements, &identity, TRANSFORM_REPLACE);
    GpiSetCharMode(scene.space, CM_MODE1);
    // The pen moves the way of the direction.
    for (const LONG direction : {CHDIRN_RIGHTLEFT, CHDIRN_TOPBOTTOM, CHDIRN_BOTTOMTOP}) {
        GpiSetCharDirection(scene.space, direction);
        // The start lies in the middle of the 90 rows, which leaves room for the 35 that the pen
        // moves up or down.
        const POINTL start{60, 45};
        GpiCharStringAt(scene.space, &start, 2, "ab");
        POINTL end;
        GpiQueryCurrentPosition(scene.space, &end);
        Print("direction %ld: %s, %ld\n", direction,
              end.x < start.x   ? "left"
              : end.x > start.x ? "right"
                                : "same",
              end.y - start.y);
    }
    // The overpainting back mix fills each character's cell, blanks too, and no further.
    GpiSetCharDirection(scene.space, CHDIRN_LEFTRIGHT);
    GpiSetBackColor(scene.space, Blue);
    for (const LONG backMix : {BM_OVERPAINT, BM_LEAVEALONE}) {
        GpiSetBackMix(scene.space, backMix);
        // The second string is drawn 30 rows lower, so its probes don't hit the blue left by the
        // first. Blanks have no strokes, so blue there comes from the back mix alone.
        const POINTL start{10, backMix == BM_OVERPAINT ? 60 : 30};
        GpiCharStringAt(scene.space, &start, 2, "  ");
        POINTL end;
        GpiQueryCurrentPosition(scene.space, &end);
        const auto isBlue = [&](LONG x, LONG y) {
            const POINTL at{x, y};
            return GpiQueryPel(scene.space, &at) == Blue;
        };
        // The probes are one row under the start, five rows above it just before the end, and one
        // column past the end. With overpainting the first two must be blue and the last not.
        Print("back mix %ld: below %d, above %d, past %d\n", backMix,
              isBlue(start.x + 1, start.y - 1), isBlue(end.x - 1, start.y + 5),
              isBlue(end.x + 1, start.y + 1));
    }
    Close(scene);
}

// A bundle gives areas a color of their own, and leaves lines theirs.
void Bundles() {
    Scene scene = Open(6, 5);
    AREABUNDLE area{};
    area.lColor = Red;
    // The mask picks the fields that count, so the zeros in the rest of the bundle change nothing.
    GpiSetAttrs(scene.space, PRIM_AREA, ABB_COLOR, 0, &area);
    AREABUNDLE read{};
    GpiQueryAttrs(scene.space, PRIM_AREA, ABB_COLOR, &read);
    Print("area %06lX, lines %06lX\n", read.lColor, GpiQueryColor(scene.space));
    POINTL point{0, 0};
    GpiMove(scene.space, &point);
    point = {4, 3};
    GpiBox(scene.space, DRO_OUTLINEFILL, &point, 0, 0);
    Show("bundles", scene);
}

// A halftone pattern leaves every other pel alone; an opaque text rectangle takes the background.
void Patterns() {
    Scene scene = Open(8, 4);
    // The halftone sets the pels where x + y is odd: 1,0 and 3,0 in the lowest row, 0,1 and 2,1 in
    // the next.
    GpiSetPattern(scene.space, PATSYM_HALFTONE);
    POINTL point{0, 0};
    GpiMove(scene.space, &point);
    point = {3, 3};
    GpiBox(scene.space, DRO_FILL, &point, 0, 0);
    GpiSetPattern(scene.space, PATSYM_SOLID);
    GpiSetBackColor(scene.space, Blue);
    // The right and top edges are exclusive, so this is 3 by 2 pels. The string is empty, so what
    // appears is the rectangle alone, in the background color.
    const RECTL opaque{5, 1, 8, 3};
    const POINTL start{5, 1};
    Print("opaque %ld\n",
          GpiCharStringPosAt(scene.space, &start, &opaque, CHS_OPAQUE, 0, "", nullptr));
    Show("patterns", scene);
}

// A space made without a device, then associated with one; the default view, the clip path, the
// saved and reset state, and erasing.
void State() {
    Scene scene = Open(8, 6);
    const HDC device = DevOpenDC(anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    LONG caps[3] = {};
    DevQueryCaps(device, CAPS_HORIZONTAL_RESOLUTION, 1, caps);
    // Two capabilities are read in a row from CAPS_COLOR_PLANES on, into the places after the
    // first answer.
    DevQueryCaps(device, CAPS_COLOR_PLANES, 2, caps + 1);
    Print("caps %ld %ld %ld\n", caps[0], caps[1], caps[2]);
    SIZEL page{0, 0};
    const HPS loose = GpiCreatePS(anchor, NULLHANDLE, &page, PU_PELS);
    const HDC before = GpiQueryDevice(loose);
    const BOOL associated = GpiAssociate(loose, device);
    Print("device %lu, associated %lu, now %d\n", before, associated,
          GpiQueryDevice(loose) == device);
    // The space is separated from the device before either is destroyed.
    GpiAssociate(loose, NULLHANDLE);
    GpiDestroyPS(loose);
    DevCloseDC(device);

    MATRIXLF view{};
    const POINTL by{3, 2};
    // TRANSFORM_REPLACE builds the matrix from the movement alone, so the zeros in `view` don't
    // matter. The movement 3,2 ends up in lM31 and lM32, which are printed from the matrix read
    // back.
    GpiTranslate(scene.space, &view, TRANSFORM_REPLACE, &by);
    GpiSetDefaultViewMatrix(scene.space, MatrixElements, &view, TRANSFORM_REPLACE);
    MATRIXLF back{};
    GpiQueryDefaultViewMatrix(scene.space, MatrixElements, &back);
    Print("view %ld,%ld\n", back.lM31, back.lM32);
    const LONG saved = GpiSavePS(scene.space);
    GpiSetColor(scene.space, Red);
    POINTL point{0, 0};
    GpiMove(scene.space, &point);
    GpiBeginPath(scene.space, 1);
    const POINTL triangle[] = {{4, 0}, {0, 4}};
    GpiPolyLine(scene.space, 2, triangle);
    GpiCloseFigure(scene.space);
    GpiEndPath(scene.space);
    // The path becomes the clipping area, so the box from 0,0 to 4,4 appears as a triangle. Path 0
    // below takes the clipping away again.
    GpiSetClipPath(scene.space, 1, SCP_ALTERNATE);
    point = {4, 4};
    GpiBox(scene.space, DRO_FILL, &point, 0, 0);
    GpiSetClipPath(scene.space, 0, SCP_ALTERNATE);
    // The color was set to red after saving, so the printed 000000 shows that the saved black came
    // back.
    const BOOL restored = GpiRestorePS(scene.space, saved);
    Print("restored %lu, color %06lX\n", restored, GpiQueryColor(scene.space));
    // The reset drops the view, so Show reads the pels in their real places. It also drops the
    // color table, so RGB mode has to be set again.
    GpiResetPS(scene.space, GRES_ALL);
    GpiCreateLogColorTable(scene.space, 0, LCOLF_RGB, 0, 0, nullptr);
    Show("state", scene);
}

void Erased() {
    Scene scene = Open(3, 2);
    const POINTL corners[] = {{0, 0}, {3, 2}};
    // The bitmap is made black first, since erasing a white one would show nothing. The default
    // color table is in force for the erase, and RGB mode returns for Show.
    GpiBitBlt(scene.space, NULLHANDLE, 2, corners, ROP_ZERO, BBO_IGNORE);
    GpiCreateLogColorTable(scene.space, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr);
    Print("erased %lu\n", GpiErase(scene.space));
    GpiCreateLogColorTable(scene.space, 0, LCOLF_RGB, 0, 0, nullptr);
    Show("erased", scene);
}

void Errors() {
    Scene scene = Open(2, 2);
    // The call is made while the arguments are worked out, before this body runs, so the error
    // read here belongs to it.
    const auto report = [](const char* call, LONG result) {
        Print("%s %ld %lX\n", call, result, WinGetLastError(anchor) & 0xFFFF);
    };
    report("end path", GpiEndPath(scene.space));
    report("mix", GpiSetMix(scene.space, 3));
    const POINTL far{100, 100};
    report("pel", GpiQueryPel(scene.space, &far));
    // The scene's bitmap is still selected, so the delete is refused, and Show and Close can go on
    // using it.
    report("delete", GpiDeleteBitmap(scene.bitmap));
    report("fill", GpiFillPath(scene.space, 1, 0));
    report("space", GpiSetColor(HPS(12345), 0));
    Show("errors", scene);
}

} // namespace

// The order of the scenes is the order of the output, and the tests cut each section at the first
// word of the next. A scene added or moved here changes where those cuts must be.
int main(int, char**) {
    anchor = WinInitialize(0);
    Boxes();
    Far();
    Widths();
    Inverted();
    Transformed();
    Path();
    Clipped();
    Monochrome();
    Image();
    Loaded();
    Colors();
    Text();
    Patterns();
    Bundles();
    State();
    Erased();
    Errors();
    return 0;
}
