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
    Errors();
    return 0;
}
