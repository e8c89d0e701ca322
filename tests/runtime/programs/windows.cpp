// The formatters of the window manager and the standard dialogs, with a buffer length of 32.
#include "runtime/formatters/windows.h"

#include "os2/pm_dde.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_pointers.h"
#include "os2/pm_shell.h"
#include "os2/pm_templates.h"
#include "tests/programs/formatter_check.h"

namespace {

// Compares the text that the window manager and dialog formatters give for sample structures with
// the exact text expected. Place hands out addresses from 0x05000000 in steps of 0x100 for these
// small samples and starts there again after a CHECK, so the order of the Place calls decides the
// addresses in the expected text. PlaceAtEnd puts the last byte at 0x0501FFFF, and its second
// argument cuts the sample to that many bytes. This shows whether a formatter keeps to the stated
// size and to the end of memory.
void CheckStructures() {
    CHECK(FormatQMSG16(PlaceAtEnd16(QMSG16{1, WM_CREATE, nullptr, MPFROMLONG(2), 3, {4, 5}})), R"(
0x280F:FFE6
  hwnd = 0x00000001
  msg = 0x0001 (WM_CREATE)
  mp1 = 0x00000000
  mp2 = 0x00000002
  time = 0x00000003
  ptl:
    x = 0x00000004
    y = 0x00000005
)");
    // The format picks the fields: a resource shows hmod and resid but not the file name, although
    // one is given. The 20 bytes end right behind resid.
    CHECK(
        FormatICONINFO32(PlaceAtEnd(ICONINFO{20, ICON_RESOURCE, Place("X.ICO"), 3, 4, 0, {}}, 20)),
        "0x0501FFEC\n  cb = 0x00000014\n  fFormat = 0x00000002\n  hmod = 0x00000003\n"
        "  resid = 0x00000004\n");
    CHECK(FormatICONINFO32(PlaceAtEnd(ICONINFO{28, ICON_DATA, nullptr, 0, 0, 2, Place("BA")})), R"(
0x0501FFE4
  cb = 0x0000001C
  fFormat = 0x00000003
  cbIconData = 0x00000002
  pIconData = 0x05000000
    0x05000000:  42 41                                            BA
)");

    // The text is placed first and gets 0x05000000, the array then gets 0x05000100. The null
    // pointer ends the list.
    PCSZ types[]{Place("Text"), nullptr};
    FILEDLG dialog{};
    // Ten fields of 4 bytes take 40 of the 43 bytes. The 3 left over are too few for another
    // pointer, so the output ends with papszITypeList.
    dialog.cbSize = 43;
    dialog.papszITypeList = Place(types);
    CHECK(FormatFILEDLG32(PlaceAtEnd(dialog, 43)), R"(
0x0501FFD5
  cbSize = 0x0000002B
  fl = 0x00000000
  ulUser = 0x00000000
  lReturn = 0x00000000
  lSRC = 0x00000000
  pszTitle = NULL
  pszOKButton = NULL
  pfnDlgProc = NULL
  pszIType = NULL
  papszITypeList = 0x05000100
    0x05000000 ["Text"]
)");
}

// Each of these ends where the next item would start, or claims more items than it holds.
void CheckItems() {
    // The header takes 14 bytes and an item 30, so the 44 bytes of cbTemplate hold exactly one
    // item.
    const DLGTEMPLATE dialog{44, 1, 2, 3,
                             4,  5, 6, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}};
    CHECK(FormatDLGTEMPLATE32(PlaceAtEnd(dialog)), R"(
0x0501FFD4
  cbTemplate = 0x002C
  type = 0x0001
  codepage = 0x0002
  offadlgti = 0x0003
  fsTemplateStatus = 0x0004
  iItemFocus = 0x0005
  coffPresParams = 0x0006
  adlgti[ 0 ]:
    fsItemStatus = 0x0001
    cChildren = 0x0002
    cchClassName = 0x0003
    offClassName = 0x0004
    cchText = 0x0005
    offText = 0x0006
    flStyle = 0x00000007
    x = 0x0008
    y = 0x0009
    cx = 0x000A
    cy = 0x000B
    id = 0x000C
    offPresParams = 0x000D
    offCtlData = 0x000E
)");
    // A header of 10 bytes and an item of 8 fill len = 18, so one item is printed although cMti
    // claims 65535. The letter A and its closing zero read as the word 0x0041.
    CHECK(FormatMenuTemplate16(PlaceAtEnd16(MT{18, 850, 0, 0xFFFF, {{1, 2, 3, "A"}}})), R"(
0x280F:FFEE
  len = 0x00000012
  codepage = 0x0352
  reserved = 0x0000
  cMti = 0xFFFF
  rgMti[ 0 ]:
    afStyle = 0x0001
    pad = 0x0002
    idItem = 0x0003
    c = 0x0041
)");
    // Two entries are claimed, but the 4 + 6 = 10 bytes before the end of memory hold only one.
    CHECK(FormatACCELTABLE32(PlaceAtEnd(ACCELTABLE{2, 850, {{1, 2, 3}}})), R"(
0x0501FFF6
  cAccel = 0x0002
  codepage = 0x0352
  aaccel[ 0 ]:
    fs = 0x0001
    key = 0x0002
    cmd = 0x0003
)");
    // The fixed part of 20 bytes and one button of 80 fill cb = 100, whatever cButtons says. The
    // dump of the button's text stops at the buffer length of 32.
    CHECK(FormatMB2INFO32(PlaceAtEnd(MB2INFO{100, 1, 0xFFFFFFFF, 2, 3, {{"Yes", 0, 4, 5}}})), R"(
0x0501FF9C
  cb = 0x00000064
  hIcon = 0x00000001
  cButtons = 0xFFFFFFFF
  flStyle = 0x00000002
  hwndNotify = 0x00000003
  mb2d[ 0 ]:
    achText:
      0x0501FFB0:  59 65 73 00 00 00 00 00 00 00 00 00 00 00 00 00  Yes.............
      0x0501FFC0:  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00  ................
      -- More --
    idButton = 0x00000004
    flStyle = 0x00000005
)");
}

