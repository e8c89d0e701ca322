// The formatters of fonts, bitmaps, bundles and device contexts, with a buffer length of 32.
#include "runtime/formatters/graphics.h"

#include "os2/bitmap_format.h"
#include "os2/device_contexts.h"
#include "os2/gpi_bundles.h"
#include "os2/gpi_text.h"
#include "runtime/formatters/spooler.h"
#include "tests/programs/formatter_check.h"

// The cases give only the fields that they are about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// As an unsigned count, length or offset this is the largest value, 0xFFFFFFFF.
constexpr ULONG Negative = ULONG(-1);

void CheckFonts() {
    CHECK(FormatFATTRS16(PlaceAtEnd16(FATTRS{56, 1, 2, "Helv", 3, 850, 4, 5, 6, 7})), R"(
0x280F:FFC8
  usRecordLength = 0x0038
  fsSelection = 0x0001
  lMatch = 0x00000002
  szFacename = "Helv"
  idRegistry = 0x0003
  usCodePage = 0x0352
  lMaxBaselineExt = 0x00000004
  lAveCharWidth = 0x00000005
  fsType = 0x0006
  fsFontUse = 0x0007
)");
    // The record is one byte short of the 56 that its length field states, so no field is shown.
    CHECK(FormatFATTRS32(PlaceAtEnd(FATTRS{56}, 55)), "0x0501FFC9\n");
    // The size of 5 ends within the third field, and just the two whole ones before it are shown.
    CHECK(FormatFACENAMEDESC32(PlaceAtEnd(FACENAMEDESC{5, 9}, 5)),
          "0x0501FFFB\n  usSize = 0x0005\n  usWeightClass = 0x0009\n");
    // A size of 0 still shows the size field itself.
    CHECK(FormatRASTERIZERCAPS32(Place(RASTERIZERCAPS{0, 1, 2})),
          "0x05000000\n  cb = 0x00000000\n");

    // Here the caller gives the length. The two names take 64 bytes and idRegistry 2, so byte 67
    // is a part of the next field, which is left out.
    CHECK(FormatFONTMETRICS32(PlaceAtEnd(FONTMETRICS{"Swiss", "Helv", 1}, 67), 67), R"(
0x0501FFBD
  szFamilyname = "Swiss"
  szFacename = "Helv"
  idRegistry = 0x0001
)");
    // The first name is 32 characters long and leaves no room for a zero in its field. Each entry
    // has one byte more, too little for szFacename, so only the family name is whole.
    const char families[2][FACESIZE + 1]{"a name that fills all its field.", "Swiss"};
    CHECK(FormatFONTMETRICSArray16(PlaceAtEnd16(families), FACESIZE + 1, 2), R"(
0x280F:FFBE
  FONTMETRICS[ 0 ]:
    szFamilyname = "a name that fills all its field."
  FONTMETRICS[ 1 ]:
    szFamilyname = "Swiss"
)");
    // The product of length and count is 2 to the power of 32, which would wrap to 0 and pass as
    // readable.
    CHECK(FormatFONTMETRICSArray32(Place(families), 0x10000, 0x10000), "0x05000000\n");
    // Entries of length 0 also make a product of 0, without any wrapping, and a loop over the
    // count would run four billion times.
    CHECK(FormatFONTMETRICSArray32(Place(families), 0, Negative), "0x05000000\n");

    // The amount is negative, and its 16 bits are shown as they are: -3 is 0xFFFD.
    CHECK(FormatKERNINGPAIRSArray16(PlaceAtEnd16(KERNINGPAIRS16{1, 2, -3}), 1), R"(
0x280F:FFFA
  KERNINGPAIRS[ 0 ]:
    sFirstChar = 0x0001
    sSecondChar = 0x0002
    sKerningAmount = 0xFFFD
)");
}

