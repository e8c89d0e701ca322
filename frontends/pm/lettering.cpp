#include "frontends/pm/lettering.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "common/version.h"
#include "frontends/pm/program.h"
#include "os2/gpi_bitmaps.h"
#include "os2/gpi_text.h"
#include "os2/system.h"

namespace {

constexpr LONG FontId = 1;
constexpr USHORT CodePage = 437;
constexpr POINTL Shear{1, 4};
constexpr LONG SlowHundredths = 26;
constexpr LONG HundredthsInDay = 24 * 60 * 60 * 100;

// Each line further from the diagonal is longer, and starts at another place in the text.
constexpr int LinesEachSide = 5;
constexpr int MiddleLength = 14;
constexpr int LengthStep = 2;
constexpr int StartStep = 6;
constexpr int MiddleStart = LinesEachSide * StartStep;
constexpr int DiagonalParts = 16;

// The name and a blank, repeated as far as the last line reaches.
constexpr auto Text = [] {
    std::array<char, 2 * MiddleStart + MiddleLength + LinesEachSide * LengthStep> text;
    for (size_t index = 0; index < text.size(); ++index) {
        const char letter = ProductName[index % sizeof ProductName];
        text[index] = letter ? letter : ' ';
    }
    return text;
}();

struct Lettering {
    HDC device;
    HPS space; // null when there is no lettering
    HBITMAP bitmap;
    SIZEL size;
    LONG firstDrawTime; // in hundredths of a second
} lettering;

LONG HundredthsOfDay() {
    DATETIME now{};
    DosGetDateTime(&now);
    return ((now.hours * 60 + now.minutes) * 60 + now.seconds) * 100 + now.hundredths;
}

bool SelectFont(HPS space) {
    const FATTRS font{.usRecordLength = sizeof font,
                      .fsSelection = FATTR_SEL_OUTLINE,
                      .lMatch = 0,
                      .szFacename = "Helv",
                      .idRegistry = 0,
                      .usCodePage = CodePage,
                      .lMaxBaselineExt = 0,
                      .lAveCharWidth = 0,
                      .fsType = 0,
                      .fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE};
    return GpiCreateLogFont(space, nullptr, FontId, &font) == FONT_MATCH &&
           GpiSetCharSet(space, FontId);
}

void DeleteBitmap() {
    if (!lettering.bitmap)
        return;
    GpiSetBitmap(lettering.space, NULLHANDLE);
    GpiDeleteBitmap(std::exchange(lettering.bitmap, NULLHANDLE));
}

void CopyWholeBitmap(HPS target, HPS source, LONG mix) {
    const POINTL corners[] = {{0, 0}, {lettering.size.cx, lettering.size.cy}, {0, 0}};
    GpiBitBlt(target, source, std::size(corners), corners, mix, BBO_IGNORE);
}

bool CreateBlankBitmap(SIZEL size) {
    DeleteBitmap();
    const BITMAPINFOHEADER header{sizeof header, USHORT(size.cx), USHORT(size.cy), 1, 1};
    lettering.bitmap = GpiCreateBitmap(lettering.space, &header, 0, nullptr, nullptr);
    if (!lettering.bitmap || GpiSetBitmap(lettering.space, lettering.bitmap) == HBM_ERROR)
        return false;
    lettering.size = size;
    CopyWholeBitmap(lettering.space, NULLHANDLE, ROP_ZERO);
    return true;
}

void DrawLines(HPS space, SIZEL size) {
    // The tangent and the sine of the angle between the diagonal and the longer side.
    const double shorter = std::min(size.cx, size.cy);
    const double longer = std::max(size.cx, size.cy);
    const double diagonal = __builtin_sqrt(shorter * shorter + longer * longer);
    const double tangent = shorter / longer;
    const double sine = shorter / diagonal;

    const LONG unit = LONG(diagonal) / DiagonalParts;
    const LONG step = unit * tangent + 1.5 * unit * sine;
    const GRADIENTL angle{size.cx, size.cy};
    const SIZEF box{2 * unit * FixedOne, LONG(4 * unit * tangent) * FixedOne};
    GpiSetCharAngle(space, &angle);
    GpiSetCharBox(space, &box);
    GpiSetColor(space, CLR_WHITE);

    for (int line = -LinesEachSide; line <= LinesEachSide; ++line) {
        const POINTL start{step - line * step, line * step};
        GpiCharStringAt(space, &start, MiddleLength + std::abs(line) * LengthStep,
                        &Text[MiddleStart + line * StartStep]);
    }
}

} // namespace

void SetUpLettering() {
    SIZEL wholeDevice{};
    lettering.device = DevOpenDC(program.anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    if (lettering.device)
        lettering.space = GpiCreatePS(program.anchor, lettering.device, &wholeDevice,
                                      PU_PELS | GPIF_LONG | GPIA_ASSOC);
    if (lettering.space && SelectFont(lettering.space))
        GpiSetCharShear(lettering.space, &Shear);
    else
        DropLettering();
}

void DropLettering() {
    if (lettering.space) {
        DeleteBitmap();
        GpiSetCharSet(lettering.space, LCID_DEFAULT);
        GpiDeleteSetId(lettering.space, FontId);
        GpiDestroyPS(lettering.space);
    }
    if (lettering.device)
        DevCloseDC(lettering.device);
    lettering = {};
}

void DrawLettering(SIZEL size) {
    if (!lettering.space || size.cx <= 0 || size.cy <= 0)
        return;
    const bool timed = lettering.firstDrawTime == 0;
    const LONG start = timed ? HundredthsOfDay() : 0;
    if (!CreateBlankBitmap(size))
        return DropLettering();
    DrawLines(lettering.space, size);

    if (timed)
        lettering.firstDrawTime = (HundredthsOfDay() - start + HundredthsInDay) % HundredthsInDay;
    if (lettering.firstDrawTime >= SlowHundredths)
        DropLettering();
}

bool PaintLettering(HPS target) {
    if (!lettering.bitmap)
        return false;
    GpiSetColor(target, CLR_PALEGRAY);
    CopyWholeBitmap(target, lettering.space, ROP_SRCCOPY);
    return true;
}