void CheckDde() {
    struct OS2_PACKED {
        DDESTRUCT head{16, 1, 2, 12, 14};
        char rest[9] = "itemBEHI";
    } block;
    // Both parts end at cbData = 16. The name starts at 12 and meets no zero before that, so it is
    // cut to 4 characters. The data starts at 14 and has 16 - 14 = 2 bytes, which are also the end
    // of the name.
    CHECK(FormatDDESTRUCT16(Place16(block)), R"(
0x2807:0000
  cbData = 0x00000010
  fsStatus = 0x0001
  usFormat = 0x0002
  offszItemName = 0x000C
  offabData = 0x000E
  Item Name = "item"
  Data:
    0x0500000E:  65 6D                                            em
)");
    // An offset equal to cbData is already outside, so neither 16 nor 17 gives a name or data.
    block.head = {16, 1, 2, 16, 17};
    CHECK(FormatDDESTRUCT32(Place(block)), R"(
0x05000000
  cbData = 0x00000010
  fsStatus = 0x0001
  usFormat = 0x0002
  offszItemName = 0x0010
  offabData = 0x0011
)");
}

void CheckClassChains() {
    OBJCLASS* const last = Place(OBJCLASS{});
    OBJCLASS* const second = Place(OBJCLASS{last, nullptr, nullptr});
    // This closes a ring: second leads to last, and last back to second. The output has to stop
    // after the three classes instead of following pNext for ever.
    last->pNext = second;
    CHECK(FormatOBJCLASSList32(PlaceAtEnd(OBJCLASS{second, Place("WPFolder"), nullptr})), R"(
0x0501FFF4
  Object Class 1:
    pNext = 0x05000100
    pszClassName = 0x05000200 ["WPFolder"]
    pszModName = NULL
  Object Class 2:
    pNext = 0x05000000
    pszClassName = NULL
    pszModName = NULL
  Object Class 3:
    pNext = 0x05000100
    pszClassName = NULL
    pszModName = NULL
)");
    // Only 11 of the next class's 12 bytes exist, so its address is shown but the walk ends before
    // it.
    CHECK(FormatOBJCLASSList32(Place(OBJCLASS{PlaceAtEnd(OBJCLASS{}, 11), nullptr, nullptr})), R"(
0x05000000
  Object Class 1:
    pNext = 0x0501FFF5
    pszClassName = NULL
    pszModName = NULL
)");
}

} // namespace

int main(int, char**) {
    CheckStructures();
    CheckItems();
    CheckDde();
    CheckClassChains();
    return 0;
}
