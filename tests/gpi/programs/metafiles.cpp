// Loads metafiles, reads and changes their bytes, and plays them into memory presentation spaces,
// printing the pels they set beside those that the same calls set when drawn directly.
#include "os2/gpi_bitmaps.h"
#include "os2/gpi_drawing.h"
#include "os2/gpi_metafiles.h"
#include "os2/gpi_text.h"
#include "os2/lib/text_file.h"

namespace {

HAB anchor;

LONG Error() {
    return WinGetLastError(anchor) & 0xFFFF;
}

struct Scene {
    HDC device;
    HPS space;
    HBITMAP bitmap;
    LONG width;
    LONG height;
};

Scene Open(LONG width, LONG height) {
    Scene scene{DevOpenDC(anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE), 0, 0, width, height};
    SIZEL page{0, 0};
    scene.space = GpiCreatePS(anchor, scene.device, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    const BITMAPINFOHEADER header{sizeof header, USHORT(width), USHORT(height), 1, 24};
    scene.bitmap = GpiCreateBitmap(scene.space, &header, 0, nullptr, nullptr);
    GpiSetBitmap(scene.space, scene.bitmap);
    const POINTL corners[] = {{0, 0}, {width, height}};
    GpiBitBlt(scene.space, NULLHANDLE, 2, corners, ROP_ONE, BBO_IGNORE);
    return scene;
}

void Close(Scene& scene) {
    GpiSetBitmap(scene.space, NULLHANDLE);
    GpiDeleteBitmap(scene.bitmap);
    GpiDestroyPS(scene.space);
    DevCloseDC(scene.device);
}

LONG PelAt(const Scene& scene, LONG x, LONG y) {
    const POINTL at{x, y};
    return GpiQueryRGBColor(scene.space, 0, GpiQueryPel(scene.space, &at));
}

// The rows from `top` down to the bottom.
void Show(const Scene& scene, LONG top) {
    const LONG red = GpiQueryRGBColor(scene.space, 0, CLR_RED);
    const LONG blue = GpiQueryRGBColor(scene.space, 0, CLR_BLUE);
    for (LONG y = top; y >= 0; --y) {
        char row[64] = {};
        for (LONG x = 0; x < scene.width; ++x) {
            const LONG pel = PelAt(scene, x, y);
            row[x] = pel == 0xFFFFFF ? '.'
                     : pel == 0      ? '#'
                     : pel == red    ? 'r'
                     : pel == blue   ? 'b'
                                     : '?';
        }
        Print("%s\n", row);
    }
}

// What the picture file holds, drawn by the calls themselves.
void DrawDirectly(HPS space) {
    GpiSetColor(space, CLR_RED);
    POINTL point{1, 1};
    GpiMove(space, &point);
    point = {6, 4};
    GpiBox(space, DRO_OUTLINE, &point, 0, 0);
    GpiSetColor(space, CLR_BLUE);
    point = {0, 7};
    GpiMove(space, &point);
    point = {11, 7};
    GpiLine(space, &point);
    GpiSetColor(space, CLR_BLACK);
    point = {1, 10};
    GpiCharStringAt(space, &point, 2, "Hi");
}

LONG Play(const Scene& scene, const char* file, LONG count = 0, const LONG* options = nullptr) {
    const HMF metafile = GpiLoadMetaFile(anchor, file);
    LONG segments = 0;
    const LONG played =
        GpiPlayMetaFile(scene.space, metafile, count, options, &segments, 0, nullptr);
    GpiDeleteMetaFile(metafile);
    return played;
}

void Picture() {
    Scene played = Open(16, 24), drawn = Open(16, 24);
    Print("played %ld\n", Play(played, "picture.met"));
    DrawDirectly(drawn.space);
    Show(played, 8);
    LONG text = 0, differ = 0;
    for (LONG y = 0; y < played.height; ++y)
        for (LONG x = 0; x < played.width; ++x) {
            text += y > 8 && PelAt(played, x, y) == 0;
            differ += PelAt(played, x, y) != PelAt(drawn, x, y);
        }
    Print("text pels %s, pels unlike those drawn %ld\n", text > 0 ? "some" : "none", differ);
    Close(played);
    Close(drawn);
}

// One of each kind of primitive, with the attributes that orders carry.
void DrawEverything(HPS space) {
    POINTL point{2, 2};
    GpiSetColor(space, CLR_RED);
    GpiMove(space, &point);
    point = {20, 12};
    GpiBox(space, DRO_OUTLINEFILL, &point, 6, 6);
    GpiSetColor(space, CLR_BLUE);
    GpiSetLineType(space, LINETYPE_DOT);
    const POINTL run[] = {{30, 2}, {40, 12}, {50, 2}};
    GpiPolyLine(space, 3, run);
    GpiSetLineType(space, LINETYPE_SOLID);
    GpiSetLineWidth(space, 2 * FixedOne);
    point = {60, 20};
    GpiLine(space, &point);
    GpiSetAttrMode(space, AM_PRESERVE);
    GpiSetColor(space, CLR_BLACK);
    GpiSetAttrMode(space, AM_NOPRESERVE);
    const ARCPARAMS arc{2, 1, 0, 0};
    GpiSetArcParams(space, &arc);
    point = {12, 30};
    GpiMove(space, &point);
    GpiFullArc(space, DRO_OUTLINE, 4 * FixedOne);
    point = {30, 30};
    GpiMove(space, &point);
    GpiFullArc(space, DRO_FILL, 3 * FixedOne);
    GpiPop(space, 1);
    point = {45, 30};
    GpiPartialArc(space, &point, 5 * FixedOne, 0, 90 * FixedOne);
    const POINTL curve[] = {{50, 40}, {60, 30}, {62, 45}};
    GpiPolySpline(space, 3, curve);
    const POINTL fillet[] = {{5, 46}, {20, 40}, {25, 47}};
    GpiPolyFillet(space, 3, fillet);
    GpiSetMix(space, FM_XOR);
    GpiSetMarker(space, MARKSYM_SOLIDSQUARE);
    const POINTL markers[] = {{35, 44}, {40, 44}};
    GpiPolyMarker(space, 2, markers);
    GpiSetMix(space, FM_OVERPAINT);
    GpiSetPattern(space, PATSYM_HALFTONE);
    GpiBeginArea(space, BA_BOUNDARY);
    const POINTL triangle[] = {{54, 4}, {62, 4}, {58, 12}};
    GpiMove(space, &triangle[2]);
    GpiPolyLine(space, 3, triangle);
    GpiEndArea(space);
    GpiSetPattern(space, PATSYM_DEFAULT);
    const SIZEF box{12 * FixedOne, 12 * FixedOne};
    GpiSetCharBox(space, &box);
    point = {22, 16};
    GpiCharStringAt(space, &point, 2, "Ab");
    GpiCharString(space, 1, "c");
    GpiCharStringPos(space, nullptr, 0, 1, "e", nullptr);
    GpiSetCharDirection(space, CHDIRN_RIGHTLEFT);
    point = {62, 16};
    GpiCharStringAt(space, &point, 1, "d");
    GpiSetCharDirection(space, CHDIRN_DEFAULT);
    const POINTL pairs[] = {{0, 40}, {10, 36}, {0, 36}, {10, 40}};
    GpiPolyLineDisjoint(space, 4, pairs);
    GpiBeginPath(space, 1);
    const POINTL diamond[] = {{44, 12}, {48, 16}, {44, 20}, {40, 16}};
    GpiMove(space, &diamond[3]);
    GpiPolyLine(space, 3, diamond);
    GpiCloseFigure(space);
    GpiEndPath(space);
    GpiFillPath(space, 1, FPATH_WINDING);
    GpiBeginPath(space, 1);
    GpiMove(space, &diamond[0]);
    point = {56, 24};
    GpiLine(space, &point);
    GpiEndPath(space);
    GpiOutlinePath(space, 1, 0);
    point = {50, 46};
    GpiMove(space, &point);
    const BYTE image[] = {0xF0, 0x0F, 0x99, 0xFF};
    const SIZEL imageSize{8, 4};
    GpiImage(space, 0, &imageSize, sizeof image, image);
}

// Drawn into a metafile, saved, loaded and played, the picture is the one drawn directly.
void Recorded() {
    const HDC device = DevOpenDC(anchor, OD_METAFILE, "*", 0, nullptr, NULLHANDLE);
    SIZEL page{0, 0};
    const HPS space = GpiCreatePS(anchor, device, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    DrawEverything(space);
    GpiAssociate(space, NULLHANDLE);
    const HMF recorded = DevCloseDC(device);
    GpiDestroyPS(space);
    const BOOL saved = GpiSaveMetaFile(recorded, "recorded.met");
    Scene played = Open(64, 48), drawn = Open(64, 48);
    const LONG result = Play(played, "recorded.met");
    DrawEverything(drawn.space);
    LONG set = 0, differ = 0;
    for (LONG y = 0; y < played.height; ++y)
        for (LONG x = 0; x < played.width; ++x) {
            set += PelAt(drawn, x, y) != 0xFFFFFF;
            differ += PelAt(played, x, y) != PelAt(drawn, x, y);
        }
    Print("recorded %s, saved %lu, played %ld: %s pels set, %ld unlike those drawn\n",
          recorded ? "some" : "none", saved, result, set > 400 ? "many" : "few", differ);
    Close(played);
    Close(drawn);
}

// Wrong options and wrong metafiles, each played into a fresh picture.
void Errors() {
    struct Case {
        const char* name;
        const char* file;
        LONG count;
        LONG options[PMF_DEFAULTS + 1];
    } cases[] = {
        {"suppressed", "picture.met", PMF_SUPPRESS + 1, {0, 0, 0, 0, 0, SUP_SUPPRESS}},
        {"reset", "picture.met", PMF_RESET + 1, {0, LT_NOMODIFY, 0, 0, RES_RESET}},
        {"bad reset", "picture.met", PMF_RESET + 1, {0, 0, 0, 0, 7}},
        {"bad load type", "picture.met", PMF_LOADTYPE + 1, {0, 9}},
        {"bad count", "picture.met", -1, {}},
        {"cut short", "cut.met", 0, {}},
        {"unknown order", "unknown.met", 0, {}},
    };
    for (const Case& each : cases) {
        Scene scene = Open(12, 9);
        const LONG played = Play(scene, each.file, each.count, each.options);
        const LONG error = played == GPI_OK ? 0 : Error();
        LONG set = 0;
        for (LONG y = 0; y < scene.height; ++y)
            for (LONG x = 0; x < scene.width; ++x)
                set += PelAt(scene, x, y) != 0xFFFFFF;
        Print("%s: %ld %lX, %ld pels set\n", each.name, played, error, set);
        Close(scene);
    }
}

} // namespace

int main(int, char**) {
    anchor = WinInitialize(0);
    const HMF wrong = GpiLoadMetaFile(anchor, "plain.txt");
    Print("plain %lu %lX\n", wrong, Error());
    const HMF metafile = GpiLoadMetaFile(anchor, "bytes.met");
    Print("length %ld\n", GpiQueryMetaFileLength(metafile));
    const BYTE more[] = {0xAB, 0xCD};
    const BOOL set = GpiSetMetaFileBits(metafile, 7, 2, more);
    BYTE read[4] = {};
    const BOOL got = GpiQueryMetaFileBits(metafile, 5, 4, read);
    Print("set %lu, got %lu: %02X %02X %02X %02X, length %ld\n", set, got, read[0], read[1],
          read[2], read[3], GpiQueryMetaFileLength(metafile));
    const BOOL past = GpiQueryMetaFileBits(metafile, 8, 4, read);
    Print("past %lu %lX\n", past, Error());
    const LONG played = GpiPlayMetaFile(HPS(99), metafile, 0, nullptr, nullptr, 0, nullptr);
    Print("played %ld %lX\n", played, Error());
    const BOOL deleted = GpiDeleteMetaFile(metafile);
    const BOOL again = GpiDeleteMetaFile(metafile);
    Print("deleted %lu, again %lu %lX\n", deleted, again, Error());
    Picture();
    Recorded();
    Errors();
    return 0;
}