void CheckFontFiles() {
    // These names are dumped as raw bytes, zeros included. Each field is 32 bytes long, exactly
    // the buffer length.
    CHECK(FormatFFDESCSArray16(PlaceAtEnd16(FFDESCS{"A", "B"}), 1), R"(
0x280F:FFC0
  FFDESCS[ 0 ] Family Name:
    0x280F:FFC0:  41 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  A...............
    0x280F:FFD0:  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................
  FFDESCS[ 0 ] Face Name:
    0x280F:FFE0:  42 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  B...............
    0x280F:FFF0:  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................
)");

    const struct {
        // The first font takes 8 bytes of lengths and 16 of names. The offset of 14 counts from
        // its start: 8, and then 6 for "Swiss" with its zero.
        ULONG lengthAndOffset[2]{24, 14};
        char names[16] = "Swiss\0Helv Bold";
        // A length of 0 would lead to this same font again, so the list must end here although
        // nine were asked for. The offset points far out of reach, and the line for the face name
        // is left out.
        FFDESCS2 endless{0, Negative, "Tms"};
    } fonts;
    CHECK(FormatFFDESCS2Array32(Place(fonts), 9), R"(
0x05000000
  FFDESCS2[ 0 ]:
    cbLength = 0x00000018
    cbFacenameOffset = 0x0000000E
    abFamilyName = "Swiss"
    Face Name = "Helv Bold"
  FFDESCS2[ 1 ]:
    cbLength = 0x00000000
    cbFacenameOffset = 0xFFFFFFFF
    abFamilyName = "Tms"
)");
    // The offset of 9 falls inside the family name and gives "B". The length of 20 leads to 4
    // bytes before the end of memory, too few for another font, so the second one is not shown.
    const FFDESCS2 beforeTheEdge[]{{20, 9, "AB"}, {}};
    CHECK(FormatFFDESCS2Array32(PlaceAtEnd(beforeTheEdge), 2), R"(
0x0501FFE8
  FFDESCS2[ 0 ]:
    cbLength = 0x00000014
    cbFacenameOffset = 0x00000009
    abFamilyName = "AB"
    Face Name = "B"
)");
}

// The shortest header of the newer kind, and what follows it.
struct Info2 {
    // With a cbFix of 16, rest is where the color table starts. With a larger one, its first
    // elements are further header fields, and the table starts after them.
    ULONG cbFix, cx, cy;
    USHORT cPlanes, cBitCount;
    ULONG rest[8];
};

// The lines that the headers with a width of 1, a height of 2 and one plane have in common. Both
// arguments are literals of two hexadecimal digits.
#define DIMENSIONS(size, bits)                                                                     \
    "  cbFix = 0x000000" size "\n  cx = 0x00000001\n  cy = 0x00000002\n  cPlanes = 0x0001\n"       \
    "  cBitCount = 0x00" bits "\n"

