// The formatters of file information, attributes, file systems, request lists and pipes, with a
// buffer length of 32.
#include "os2/files.h"
#include "os2/extended_attributes.h"
#include "os2/file_requests.h"
#include "os2/file_systems.h"
#include "os2/pipes.h"
#include "runtime/formatters/file_info.h"
#include "runtime/formatters/file_system.h"
#include "tests/programs/formatter_check.h"

// The buffers are spelled in bytes, with a literal for each part.
// clang-format off

// The dates and times of a file status (a likely pair, the highest, the lowest), and its sizes.
#define STATUS "\x21\x2A\x00\x60" "\xFF\xFF\xFF\xFF" "\0\0\0\0" "\1\0\0\0" "\2\0\0\0"
// These are the lines for STATUS, and the two must change together. The indent must be a literal,
// as it is joined to the text. The first date, 0x2A21, holds day 1, month 1 and year 21 counted
// from 1980; the highest time ends in 62 because seconds are stored halved.
#define STATUS_LINES(indent)                 \
    indent "fdateCreation = 01/01/2001\n"    \
    indent "ftimeCreation = 12:00:00\n"      \
    indent "fdateLastAccess = 15/31/2107\n"  \
    indent "ftimeLastAccess = 31:63:62\n"    \
    indent "fdateLastWrite = 00/00/1980\n"   \
    indent "ftimeLastWrite = 00:00:00\n"     \
    indent "cbFile = 0x00000001\n"           \
    indent "cbFileAlloc = 0x00000002\n"

