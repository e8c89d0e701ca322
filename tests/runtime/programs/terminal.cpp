// The formatters of the video, keyboard and mouse structures, with a buffer length of 32.
#include "runtime/formatters/terminal.h"
#include "os2/keyboard.h"
#include "os2/mouse.h"
#include "os2/video.h"
#include "tests/programs/formatter_check.h"

namespace {

// Feeds hand-built structures to the 16-bit formatters and compares the text that comes back with
// the exact text expected. Samples placed "at end" have their last byte at offset 0xFFFF, where
// memory stops, so a formatter that follows a claimed length too far has nothing left to read.
// WordsAtEnd builds such samples from bare words, for structures that are cut short or have a tail
// of variable length. The checks share the global InformationLevel, which main changes only after
// the others have run.
template <class... Words>
Pointer16 WordsAtEnd(Words... words) {
    const USHORT block[]{USHORT(words)...};
    return PlaceAtEnd16(block);
}

void CheckKeyboardAndMouse() {
    CHECK(FormatKBDTRANS16({}), "NULL\n");
    CHECK(FormatKBDKEYINFO16({}), "");
    CHECK(FormatKBDTRANS16(PlaceAtEnd16(KBDTRANS{{'a', 0x1E, 3, 4, 5, 6}, 7, 8, 9, 10})), R"(
0x280F:FFEE
  chChar = 0x61
  chScan = 0x1E
  fbStatus = 0x03
  bNlsShift = 0x04
  fsState = 0x0005
  time = 0x00000006
  fsDD = 0x0007
  fsXlate = 0x0008
  fsShift = 0x0009
  sZero = 0x000A
)");
    // The last argument is the number of bytes placed. Five bytes hold Length, Level1 and half of
    // Level2, so two fields come out. In the next check Length claims 10 bytes where 9 exist, and
    // nothing is printed.
    CHECK(FormatTHRESHOLD16(PlaceAtEnd16(THRESHOLD{5, 1, 2, 3, 4}, 5)),
          "  Length = 0x0005\n  Level1 = 0x0001\n");
    CHECK(FormatTHRESHOLD16(PlaceAtEnd16(THRESHOLD{10, 1, 2, 3, 4}, 9)), "");

    // Whatever the length of the character buffer is, the structure has 4 bytes.
    CHECK(FormatSTRINGINBUF16(WordsAtEnd(80, 3)), "  cb = 0x0050\n  cchIn = 0x0003\n");
    CHECK(FormatSTRINGINBUF16(WordsAtEnd(1, 1)), "  cb = 0x0001\n  cchIn = 0x0001\n");
}

void CheckStateRequests() {
    // The three leading words take 6 of the 10 bytes in cb, which leaves (10 - 6) / 2 = 2 colors.
    // Their printed indexes count from 0, not from iFirst.
    CHECK(FormatVioStateRequest16(WordsAtEnd(10, VioPaletteState, 3, 0xA, 0xB)), R"(
  cb = 0x000A
  type = 0x0000
  iFirst = 0x0003
  acolor[ 0 ] = 0x000A
  acolor[ 1 ] = 0x000B
)");
    CHECK(FormatVioStateRequest16(WordsAtEnd(2)), "  cb = 0x0002\n");
    CHECK(FormatVioStateRequest16(WordsAtEnd(6, 4, 9)), "  cb = 0x0006\n  type = 0x0004\n");
    CHECK(FormatVioStateRequest16(WordsAtEnd(6, 5, 9)),
          "  cb = 0x0006\n  type = 0x0005\n  scanline = 0x0009\n");
    // A color register takes 3 bytes, so numcolorregs = 2 dumps 6 bytes and leaves out the closing
    // zero of the string.
    CHECK(FormatVioStateRequest16(PlaceAtEnd16(VIOCOLORREG{{12, 3}, 1, 2, Place16("rgbRGB")})), R"(
  cb = 0x000C
  type = 0x0003
  firstcolorreg = 0x0001
  numcolorregs = 0x0002
  colorregaddr = 0x2807:0000
    0x2807:0000:  72 67 62 52 47 42                                rgbRGB
)");
}

void CheckVideo() {
    // The 12 bytes of cb end right behind pbData. The data length, 4, lies outside them, so the
    // pointer is shown without a dump.
    CHECK(FormatVIOFONTINFO16(PlaceAtEnd16(VIOFONTINFO{12, 0, 8, 16, Place16("font"), 4}, 12)), R"(
  cb = 0x000C
  type = 0x0000
  cxCell = 0x0008
  cyCell = 0x0010
  pbData = 0x2807:0000
)");

    // The second list claims more words than memory holds.
    const struct OS2_PACKED {
        // The offsets 32 and 36 count from the start of the structure and lead to lists[0] and
        // lists[2], behind the bytes that cb covers.
        VIOCONFIGINFO config{32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 36};
        USHORT lists[4]{1, 0xA, 0xFFFF, 0xB};
    } configuration;
    CHECK(FormatVIOCONFIGINFO16(PlaceAtEnd16(configuration)), R"(
  cb = 0x0020
  adapter = 0x0001
  display = 0x0002
  cbMemory = 0x00000003
  Configuration = 0x0004
  VDHVersion = 0x0005
  Flags = 0x0006
  HWBufferSize = 0x00000007
  FullSaveSize = 0x00000008
  PartSaveSize = 0x00000009
  EMAdaptersOFF = 0x0020
    Number of Data words = 0x0001
    Data word 1 = 0x000A
  EMDisplaysOFF = 0x0024
    Number of Data words = 0xFFFF
    Data word 1 = 0x000B
)");
}

// Neither list of selectors takes in the word behind it.
void CheckSelectors() {
    // The length of 6 is in bytes and includes its own word, so (6 - 2) / 2 = 2 selectors belong
    // to it.
    constexpr USHORT Block[]{6, 0x17, 0x1F, 0xBAD};
    CHECK(FormatVIOPHYSBUF16(PlaceAtEnd16(VIOPHYSBUF{Place16(Block), 0, {0xBAD}})), R"(
  pBuf = 0x2807:0000
    Length = 0x0006
    Selector 1 = 0x0017
    Selector 2 = 0x001F
  cb = 0x00000000
)");
    // Here asel has one selector for each 64 KB begun: 0x10000 bytes need one, and 0x10001 in the
    // next check need two.
    CHECK(FormatVIOPHYSBUF16(WordsAtEnd(0, 0xA, 0, 1, 0x17, 0xBAD)),
          "  pBuf = 0x000A:0000\n  cb = 0x00010000\n  asel[ 0 ] = 0x0017\n");
    CHECK(FormatVIOPHYSBUF16(WordsAtEnd(0, 0xA, 1, 1, 0x17, 0x1F)),
          "  pBuf = 0x000A:0000\n  cb = 0x00010001\n  asel[ 0 ] = 0x0017\n  asel[ 1 ] = 0x001F\n");
    CHECK(FormatVIOPHYSBUF16(WordsAtEnd(0, 0, -1, -1, 0x17)), "  pBuf = NULL\n  cb = 0xFFFFFFFF\n");
}

} // namespace

int main(int, char**) {
    CheckKeyboardAndMouse();
    CheckStateRequests();
    CheckVideo();
    CheckSelectors();
    // This has to come last: the checks above expect the fields of structures, which this level
    // leaves out even for a valid pointer.
    InformationLevel = ParameterLevel;
    CHECK(FormatKBDKEYINFO16(Place16(KBDKEYINFO{})), "");
    return 0;
}