void CheckBitmapHeaders() {
    const struct OS2_PACKED {
        // A cbFix of 12 marks the older header, with 16-bit dimensions and colors of three bytes.
        // One bit per pixel gives two colors, which end exactly where memory does.
        BITMAPINFOHEADER header{12, 33, 2, 1, 1};
        RGB colors[2]{{1, 2, 3}, {4, 5, 6}};
    } old;
    CHECK(FormatBITMAPINFO2_16(PlaceAtEnd16(old)), R"(
0x280F:FFEE
  cbFix = 0x0000000C
  cx = 0x0021
  cy = 0x0002
  cPlanes = 0x0001
  cBitCount = 0x0001
  argbColor[ 0 ]: bBlue 0x01, bGreen 0x02, bRed 0x03
  argbColor[ 1 ]: bBlue 0x04, bGreen 0x05, bRed 0x06
)");
    // 8 bits per pixel stand for 256 colors of four bytes, of which the buffer length of 32 lets
    // eight through. The first number is read from its lowest byte upwards: blue 1, green 2, red
    // 3, options 4.
    CHECK(FormatBITMAPINFO2_32(Place(Info2{16, 1, 2, 1, 8, {0x04030201}})),
          "0x05000000\n" DIMENSIONS(
              "10", "08") R"(  argbColor[ 0 ]: bBlue 0x01, bGreen 0x02, bRed 0x03, fcOptions 0x04
  argbColor[ 1 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 2 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 3 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 4 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 5 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 6 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  argbColor[ 7 ]: bBlue 0x00, bGreen 0x00, bRed 0x00, fcOptions 0x00
  -- More --
)");

    // The counts of true colors are taken only from inside the header.
    CHECK(FormatBITMAPINFO2_32(Place(Info2{16, 1, 2, 1, 24, {3, 4, 5, 6, 1, 7}})),
          "0x05000000\n" DIMENSIONS("10", "18"));
    // 36 bytes reach just past cclrUsed, so its value of 1 counts. The table then starts at the
    // sixth element of rest, which is why blue is 7.
    CHECK(FormatBITMAPINFO2_32(Place(Info2{36, 1, 2, 1, 24, {3, 4, 5, 6, 1, 7}})),
          "0x05000000\n" DIMENSIONS("24", "18") R"(  ulCompression = 0x00000003
  cbImage = 0x00000004
  cxResolution = 0x00000005
  cyResolution = 0x00000006
  cclrUsed = 0x00000001
  argbColor[ 0 ]: bBlue 0x07, bGreen 0x00, bRed 0x00, fcOptions 0x00
)");

    // A table whose size wraps round to 0, one that does not exist, and one that is cut off.
    CHECK(FormatBITMAPINFO2_32(Place(Info2{16, 1, 2, 1, 30})),
          "0x05000000\n" DIMENSIONS("10", "1E"));
    CHECK(FormatBITMAPINFO2_32(Place(Info2{16, 1, 2, 1, 32})),
          "0x05000000\n" DIMENSIONS("10", "20"));
    // Two colors would end at byte 24, and 23 can be read. The table is dropped as a whole, while
    // the header stays.
    CHECK(FormatBITMAPINFO2_32(PlaceAtEnd(Info2{16, 1, 2, 1, 1}, 23)),
          "0x0501FFE9\n" DIMENSIONS("10", "01"));

    // 15 is neither the 12 of the older header nor the 16 that the newer one needs, so the rest
    // cannot be interpreted.
    CHECK(FormatBITMAPINFO2_32(Place(Info2{15, 1, 2, 1, 1})), "0x05000000\n  cbFix = 0x0000000F\n");
    // The header claims 64 bytes, but 48 can be read.
    CHECK(FormatBITMAPINFOHEADER2_32(PlaceAtEnd(Info2{64})), "0x0501FFD0\n  cbFix = 0x00000040\n");
}

void CheckBitmapBits() {
    // Each size is exact: the bits end where memory does, and a byte less shows as a shorter dump.
    const auto bits = [] { return PlaceAtEnd("0123456789ABCDEF", 16); };
    constexpr PCSZ Dump =
        "  0x0501FFF0:  30 31 32 33 34 35 36 37 38 39 41 42 43 44 45 46  0123456789ABCDEF\n";
    // The size must come from the source rectangle, not from the 999 by 999 of the header.
    const auto draw = [&](RECTL source) {
        const RECTL corners[]{{}, source};
        FormatBitmapBitsForDraw32(bits(), Place(Info2{16, 999, 999, 1, 8}), Place(corners));
    };
    // Rows are padded to four bytes: 33 pixels of one bit take 8 bytes, and two rows make 16.
    CHECK(FormatBitmapBitsForCreate32(bits(), Place(BITMAPINFOHEADER{12, 33, 2, 1, 1})), Dump);
    // Padding comes before the planes are counted: one pixel of 24 bits takes 4 bytes, and four
    // planes make 16. The absurd cbFix does no harm here.
    CHECK(FormatBitmapBitsForSet32(bits(), Place(Info2{Negative, 1, 1, 4, 24})), Dump);
    // The number of lines passed by the caller replaces the height of 999.
    CHECK(FormatBitmapBitsForQuery32(bits(), Place(Info2{16, 33, 999, 1, 1}), 2), Dump);
    // Both corners belong to the rectangle: it is 5 pixels wide, padded to 8 bytes, and 2 high.
    CHECK(draw({-2, 10, 2, 11}), Dump);
    // A bitmap without width or height has a size of 0, which gives an empty dump line, unlike the
    // failures below.
    CHECK(FormatBitmapBitsForCreate16(ToFar16(bits()), Place16(Info2{13})), "  0x280F:FFF0:   \n");

    // In 32 bits, each of these would come to a size that can be read.
    CHECK(FormatBitmapBitsForCreate32(bits(), Place(Info2{16, 0x20000004, 1, 1, 8})), "");
    // 4 times 0x40000001 would wrap to 4.
    CHECK(FormatBitmapBitsForCreate32(bits(), Place(Info2{16, 4, 0x40000001, 1, 8})), "");
    // The width of 0 would make any number of lines come to 0 bytes, but a line count this large
    // must show nothing.
    CHECK(FormatBitmapBitsForQuery32(bits(), Place(Info2{16, 0, 1, 1, 8}), Negative), "");
    // Width and height are both negative, -8 and -1, and their product would look like a valid
    // size.
    CHECK(draw({9, 9, 0, 7}), "");
    // The width is 2 to the power of 32 and would wrap to 0.
    CHECK(draw({-0x7FFFFFFF - 1, 0, 0x7FFFFFFF, 0}), "");
}

#define COLORS                                                                                     \
    "  lColor = 0x00000001\n  lBackColor = 0xFFFFFFFE\n  usMixMode = 0x0003\n"                     \
    "  usBackMixMode = 0x0004\n"
#define LINE_FIELDS                                                                                \
    COLORS "  fxWidth = 0x0001.8000\n  lGeomWidth = 0x00000005\n  usType = 0x0006\n"               \
           "  usEnd = 0x0007\n  usJoin = 0x0008\n"

void CheckBundles() {
    // These four fields are the whole image bundle and also the start of the line and marker
    // bundles, so COLORS serves for all three.
    constexpr IMAGEBUNDLE Colors{1, -2, 3, 4};
    constexpr LINEBUNDLE Line{Colors, 0x18000, 5, 6, 7, 8, 9};
    CHECK(FormatBUNDLE32(Place(Line), PRIM_LINE),
          "0x05000000\n" LINE_FIELDS "  usReserved = 0x0009\n");
    // The 16-bit form leaves out usReserved, which the 32-bit form shows.
    CHECK(FormatBUNDLE16(Place16(Line), PRIM_LINE), "0x2807:0000\n" LINE_FIELDS);
    CHECK(FormatBUNDLE32(PlaceAtEnd(Colors), PRIM_IMAGE), "0x0501FFF4\n" COLORS);
    // The same 12 bytes are too few for an area bundle, so not even the common fields are shown.
    CHECK(FormatBUNDLE32(PlaceAtEnd(Colors), PRIM_AREA), "0x0501FFF4\n");
    // 6 is not a known kind of bundle, so the address is all that can be given.
    CHECK(FormatBUNDLE32(Place(Line), 6), "0x05000000\n");
    CHECK(FormatBUNDLE32(PlaceAtEnd(MARKERBUNDLE{Colors, 5, 6, {0x10002, 0x30004}}), PRIM_MARKER),
          "0x0501FFE8\n" COLORS R"(  usSet = 0x0005
  usSymbol = 0x0006
  sizfxCell:
    cx = 0x0001.0002
    cy = 0x0003.0004
)");
}

void CheckDeviceContexts() {
    const auto name = Place16("LPT1");
    // The driver data is 41 bytes long: 4 for cb, 4 for the version, 32 for the name and 1 of
    // general data. The dump therefore starts at offset 0x28 and has a single byte.
    const DEVOPENSTRUC<Form16> items{name, {}, Place16(DRIVDATA{41, 2, "Laser", {'x'}}), name};
    // The count of 4 is in pointers of four bytes, so the 16 bytes placed are enough, and later
    // members must not be read.
    CHECK(FormatDEVOPENDATA16(PlaceAtEnd16(items, 16), 4), R"(
0x280F:FFF0
  pszLogAddress = 0x2807:0x0000 ["LPT1"]
  pszDriverName = NULL
  pdriv = 0x2807:0100
    cb = 0x00000029
    lVersion = 0x00000002
    szDeviceName = "Laser"
    abGeneralData:
      0x2807:0128:  78                                               x
  pszDataType = 0x2807:0x0000 ["LPT1"]
)");
    CHECK(FormatDEVOPENDATA32(Place(items), 0), "0x05000000\n");
    // Four bytes for each of 0x40000001 members would wrap to 4, which can be read.
    CHECK(FormatDEVOPENDATA32(Place(items), 0x40000001), "0x05000000\n");
    // With a cb of 40 there is no general data, and its heading is left out too.
    CHECK(FormatDRIVDATA32(PlaceAtEnd(DRIVDATA{40, 2, "Laser"}, 40)),
          "0x0501FFD8\n  cb = 0x00000028\n  lVersion = 0x00000002\n  szDeviceName = \"Laser\"\n");
    // The entry takes 68 bytes, more than the buffer length, and is still shown whole.
    CHECK(FormatHCINFOArray32(PlaceAtEnd(HCINFO{"A4", 1, 2, 3, 4, 5, 6, 7, 8, 9}), 1), R"(
0x0501FFBC
  HCINFO[ 0 ]:
    szFormname = "A4"
    cx = 0x00000001
    cy = 0x00000002
    xLeftClip = 0x00000003
    yBottomClip = 0x00000004
    xRightClip = 0x00000005
    yTopClip = 0x00000006
    xPels = 0x00000007
    yPels = 0x00000008
    flAttributes = 0x00000009
)");
}

} // namespace

int main(int, char**) {
    CheckFonts();
    CheckFontFiles();
    CheckBitmapHeaders();
    CheckBitmapBits();
    CheckBundles();
    CheckDeviceContexts();
    // The checks that expect fields have to stay above this line, as the level is not restored.
    // The data below is complete enough to be shown at the earlier level.
    InformationLevel = ParameterLevel;
    CHECK(FormatBITMAPINFO2_32(Place(Info2{16, 1, 2, 1, 1})), "0x05000000\n");
    CHECK(FormatFONTMETRICSArray32(Place(FFDESCS{}), FACESIZE, 1), "0x05000000\n");
    CHECK(FormatFFDESCS2Array32(Place(FFDESCS2{}), 1), "0x05000000\n");
    return 0;
}