namespace {

// The bytes of a literal, without its zero, right before the unreadable page.
template <size_t Size>
char* AtEnd(const char (&bytes)[Size]) {
    // Size counts the zero that the compiler adds to a literal. Leaving it out makes the last
    // written byte the last readable one, so a formatter that looks for a terminator there runs
    // into the unreadable page.
    return PlaceAtEnd(bytes, Size - 1);
}

template <size_t Size>
Pointer16 AtEnd16(const char (&bytes)[Size]) {
    // The address is the one AtEnd gives, in the form of selector and offset: 0x0501FFC6 becomes
    // 0x280F:FFC6.
    return ToFar16(AtEnd(bytes));
}

template <class List, size_t Size>
List* PlaceList(const char (&bytes)[Size]) {
    // Unlike AtEnd, this keeps the literal's own zero, and readable memory follows. Here it is the
    // list's own lengths and links that must stop the formatter.
    return reinterpret_cast<List*>(Place(bytes));
}

// The level decides how the bytes are read. A structure that is not complete shows nothing, not
// the part that is there.
void CheckInformation() {
    CHECK(FormatFileInfo32(AtEnd(STATUS "\x20\0\0\0\4\0\0\0"), FIL_QUERYEASIZE),
          STATUS_LINES("  ") "  attrFile = 0x00000020\n  cbList = 0x00000004\n");
    // The status and attributes are intact, but the four bytes of cbList are missing.
    CHECK(FormatFileInfo32(AtEnd(STATUS "\x20\0\0\0"), FIL_QUERYEASIZE), "");
    // The 16-bit form has attributes of two bytes, so it is complete with 22 bytes.
    CHECK(FormatSetFileInfo16(AtEnd16(STATUS "\x20\0"), FIL_STANDARD),
          STATUS_LINES("  ") "  attrFile = 0x0020\n");
    // A full name is a bare string. This one has no zero before the end of memory and is still
    // shown in full.
    CHECK(FormatPathInfo16(AtEnd16("C:\\CONFIG.SYS"), FIL_QUERYFULLNAME), "  \"C:\\CONFIG.SYS\"\n");
    // The same level is not one for file information, only for path information, and shows nothing
    // here.
    CHECK(FormatFileInfo32(AtEnd("C:\\CONFIG.SYS"), FIL_QUERYFULLNAME), "");
}

void CheckAttributes() {
    // The second name has no zero, and its link would lead back to the first entry.
    const auto names = PlaceList<GEA2LIST>("\x14\0\0\0"
                                           "\x08\0\0\0\1X\0\0"
                                           "\xF8\xFF\xFF\xFF\1YZ");
    // The first entry takes 12 bytes, 8 of them fixed, 2 for the name with its zero and 2 for the
    // value, so its link of 12 leads to the second. That one ends the list with a link of 0,
    // although cbList reaches a few bytes further.
    const auto values = PlaceList<FEA2LIST>("\x1E\0\0\0"
                                            "\x0C\0\0\0\x80\1\2\0X\0hi"
                                            "\0\0\0\0\0\1\0\0Y");
    // Both lists are placed before this call, which gives them the addresses 0x05000000 and
    // 0x05000100. In the first, 0x0500000C plus 0xFFFFFFF8 would wrap round to 0x05000004, so
    // following the link would never end.
    CHECK(FormatSetFileInfo32(PlaceAtEnd(EAOP2{names, values, 3}), FIL_QUERYEASIZE), R"(
  fpGEA2List = 0x05000000
    cbList = 0x00000014
    pGEA2[ 0 ] = 0x05000004
      oNextEntryOffset = 0x00000008
      cbName = 0x01
      szName = "X"
    pGEA2[ 1 ] = 0x0500000C
      oNextEntryOffset = 0xFFFFFFF8
      cbName = 0x01
      szName = "Y"
  fpFEA2List = 0x05000100
    cbList = 0x0000001E
    pFEA2[ 0 ] = 0x05000104
      oNextEntryOffset = 0x0000000C
      fEA = 0x80
      cbName = 0x01
      cbValue = 0x0002
      szName = "X"
      EA Value:
        0x0500010E:  68 69                                            hi
    pFEA2[ 1 ] = 0x05000110
      oNextEntryOffset = 0x00000000
      fEA = 0x00
      cbName = 0x01
      cbValue = 0x0000
      szName = "Y"
  oError = 0x00000003
)");

    // Entries of this form have no link: the next one follows after the length byte, the name and
    // its zero. From offset 4 that gives 7 and then 10, where cbList ends, so "Z" is not shown.
    const auto names16 = ToFar16(PlaceList<GEALIST>("\x0A\0\0\0"
                                                    "\1X\0"
                                                    "\1Y\0"
                                                    "\1Z"));
    // The value follows the name's zero, at offset 10, and the next entry starts at 11. Its zero
    // name and value lengths leave out the lines for both. The literal's own zero ends its empty
    // name and completes the 16 bytes.
    const auto values16 = ToFar16(PlaceList<FEALIST>("\x10\0\0\0"
                                                     "\0\1\1\0X\0v"
                                                     "\0\0\0\0"));
    CHECK(FormatEAOP16(PlaceAtEnd16(EAOP{names16, values16, 0})), R"(
  fpGEAList = 0x2807:0000
    cbList = 0x0000000A
    pGEA[ 0 ] = 0x2807:0004
      cbName = 0x01
      szName = "X"
    pGEA[ 1 ] = 0x2807:0007
      cbName = 0x01
      szName = "Y"
  fpFEAList = 0x2807:0100
    cbList = 0x00000010
    pFEA[ 0 ] = 0x2807:0104
      fEA = 0x00
      cbName = 0x01
      cbValue = 0x0001
      EA Name = "X"
      EA Value:
        0x2807:010A:  76                                               v
    pFEA[ 1 ] = 0x2807:010B
      fEA = 0x00
      cbName = 0x00
      cbValue = 0x0000
  oError = 0x00000000
)");

    // The second name runs past the end of memory.
    CHECK(FormatDENA1Array16(AtEnd16("\0\1\5\0X\0"
                                     "\0\2\0\0Y"),
                             2),
          R"(
  pDENA1[ 0 ] = 0x280F:FFF5
    reserved = 0x00
    cbName = 0x01
    cbValue = 0x0005
    szName = "X"
)");
    // The entry can be read, so it is the count of 0 that leaves the output empty.
    CHECK(FormatFEA2Array32(Place(FEA2{}), 0), "");
}

// The 12 bytes of an EAOP or EAOP2 with null lists and no error. At the level FIL_QUERYEASFROMLIST
// the buffer starts with one, and the entries come after it.
#define EMPTY_OPERATION "\0\0\0\0\0\0\0\0\0\0\0\0"

// Each buffer ends with its last name, far short of a whole entry.
void CheckFindBuffers() {
    // Two entries are asked for, but a link of 0 ends the list after the first. The length of 3
    // counts the name's zero, and the expected text fills up to that length with a space on the
    // left.
    PCVOID buffer = AtEnd("\0\0\0\0" STATUS "\0\0\0\0" "\3XY\0");
    CHECK(FormatFILEFINDBUFArray32(buffer, 2, FIL_STANDARD),
          "  pFILEFINDBUF3[ 0 ] = 0x0501FFE0\n"
          "    oNextEntryOffset = 0x00000000\n" STATUS_LINES("    ")
          "    attrFile = 0x00000000\n"
          "    cchName = 0x03\n"
          "    achName = \" XY\"\n");

    // Without links, the next entry is found from the name: 26 fixed bytes, the length byte, one
    // character and its zero make 29, the distance from FFC6 to FFE3. Nine entries are asked for,
    // and memory ends after two.
    Pointer16 buffer16 = AtEnd16(STATUS "\0\0" "\4\0\0\0" "\1X\0"
                                 STATUS "\1\0" "\5\0\0\0" "\2YZ");
    CHECK(FormatFILEFINDBUFArray16(buffer16, 9, FIL_QUERYEASIZE),
          "  pFILEFINDBUF2[ 0 ] = 0x280F:FFC6\n" STATUS_LINES("    ")
          "    attrFile = 0x0000\n    cbList = 0x00000004\n"
          "    cchName = 0x01\n    achName = \"X\"\n"
          "  pFILEFINDBUF2[ 1 ] = 0x280F:FFE3\n" STATUS_LINES("    ")
          "    attrFile = 0x0001\n    cbList = 0x00000005\n"
          "    cchName = 0x02\n    achName = \"YZ\"\n");

    // The buffer starts at an odd address, and the entry at the next multiple of 4.
    buffer = AtEnd(EMPTY_OPERATION "?" "\0\0\0\0" STATUS "\0\0\0\0"
                   "\x0E\0\0\0" "\0\0\0\0\0\1\0\0N\0" "\1X");
    // The buffer starts at 0x0501FFC7, so the operation ends at 0x0501FFD3 and the "?" is skipped
    // to reach 0x0501FFD4. The name has no fixed place: it comes after the attribute list, whose
    // cbList of 14 must be added first.
    CHECK(FormatFILEFINDBUFArray32(buffer, 2, FIL_QUERYEASFROMLIST), R"(
  fpGEA2List = 0x00000000
  fpFEA2List = 0x00000000
  oError = 0x00000000
  pFILEFINDBUF3[ 0 ] = 0x0501FFD4
    oNextEntryOffset = 0x00000000
)" STATUS_LINES("    ") R"(    attrFile = 0x00000000
    cbList = 0x0000000E
    pFEA2[ 0 ] = 0x0501FFF4
      oNextEntryOffset = 0x00000000
      fEA = 0x00
      cbName = 0x01
      cbValue = 0x0000
      szName = "N"
    cchName = 0x01
    achName = "X"
)");

    // In the 16-bit form nothing is aligned, and the first entry is at the odd offset FFC5. A
    // cbList of 4 covers no more than itself, so there are no attributes and the name follows at
    // once.
    buffer16 = AtEnd16(EMPTY_OPERATION STATUS "\0\0" "\4\0\0\0" "\1X\0"
                                       STATUS "\0\0" "\4\0\0\0" "\3YYY");
    CHECK(FormatFILEFINDBUFArray16(buffer16, 3, FIL_QUERYEASFROMLIST),
          "  fpGEAList = 0x0000:0000\n  fpFEAList = 0x0000:0000\n  oError = 0x00000000\n"
          "  pFILEFINDBUF[ 0 ] = 0x280F:FFC5\n" STATUS_LINES("    ")
          "    attrFile = 0x0000\n    cbList = 0x00000004\n"
          "    cchName = 0x01\n    achName = \"X\"\n"
          "  pFILEFINDBUF[ 1 ] = 0x280F:FFE2\n" STATUS_LINES("    ")
          "    attrFile = 0x0000\n    cbList = 0x00000004\n"
          "    cchName = 0x03\n    achName = \"YYY\"\n");
}

// clang-format on

void CheckFileSystems() {
    // The serial number takes 4 bytes, the length 1 and the label 11 without its zero. A buffer of
    // 15 is thus one byte short of the label, which is then left out rather than cut.
    constexpr FSINFO Volume{0x1234, {11, "SYSTEM DISK"}};
    CHECK(FormatFSInfo32(Place(Volume), 15, FSIL_VOLSER),
          "  Volume Serial Number = 0x00001234\n  Volume Length = 0x0B\n");
    // 16 bytes are just enough: the label's zero is neither needed nor readable.
    CHECK(FormatFSInfo32(PlaceAtEnd(Volume, 16), 16, FSIL_VOLSER),
          "  Volume Serial Number = 0x00001234\n  Volume Length = 0x0B\n  Volume Label = \"SYSTEM "
          "DISK\"\n");
    CHECK(FormatFSInfo16(Place16(Volume), 17, FSIL_VOLSER),
          "  ulVSN = 0x00001234\n  vol.cch = 0x0B\n  vol.szVolLabel = \"SYSTEM DISK\"\n");

    // The first two bytes are not shown. The empty string in the middle does not end the list, and
    // the length of 10 cuts "three" after its third letter.
    CHECK(FormatFSAttachData16(Place16("\x09\0one\0\0three"), 10, FS_DETACH),
          "  \"one\"\n  \"\"\n  \"thr\"\n");
    // The name has no zero, so cbSpoolObj alone tells where it ends.
    CHECK(FormatFSAttachData32(AtEnd("\7\0\4LPT1"), 7, FS_SPOOLATTACH),
          "  hNmPipe = 0x0007\n  cbSpoolObj = 0x04\n  szSpoolObj = \"LPT1\"\n");

    // The four lengths come first, and each name is followed by a zero that its length does not
    // count. That puts the data at offset 15, and the "?" behind it is the spare byte that the
    // data needs.
    CHECK(FormatFSQBUFFER2_32(AtEnd("\3\0\2\0\3\0\1\0C:\0FAT\0d?"), 17), R"(
  iType = 0x0003
  cbName = 0x0002
  cbFSDName = 0x0003
  cbFSAData = 0x0001
  szName = "C:"
  szFSDName = "FAT"
  rgFSAData:
    0x0501FFFE:  64                                               d
)");
    // The data is shown only with a byte to spare.
    CHECK(FormatFSQBUFFER16(AtEnd16("\3\0\2\0C:\0\3\0FAT\0\1\0d"), 16), R"(
  iType = 0x0003
  cbName = 0x0002
  szName = "C:"
  cbFSDName = 0x0003
  szFSDName = "FAT"
  cbFSAData = 0x0001
)");
}

void CheckCommandLists() {
    // Commands follow each other without gaps, and the size of each comes from its code and its
    // count. The unlock command with one record takes 12 bytes, so the seek is at 000C, and the
    // write at 0018.
    const struct OS2_PACKED {
        FIOUNLOCKCMD unlock{FIO_UNLOCK, 1};
        FIOUNLOCKREC unlocked{1, 2};
        FIOSEEKCMD seek{FIO_SEEK, 1, 0x10002, 3};
        FIOREADWRITE write{FIO_WRITE, {}, 4, 5};
        FIOLOCKCMD lock{FIO_LOCK, 0xFFFF, 6};
        // The buffer is passed one byte short, so the second record is incomplete and is not
        // shown, whatever the count of 0xFFFF says.
        FIOLOCKREC locked[2] = {{1, 7, 8}, {}};
    } list;
    CHECK(FormatFileIOCommandList16(Place16(list), sizeof list - 1), R"(
  FIOUNLOCKCMD = 0x2807:0000
    usCmd = 0x0001
    cUnlockCnt = 0x0001
    FIOUNLOCKREC[ 0 ]:
      cbStart = 0x00000001
      cbLength = 0x00000002
  FIOSEEKCMD = 0x2807:000C
    usCmd = 0x0002
    fsMethod = 0x0001
    cbDistance = 0x00010002
    cbNewPosition = 0x00000003
  FIOREADWRITE = 0x2807:0018
    usCmd = 0x0004
    pbBuffer = 0x0000:0000
    cbBufferLen = 0x0004
    cbActualLen = 0x0005
  FIOLOCKCMD = 0x2807:0022
    usCmd = 0x0000
    cLockCnt = 0xFFFF
    cTimeOut = 0x00000006
    FIOLOCKREC[ 0 ]:
      fShare = 0x0001
      cbStart = 0x00000007
      cbLength = 0x00000008
)");
    // The first command has no records. The size of the unknown command 7 cannot be told, so the
    // list must end there, and the valid command behind it stays hidden.
    CHECK(FormatFileIOCommandList16(Place16("\1\0\0\0"
                                            "\7\0"
                                            "\1\0\0\0"),
                                    10),
          "  FIOUNLOCKCMD = 0x2807:0000\n    usCmd = 0x0001\n    cUnlockCnt = 0x0000\n");

    // The first request failed, so the second was not performed.
    const LISTIOL requests[] = {
        {1, LISTIO_READ, 0x200000003, Place("data"), 4, 2, 5, 6, {7, 8, 9}, {10, 11}}, {}};
    // Two bytes were transferred, so the dump shows "da" and not all four bytes that NumBytes asks
    // for. The offset has a value in both halves to show that all 64 bits are printed.
    CHECK(FormatLISTIOLArray32(PlaceAtEnd(requests), 2, LISTIO_ORDERED, FALSE), R"(
0x0501FF90
  LISTIO[ 0 ]:
    hFile = 0x00000001
    CmdFlag = 0x00000004
    Offset = 0x0000000200000003
    pBuffer = 0x05000000
      0x05000000:  64 61                                            da
    NumBytes = 0x00000004
    Actual = 0x00000002
    RetCode = 0x00000005
    Reserved = 0x00000006
    Reserved2: 0x00000007 0x00000008 0x00000009
    Reserved3: 0x0000000A 0x0000000B
)");
    CHECK(FormatLISTIOArray32(Place(LISTIO{}), 0x40000001, 0, TRUE), "0x05000000\n"); // wraps to 52
}

void CheckPipes() {
    // The last byte, "R", lies within the buffer but beyond cbName, so it is not part of the name.
    CHECK(FormatPIPEINFO16(AtEnd16("\1\0\2\0\3\4\2PQR"), 10, PipeInfoLevel), R"(
  cbOut = 0x0001
  cbIn = 0x0002
  cbMaxInst = 0x03
  cbCurInst = 0x04
  cbName = 0x02
  szName = "PQ"
)");
    // At this level the buffer holds a single number, not the structure of the check above.
    CHECK(FormatPIPEINFO32(Place(ULONG{7}), 4, PipeClientLevel),
          "  Client Identifier = 0x00000007\n");
    // An entry takes 6 bytes, so 11 are one short of two entries, and the second is left out even
    // though its memory can be read.
    CHECK(FormatPIPESEMSTATEArray32(Place(PIPESEMSTATE{1, 2, 3, 4}), 11), R"(
  PIPESEMSTATE[ 0 ]:
    fStatus = 0x01
    fFlag = 0x02
    usKey = 0x0003
    usAvail = 0x0004
)");
}

} // namespace

int main(int, char**) {
    CheckInformation();
    CheckAttributes();
    CheckFindBuffers();
    CheckFileSystems();
    CheckCommandLists();
    CheckPipes();
    // From here on no fields are expected. The three formatters differ in what remains: the
    // request list still shows its address, the other two show nothing.
    InformationLevel = ParameterLevel;
    CHECK(FormatFILEFINDBUFArray32(Place(FILEFINDBUF3{}), 1, FIL_STANDARD), "");
    CHECK(FormatFEA2Array32(Place(FEA2{}), 1), "");
    CHECK(FormatLISTIOArray32(Place(LISTIO{}), 1, 0, TRUE), "0x05000000\n");
    return 0;
}
