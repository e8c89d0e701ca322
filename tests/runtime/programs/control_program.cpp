// The formatters of processes, sessions, semaphores, exceptions and profiling, with a buffer length
// of 32.
#include "runtime/formatters/control_program.h"
#include "os2/debugging.h"
#include "os2/dynamic_trace.h"
#include "os2/exceptions.h"
#include "os2/nls.h"
#include "os2/pm.h"
#include "os2/process.h"
#include "os2/semaphores.h"
#include "os2/sessions.h"
#include "runtime/formatters/diagnostics.h"
#include "tests/programs/formatter_check.h"

namespace {

// Addresses are handed out in call order, 0x100 apart, and start over after a CHECK. In the
// initializer of whole, "T" therefore lands at 0x2807:0000 and "DLL" behind it at 0x2807:0100, so
// swapping such calls changes the expected text.
template <size_t Size>
Far16<const char> PlaceText16(const char (&text)[Size]) {
    return ToFar16<const char>(Place(text));
}

// A field appears when it lies wholly within the length that the structure states, or that the
// caller passes for COUNTRYINFO16. If that many bytes cannot be read, the address stands alone.
void CheckSizeFields() {
    STARTDATA start{};
    start.Length = 27; // one byte short of Environment
    start.FgBg = 1;
    start.PgmName = Place("A.EXE");
    CHECK(FormatSTARTDATA32(PlaceAtEnd(start, 27)), R"(
0x0501FFE5
  Length = 0x001B
  Related = 0x0000
  FgBg = 0x0001
  TraceOpt = 0x0000
  PgmTitle = NULL
  PgmName = 0x05000000 ["A.EXE"]
  PgmInputs = NULL
  TermQ = NULL
)");
    // The Length field still says 27 but only 26 bytes can be read, so not even the fields that
    // are intact appear.
    CHECK(FormatSTARTDATA32(PlaceAtEnd(start, 26)), "0x0501FFE6\n");

    // 60 is the full size, so the last field, ObjectBuffLen, is shown as well. Its value of 3
    // bounds the dump of ObjectBuffer, which leaves out the zero behind "DLL".
    const STARTDATA16 whole{60, 1,  2,  3,  PlaceText16("T"), {}, {}, {}, {}, 4, 5, {}, 6, 7, 8,
                            9,  10, 11, 12, Place16("DLL"),   3};
    CHECK(FormatSTARTDATA16(PlaceAtEnd16(whole)), R"(
0x280F:FFC4
  Length = 0x003C
  Related = 0x0001
  FgBg = 0x0002
  TraceOpt = 0x0003
  PgmTitle = 0x2807:0x0000 ["T"]
  PgmName = NULL
  PgmInputs = NULL
  TermQ = NULL
  Environment = NULL
  InheritOpt = 0x0004
  SessionType = 0x0005
  IconFile = NULL
  PgmHandle = 0x00000006
  PgmControl = 0x0007
  InitXPos = 0x0008
  InitYPos = 0x0009
  InitXSize = 0x000A
  InitYSize = 0x000B
  Reserved = 0x000C
  ObjectBuffer = 0x2807:0100
    0x2807:0100:  44 4C 4C                                         DLL
  ObjectBuffLen = 0x00000003
)");
    // A cbSize of 8 covers cbSize and pTid, and these 8 bytes are all that can be read. The
    // formatter must not touch the later fields of the full structure.
    CHECK(FormatTHREADCREATE32(PlaceAtEnd(THREADCREATE{8, Place(TID{7}), {}, 0, 0, {}, 0}, 8)),
          "0x0501FFF8\n  cbSize = 0x00000008\n  pTid = 0x05000000 [0x00000007]\n");
    // A length of 0 does not even cover the length field, which is shown all the same.
    CHECK(FormatSTATUSDATA16(Place16(STATUSDATA{0, 1, 2})), "0x2807:0000\n  Length = 0x0000\n");

    // The currency fills its field, and the length ends within the next but one.
    COUNTRYINFO16 country{49, 850, 1, {'E', 'U', 'R', 'O', 'S'}, ".", ",", "", "", 0, 0, 0,
                          {}, "",  {}};
    // The first three fields take 6 bytes, the currency 5 and the thousands separator 2, which
    // makes 13. Byte 14 is half of the next field, so that one is left out. "EUROS" has no zero of
    // its own: reading past its field would add the separator to it.
    CHECK(FormatCOUNTRYINFO16(PlaceAtEnd16(country, 14), 14), R"(
  country = 0x0031
  codepage = 0x0352
  fsDateFmt = 0x0001
  szCurrency = "EUROS"
  szThousandsSeparator = "."
)");
}

// These structures hold pointers that are followed and shown indented below their field. The inner
// objects are placed first and so get the lower addresses.
void CheckPointersInside() {
    // Unreadable is the address just past the end of memory, 0x05020000. As tib_pstacklimit it is
    // merely printed, while tib_ptib2 is followed to the 16 bytes that end there.
    CHECK(FormatTIB32(
              Place(TIB{nullptr, nullptr, Unreadable, PlaceAtEnd(TIB2{1, 2, 3, 4, 5}), 6, 7})),
          R"(
  tib_pexchain = 0x00000000
  tib_pstack = 0x00000000
  tib_pstacklimit = 0x05020000
  tib_ptib2 = 0x0501FFF0
    tib2_ultid = 0x00000001
    tib2_ulpri = 0x00000002
    tib2_version = 0x00000003
    tib2_usMCCount = 0x0004
    tib2_fMCForceFlag = 0x0005
  tib_version = 0x00000006
  tib_ordinal = 0x00000007
)");
    // The command is a run of strings that an empty one ends. The written zero closes "-x", and
    // the literal's own zero is the empty string.
    CHECK(FormatPIB32(Place(PIB{1, 2, 3, Place("A\0-x\0"), nullptr, 4, 5})), R"(
  pib_ulpid = 0x00000001
  pib_ulppid = 0x00000002
  pib_hmte = 0x00000003
  pib_pchcmd = 0x05000000
    "A"
    "-x"
  pib_pchenv = NULL
  pib_flstatus = 0x00000004
  pib_ultype = 0x00000005
)");
    // The structure is passed by its flat address, yet the expected heading has the 16-bit form.
    CHECK(FormatREGISTERDATA16(Place(REGISTERDATA{8, 1, PlaceText16("DD$")})), R"(
0x2807:0100
  Length = 0x0008
  NotifType = 0x0001
  DDName = 0x2807:0x0000 ["DD$"]
)");
    // cbDumpData decides the length of the dump, not the single byte placed here: the 00 after 50
    // is the readable memory behind it.
    CHECK(FormatPDR32(Place(PDR{1, 2, 3, 2, Place(UCHAR{'P'})}), FALSE), R"(
  bFunc = 0x01
  iThread = 0x0002
  laddrModule = 0x00000003
  cbDumpData = 0x00000002
  abDumpData = 0x05000000
    0x05000000:  50 00                                            P.
)");
    // cRange promises 0xFFFF ranges, but the first one takes the last 12 bytes of memory, so the
    // list stops there. The null aRandomCount is not followed although cRandomCount is 7.
    CHECK(FormatPIR32(Place(PIR{PlaceAtEnd(PROF_RANGE{1, 2, 3}), 0xFFFF, 4, 5, 6, nullptr, 7})), R"(
  aRange = 0x0501FFF4
    PROF_RANGE[ 0 ]:
      laddrRange = 0x00000001
      cbRange = 0x00000002
      fFullCollection = 0x00000003
  cRange = 0xFFFF
  fsOptions = 0x0004
  cbRecordBuffer = 0x00000005
  sSamplePeriod = 0x0006
  aRandomCount = NULL
  cRandomCount = 0x07
)");
}

// Here the data states how many items it holds. The formatters must respect that count, and must
// also stop early when the bytes run out.
void CheckCountsInside() {
    // The second semaphore is filled in to show that cmxs, not the contents, ends the list.
    CHECK(FormatMUXSEMLIST16(PlaceAtEnd16(MUXSEMLIST{1, {{0, 5}, {0, 6}}})),
          "  cmxs = 0x0001\n  amxs[ 0 ]:\n    zero = 0x0000\n    hsem = 0x00000005\n");

    constexpr USHORT CodePages[] = {2, 437, 850, 9, 1};
    CHECK(FormatMessageCP32(PlaceAtEnd(CodePages), 10), R"(
  0x0501FFF6:  02 00 B5 01 52 03 09 00 01 00                    ....R.....
  Code Page Count: 0x0002
  Code Page 1: 0x01B5
  Code Page 2: 0x0352
  Language Family: 0x0009
  Sublanguage: 0x0001
)");
    // Five bytes hold the count, the first code page and half of the second. The dump shows all
    // five, but the half value is left out, and so is what would follow it.
    CHECK(FormatMessageCP32(Place(CodePages), 5), R"(
  0x05000000:  02 00 B5 01 52                                   ....R
  Code Page Count: 0x0002
  Code Page 1: 0x01B5
)");

    // One message is out of reach, and the offsets run into the end of memory.
    const struct OS2_PACKED {
        // The offsets count from the start of this structure: the fixed part takes 12 bytes, the
        // message is at 12, the data at 14 and the table of message offsets at 16. With 20 bytes
        // in all it starts at 0x280F:FFEC, which puts the message at FFF8.
        ERRINFO16 info{12, 0x81001, 0xFFFF, 16, 14};
        char message[2] = "E";
        UCHAR data[2] = {1, 2};
        USHORT offsets[2] = {0x1000, 12};
    } error;
    CHECK(FormatERRINFO16(PlaceAtEnd16(error)), R"(
  cbFixedErrInfo = 0x000C
  idError = 0x00081001
  cDetailLevel = 0xFFFF
  offaoffszMsg = 0x0010
    0x000C: 0x280F:0xFFF8 ["E"]
  offBinaryData = 0x000E
    0x280F:FFFA:  01 02                                            ..
)");
}

void CheckExceptions() {
    CONTEXTRECORD context{};
    context.ContextFlags = 0xF; // the caller's flags choose, not these
    context.ctx_SegGs = 1;
    context.ctx_SegDs = 2;
    context.ctx_RegEbp = 3;
    context.ctx_SegSs = 4;
    // The values 1 to 4 mark the first and last field of the two groups asked for, so a group that
    // is cut short or shifted shows up.
    CHECK(FormatCONTEXTRECORD32(PlaceAtEnd(context), CONTEXT_SEGMENTS | CONTEXT_CONTROL), R"(
0x0501FF50
  ContextFlags = 0x0000000F
  ctx_SegGs = 0x00000001
  ctx_SegFs = 0x00000000
  ctx_SegEs = 0x00000000
  ctx_SegDs = 0x00000002
  ctx_RegEbp = 0x00000003
  ctx_RegEip = 0x00000000
  ctx_SegCs = 0x00000000
  ctx_EFlags = 0x00000000
  ctx_RegEsp = 0x00000000
  ctx_SegSs = 0x00000004
)");
    const struct OS2_PACKED {
        // ExceptionInfo is declared with four elements, and the fifth lies right behind the
        // record. The formatter goes by cParameters beyond the declared array, and ends at the
        // fifth because memory ends there, not at nine.
        EXCEPTIONREPORTRECORD report{XCPT_SIGNAL, 0, nullptr, nullptr, 9, {1, 2, 3, 4}};
        ULONG fifth = 5;
    } raised;
    CHECK(FormatEXCEPTIONREPORTRECORD32(PlaceAtEnd(raised)), R"(
0x0501FFD8
  ExceptionNum = 0xC0010003
  fHandlerFlags = 0x00000000
  NestedExceptionReportRecord = 0x00000000
  ExceptionAddress = NULL
  cParameters = 0x00000009
  ExceptionInfo[ 0 ] = 0x00000001
  ExceptionInfo[ 1 ] = 0x00000002
  ExceptionInfo[ 2 ] = 0x00000003
  ExceptionInfo[ 3 ] = 0x00000004
  ExceptionInfo[ 4 ] = 0x00000005
)");
}

// A header with one entry behind it, whatever its size says, and a result count.
PCVOID PlaceGroup(ULONG size, ULONG resultSize) {
    // The header takes 20 bytes and the entry 16, so a size of 36 describes the group exactly. The
    // result count is placed before the group, which is why dtgh_pcbResult is 0x05000000.
    const struct OS2_PACKED {
        TraceGroupHeader header;
        TraceGroupEntry entry;
    } group{{1, size, 2, 3, Place(resultSize)}, {4, 5, 6, 7, 8}};
    return Place(group);
}

void CheckDynamicTrace() {
    CHECK(FormatDynamicTraceData32(PlaceGroup(36, 0), DynamicTraceGroup, TRUE), R"(
  dtgh_ulLevel = 0x00000001
  dtgh_cbDTGH = 0x00000024
  dtgh_ulCmd = 0x00000002
  dtgh_cbResult = 0x00000003
  dtgh_pcbResult = 0x05000000
  dtgp_s[ 0 ]:
    dtgp_hMTE = 0x00000004
    dtgp_usID = 0x0005
    dtgp_resv = 0x0006
    dtgp_ulStartIdx = 0x00000007
    dtgp_clVar = 0x00000008
)");
    // 4 - 20 would wrap round to a whole number of entries.
    CHECK(FormatDynamicTraceData32(PlaceGroup(4, 0), DynamicTraceGroup, TRUE), R"(
  dtgh_ulLevel = 0x00000001
  dtgh_cbDTGH = 0x00000004
  dtgh_ulCmd = 0x00000002
  dtgh_cbResult = 0x00000003
  dtgh_pcbResult = 0x05000000
)");
    // 28 leaves 8 bytes behind the header, half an entry, and such a size shows nothing at all.
    CHECK(FormatDynamicTraceData32(PlaceGroup(28, 0), DynamicTraceGroup, TRUE), "");
    CHECK(FormatDynamicTraceData32(PlaceGroup(36, 0), DynamicTraceApply, FALSE), "");
    // A query reads the same bytes under other names: the size 36 appears as dtqi_hMTE, and the
    // command 2 splits into dtqi_usID 2 and dtqi_resv 0.
    CHECK(FormatDynamicTraceData32(PlaceGroup(36, 9), DynamicTraceQuery, FALSE), R"(
  dtqi_ulLevel = 0x00000001
  dtqi_hMTE = 0x00000024
  dtqi_usID = 0x0002
  dtqi_resv = 0x0000
  dtqi_cbResult = 0x00000003
  dtqi_pcbResult = 0x05000000 [0x00000009]
)");

    // The result count ends within the first entry, and readable zeros follow.
    constexpr ULONG Result[] = {1, 0x30002, 7, 2, 0xA, 0xB};
    PCVOID data = PlaceGroup(20, 20);
    // The entry takes 16 bytes and its two variables 8, so it ends at 24, past the count of 20. It
    // is still shown whole, but no second entry is begun. The variables are numbered from
    // dtgp_ulStartIdx, here 7.
    CHECK(FormatDynamicTraceResult32(Place(Result), DynamicTraceGroup, data), R"(
  dtgp_s[ 0 ]:
    dtgp_hMTE = 0x00000001
    dtgp_usID = 0x0002
    dtgp_resv = 0x0003
    dtgp_ulStartIdx = 0x00000007
    dtgp_clVar = 0x00000002
  Variable[ 7 ] = 0x0000000A
  Variable[ 8 ] = 0x0000000B
)");
    // The group has to be placed again, since the CHECK before has given its memory free for
    // reuse.
    data = PlaceGroup(20, 16);
    CHECK(FormatDynamicTraceResult32(Place(TraceQueryEntry{1, 2, 3, 4, 0x3FFFFFFF}),
                                     DynamicTraceQuery, data),
          "");

    // The commands of the second record lie beyond the end of memory.
    const struct OS2_PACKED {
        // Packing matters: the header takes 12 bytes, a record 10 and the command 1, so the second
        // record starts at the odd offset 23 and ends exactly where memory does.
        TraceHeader16 header{1, 2, 3, 2, 4, 5};
        TraceRecord16 first{6, 7, 8, 0, 9, 1, 0};
        char command = 'C';
        TraceRecord16 second{0, 0, 0, 0, 0, 1, 0};
    } area;
    CHECK(FormatDynamicTraceData16(PlaceAtEnd16(area), DynamicTraceApply), R"(
  rps_level = 0x0001
  rps_length = 0x0002
  rps_handle = 0x0003
  rps_recordcnt = 0x0002
  rps_majorevent = 0x0004
  rps_bufflen = 0x0005
  rpr_s[ 0 ]:
    rpr_offset = 0x0006
    rpr_segment = 0x0007
    rpr_instr = 0x08
    rpr_minorevent = 0x0009
    rpr_cmdlen = 0x01
      0x280F:FFF5:  43                                               C
)");
}

} // namespace

int main(int, char**) {
    CheckSizeFields();
    CheckPointersInside();
    CheckCountsInside();
    CheckExceptions();
    CheckDynamicTrace();
    // The level is not set back, so checks that expect fields must come before this line. The two
    // below would show fields at the earlier level: their data is complete and readable.
    InformationLevel = ParameterLevel;
    CHECK(FormatCONTEXTRECORD32(Place(CONTEXTRECORD{}), CONTEXT_CONTROL), "0x05000000\n");
    CHECK(FormatDynamicTraceResult32(PlaceAtEnd(TraceGroupEntry{}), DynamicTraceGroup,
                                     PlaceGroup(20, 16)),
          "");
    return 0;
}
