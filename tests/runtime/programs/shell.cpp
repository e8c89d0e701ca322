// The formatters of dragging, help, the switch list and programs, with a buffer length of 32.
#include "runtime/formatters/shell.h"

#include <algorithm>

#include "os2/pm_drag.h"
#include "os2/pm_help.h"
#include "os2/pm_shell.h"
#include "tests/programs/formatter_check.h"

namespace {

void CheckDragging() {
    // Three items are claimed, of 8 bytes each, and two and a half fit.
    const struct OS2_PACKED {
        DRAGINFO head{40, 8, 1, 2, 3, -4, 3, 0};
        ULONG items[5]{0xA, 0xB, 0xC, 0xD, 0xE};
    } drag;
    CHECK(FormatDRAGINFO16(PlaceAtEnd16(drag)), R"(
  cbDraginfo = 0x00000028
  cbDragitem = 0x0008
  usOperation = 0x0001
  hwndSource = 0x00000002
  xDrop = 0x0003
  yDrop = 0xFFFC
  cditem = 0x0003
  usReserved = 0x0000
  DRAGITEM[ 0 ]:
    hwndItem = 0x0000000A
    ulItemID = 0x0000000B
  DRAGITEM[ 1 ]:
    hwndItem = 0x0000000C
    ulItemID = 0x0000000D
)");
    CHECK(FormatDRAGTRANSFER16(
              Place16(DRAGTRANSFER16{28, 1, PlaceAtEnd16(DRAGITEM{}, 35), 2, 3, 4, 5, 6})),
          R"(
0x2807:0000
  cb = 0x0000001C
  hwndClient = 0x00000001
  pditem = 0x280F:FFDD
  hstrSelectedRMF = 0x00000002
  hstrRenderToName = 0x00000003
  ulTargetInfo = 0x00000004
  usOperation = 0x0005
  fsReply = 0x00000006
)");

    constexpr USHORT Standstill[]{4, 7, 0, 0xBAD};
    CHECK(FormatDRAGIMAGEArray32(Place(Standstill), 1000), R"(
0x05000000
  DRAGIMAGE[ 0 ]:
    cb = 0x0004
    cptl = 0x0007
  DRAGIMAGE[ 1 ]:
    cb = 0x0000
)");
    constexpr USHORT Overlong[]{2, 24};
    CHECK(FormatDRAGIMAGEArray32(PlaceAtEnd(Overlong), 2),
          "0x0501FFFC\n  DRAGIMAGE[ 0 ]:\n    cb = 0x0002\n");
    CHECK(FormatDRAGIMAGEArray32(PlaceAtEnd(Overlong), 0x80000001), "0x0501FFFC\n");
}

void CheckHelp() {
    HELPINIT init{};
    init.cb = 16;
    init.pszTutorialName = Place("TUTOR");
    init.phtHelpTable = Place(HELPTABLE{1, nullptr, 2});
    CHECK(FormatHELPINIT32(PlaceAtEnd(init, 16)), R"(
0x0501FFF0
  cb = 0x00000010
  ulReturnCode = 0x00000000
  pszTutorialName = 0x05000000 ["TUTOR"]
  phtHelpTable = 0x05000100
    idAppWindow = 0x0001
    phstHelpSubTable = 0x00000000
    idExtPanel = 0x0002
)");
}

void CheckSwitchList() {
    SWBLOCK16 block{1, {{9, {1, 2, 3, 4, 5, 6, 7, "", '!'}}}};
    std::ranges::fill(block.aswentry[0].swctl.szSwtitle, 'x');
    CHECK(FormatSWBLOCK16(PlaceAtEnd16(block)), R"(
0x280F:FFAA
  cswentry = 0x0001
  aswentry[ 0 ]:
    hswitch = 0x00000009
    swctl:
      hwnd = 0x00000001
      hwndIcon = 0x00000002
      hprog = 0x00000003
      idProcess = 0x0004
      idSession = 0x0005
      uchVisibility = 0x06
      fbJump = 0x07
      szSwtitle = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
      bProgType = 0x21
)");
    CHECK(FormatSWBLOCK16(PlaceAtEnd16(block, sizeof block - 1)), "0x280F:FFAB\n");
    CHECK(FormatSWBLOCK32(PlaceAtEnd(0UL)), "0x0501FFFC\n  cswentry = 0x00000000\n");
    CHECK(FormatSWBLOCK32(Place(0x40000001UL)), "0x05000000\n"); // one entry, once wrapped
}

void CheckPrograms() {
    CHECK(FormatPROGTITLEArray16(PlaceAtEnd16(PROGTITLE16{1, {2, 3}, {4, 5, 6}, Place16("Ed")}), 1),
          R"(
0x280F:FFF0
  PROGTITLE[ 0 ]:
    hprog = 0x00000001
    progt:
      progc = 0x02
      fbVisible = 0x03
    pad1: 0x0004 0x0005 0x0006
    pszTitle = 0x2807:0x0000 ["Ed"]
)");
    CHECK(FormatHPROGARRAY16(PlaceAtEnd16(7UL), 1), "0x280F:FFFC\n  ahprog[ 0 ] = 0x00000007\n");

    const auto text = Place16("A=1");
    const PIBSTRUCT program{{1, 2}, "T", "I", "E", "D", {3, 4, 5, 6, 7}, 8, 9, 4, text, 1, text};
    CHECK(FormatPIBSTRUCT16(PlaceAtEnd16(program, 477), 477), "  progt: \n"
                                                              R"(    progc = 0x01
    fbVisible = 0x02
  szTitle = "T"
  szIconFileName = "I"
  szExecutable = "E"
  szStartupDir = "D"
  xywinInitial:
    x = 0x0003
    y = 0x0004
    cx = 0x0005
    cy = 0x0006
    fsWindow = 0x0007
  res1 = 0x0008
  res2 = 0x00000009
  cchEnvironmentVars = 0x0004
  pchEnvironmentVars = 0x2807:0000
    0x2807:0000:  41 3D 31 00                                      A=1.
  cchProgramParameter = 0x0001
)");
}

} // namespace

int main(int, char**) {
    CheckDragging();
    CheckHelp();
    CheckSwitchList();
    CheckPrograms();
    InformationLevel = ParameterLevel;
    CHECK(FormatDRAGIMAGEArray32(Place(USHORT(2)), 1), "0x05000000\n");
    return 0;
}
