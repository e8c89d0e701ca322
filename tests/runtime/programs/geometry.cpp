// The geometry formatters, with a buffer length of 32.
#include "os2/geometry.h"
#include "runtime/formatters/geometry.h"
#include "tests/programs/formatter_check.h"

namespace {

// Five points take 40 bytes, more than the buffer length of 32, so a list of them is cut after
// four.
constexpr POINTL Points[] = {{1, -2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
// A rectangle takes 16 bytes, so two fill the buffer length and the third is not shown.
constexpr RECTL Rectangles[] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {}};

void CheckStructures() {
    CHECK(FormatPOINTL32(nullptr), "NULL\n");
    // One byte of the point is missing, so neither coordinate is shown.
    CHECK(FormatPOINTL32(PlaceAtEnd(Points[0], 7)), "0x0501FFF9\n");
    CHECK(FormatPOINTL16(PlaceAtEnd16(Points[0])),
          "0x280F:FFF8\n  x = 0x00000001\n  y = 0xFFFFFFFE\n");
    // These are fixed-point numbers with 16 bits on either side of the point: 0x18000 is 1.5.
    CHECK(FormatSIZEF32(Place(SIZEF{0x18000, -1})),
          "0x05000000\n  cx = 0x0001.8000\n  cy = 0xFFFF.FFFF\n");
    CHECK(FormatRGNRECT16(PlaceAtEnd16(RGNRECT16{1, 2, 3, 4})), R"(
0x280F:FFF8
  ircStart = 0x0001
  crc = 0x0002
  crcReturned = 0x0003
  usDirection = 0x0004
)");
    // The third column and the third row are plain integers, so they are printed without a point.
    CHECK(FormatMATRIXLF32(Place(MATRIXLF{0x10001, 2, 3, 4, 5, 6, 7, 8, 9})), R"(
0x05000000
  fxM11 = 0x0001.0001, fxM12 = 0x0000.0002, lM13 = 0x00000003
  fxM21 = 0x0000.0004, fxM22 = 0x0000.0005, lM23 = 0x00000006
   lM31 =  0x00000007,  lM32 =  0x00000008, lM33 = 0x00000009
)");
}

void CheckArrays() {
    CHECK(FormatPOINTLArray32(Place(Points), 0x20000001), "0x05000000\n"); // 8 bytes, once wrapped
    // Five of the six points can be read, but an array that is not readable as a whole shows none.
    CHECK(FormatPOINTLArray16(PlaceAtEnd16(Points), 6), "0x280F:FFD8\n");
    CHECK(FormatRECTLArray16(Place16(Rectangles), 3), R"(
0x2807:0000
  RECTL[ 0 ]:
    xLeft = 0x00000001
    yBottom = 0x00000002
    xRight = 0x00000003
    yTop = 0x00000004
  RECTL[ 1 ]:
    xLeft = 0x00000005
    yBottom = 0x00000006
    xRight = 0x00000007
    yTop = 0x00000008
  -- More --
)");

    // The points are placed once and shared: the third polygon starts at the fifth point,
    // 0x05000020. The limit of 32 bytes holds for the points of each polygon separately, and a
    // null pointer has none to show.
    POINTL* const points = Place(Points);
    const POLYGON polygons[] = {{5, points}, {1, nullptr}, {1, points + 4}};
    CHECK(FormatPOLYGONArray32(Place(polygons), 3), R"(
0x05000100
  POLYGON[ 0 ]:
    ulPoints = 0x00000005
    aPointl = 0x05000000
      POINTL[ 0 ]: x = 0x00000001, y = 0xFFFFFFFE
      POINTL[ 1 ]: x = 0x00000003, y = 0x00000004
      POINTL[ 2 ]: x = 0x00000005, y = 0x00000006
      POINTL[ 3 ]: x = 0x00000007, y = 0x00000008
      -- More --
  POLYGON[ 1 ]:
    ulPoints = 0x00000001
    aPointl = 0x00000000
  POLYGON[ 2 ]:
    ulPoints = 0x00000001
    aPointl = 0x05000020
      POINTL[ 0 ]: x = 0x00000009, y = 0x0000000A
)");
}

} // namespace

int main(int, char**) {
    CheckStructures();
    CheckArrays();
    // The arguments are valid, so the missing fields below are due to this level alone.
    InformationLevel = ParameterLevel;
    CHECK(FormatRECTL32(Place(Rectangles)), "0x05000000\n");
    CHECK(FormatRECTLArray32(Place(Rectangles), 1), "0x05000000\n");
    return 0;
}
