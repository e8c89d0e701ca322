// The formatters of the spooler's buffers, in both forms.
#include "runtime/formatters/spooler.h"

#include "os2/spooler_devices.h"
#include "runtime/formatters/print16.h"
#include "tests/programs/formatter_check.h"

// The cases give only the fields that they are about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// With more records than bytes, only the byte count can end a walk.
constexpr USHORT Many = 0xFFFF;

#define QUEUE3(jobs)                                                                               \
    "    pszName = NULL\n    uPriority = 0x0001\n    uStartTime = 0x0002\n"                        \
    "    uUntilTime = 0x0003\n    fsType = 0x0004\n    pszSepFile = NULL\n    pszPrProc = NULL\n"  \
    "    pszParms = NULL\n    pszComment = NULL\n    fsStatus = 0x0005\n    cJobs = 0x" jobs "\n"  \
    "    pszPrinters = NULL\n    pszDriverName = NULL\n    pDriverData = NULL\n"
#define JOB2                                                                                       \
    "    uJobId = 0x0007\n    uPriority = 0x0008\n    pszUserName = NULL\n"                        \
    "    uPosition = 0x0009\n    fsStatus = 0x000A\n    ulSubmitted = 0x0000000B\n"                \
    "    ulSize = 0x0000000C\n    pszComment = NULL\n    pszDocument = NULL\n"

constexpr PRQINFO3<Form32> Queue(USHORT jobs) {
    return {{}, 1, 2, 3, 4, {}, {}, {}, {}, 5, jobs};
}

template <class Form>
constexpr PRJINFO2<Form> Job{7, 8, {}, 9, 10, 11, 12};

void CheckQueues() {
    const struct {
        PRQINFO3<Form32> first = Queue(1);
        PRJINFO2<Form32> job = Job<Form32>;
        PRQINFO3<Form32> second = Queue(Many);
        USHORT cutJob[2]{6, 5};
    } queues;
    CHECK(FormatPRQINFOArray32(PlaceAtEnd(queues), Many, sizeof queues, 4),
          "  PRQINFO3[ 0 ]:\n" QUEUE3("0001") "  PRJINFO2[ 0 ]:\n" JOB2 "  PRQINFO3[ 1 ]:\n" QUEUE3(
              "FFFF") "  PRJINFO2[ 0 ]:\n    uJobId = 0x0006\n    uPriority = 0x0005\n");
    CHECK(FormatPRQINFO16(Place16(queues), 46, 7),
          "  PRQINFO3:\n" QUEUE3("0001") "  PRJINFO4[ 0 ]:\n    uJobId = 0x0007\n");
    CHECK(FormatPRQINFO32(Place(queues), sizeof queues, 3), "  PRQINFO3:\n" QUEUE3("0001"));
    CHECK(FormatPRQINFOArray32(Place(queues), 1, sizeof queues, 6),
          "  PRQINFO6[ 0 ]:\n" QUEUE3(
              "0001") "    pszRemoteComputerName = 0x00080007\n    pszRemoteQueueName = NULL\n");
    CHECK(FormatPRQINFOFields32(PlaceAtEnd(queues, 9), 9, 8),
          "  pszName = NULL\n  fsType = 0x0001\n  fsStatus = 0x0002\n");
    CHECK(FormatPRQINFO32(PlaceAtEnd(queues), sizeof queues + 1, 3), "");

    const PSZ names[]{Place("LPT1Q"), nullptr, nullptr};
    CHECK(FormatPRQINFOArray32(PlaceAtEnd(names, 11), Many, 11, 5),
          "  Queue Name[ 0 ]: 0x05000000 [\"LPT1Q\"]\n  Queue Name[ 1 ]: NULL\n");
    CHECK(FormatPRQPROCINFOArray32(PlaceAtEnd("PMPRINT\0.....x", 14), Many, 14, 0),
          "  PRQPROCINFO[ 0 ]:\n    szQProcName = \"PMPRINT\"\n  PRQPROCINFO[ 1 ]:\n");
}

void CheckJobs() {
    const USHORT ids[]{1, 2, 3};
    CHECK(FormatPRJINFOArray32(PlaceAtEnd(ids, 5), Many, 5, 0),
          "  uJobId[ 0 ] = 0x0001\n  uJobId[ 1 ] = 0x0002\n");
    CHECK(FormatPRJINFO32(Place(ids), 2, 0), "  uJobId = 0x0001\n");
    CHECK(FormatQMJOBINFO32(Place(ids), 7, 0), "  QMJOBINFO:\n    ulJobID = 0x00020001\n");

    PRJINFO3<Form16> job{Job<Form16>};
    job.pszNotifyName = Place16("PC");
    job.pDriverData = Place16(DRIVDATA{4});
    CHECK(FormatPRJINFO16(PlaceAtEnd16(job), sizeof job, 3),
          "  PRJINFO3:\n" JOB2 R"(    pszNotifyName = 0x2807:0x0000 ["PC"]
    pszDataType = NULL
    pszParms = NULL
    pszStatus = NULL
    pszQueue = NULL
    pszQProcName = NULL
    pszQProcParms = NULL
    pszDriverName = NULL
    pDriverData = 0x05000100
      cb = 0x00000004
    pszPrinterName = NULL
)");
}

void CheckLevelsOfThe16BitCalls() {
    const struct OS2_PACKED {
        PRQINFO16 queue{"Q", 1, 2, 3, 4, {}, {}, {}, {}, {}, 5, 3};
        PRJINFO16 jobs[2]{{6, "Ann", 7, "PC", "RAW", {}, 8, 9, {}, 10, 11}, {12, "Bob", 13}};
    } buffer;
    CHECK(FormatPRQINFOArray16(PlaceAtEnd16(buffer, 144), Many, 144, 2), R"(
  PRQINFO[ 0 ]:
    szName = "Q"
    pad_1 = 0x01
    uPriority = 0x0002
    uStartTime = 0x0003
    uUntilTime = 0x0004
    pszSepFile = NULL
    pszPrProc = NULL
    pszDestinations = NULL
    pszParms = NULL
    pszComment = NULL
    fsStatus = 0x0005
    cJobs = 0x0003
  PRJINFO[ 0 ]:
    uJobId = 0x0006
    szUserName = "Ann"
    pad_1 = 0x07
    szNotifyName = "PC"
    szDataType = "RAW"
    pszParms = NULL
    uPosition = 0x0008
    fsStatus = 0x0009
    pszStatus = NULL
    ulSubmitted = 0x0000000A
    ulSize = 0x0000000B
    pszComment = NULL
  PRJINFO[ 1 ]:
    uJobId = 0x000C
    szUserName = "Bob"
    pad_1 = 0x0D
)");
    CHECK(FormatPRQINFOArray32(Place(buffer), 1, sizeof buffer, 2), "");
    CHECK(FormatPRJINFO32(Place(buffer), sizeof buffer, 1), "");
    CHECK(FormatPRDINFO32(Place(buffer), sizeof buffer, 1), "");
}

void CheckNamesThatFillTheirFields() {
    constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    CHECK(FormatPRQINFOArray16(Place16(Letters), Many, 27, 0), R"(
  Queue Name[ 0 ]: 0x2807:0x0000 ["abcdefghijklm"]
  Queue Name[ 1 ]: 0x2807:0x000D ["nopqrstuvwxyz"]
)");
    CHECK(FormatPRQINFO16(Place16(Letters), 40, 0),
          "  Queue Name: 0x2807:0x0000 [\"abcdefghijklm\"]\n");
    CHECK(FormatPRDINFOArray16(Place16(Letters), Many, 17, 0), "  Port Name[ 0 ]: \"abcdefghi\"\n");
    CHECK(FormatPRDINFO16(Place16(Letters), 9, 0), "  Port Name: \"abcdefghi\"\n");
    CHECK(FormatPRDINFO16(Place16(Letters), 29, 1), "  PRDINFO:\n    szName = \"abcdefghi\"\n");
    CHECK(FormatPRPORTINFOArray16(Place16(Letters), 1, 40, 0),
          "  PRPORTINFO[ 0 ]:\n    szPortName = \"abcdefghi\"\n");
    CHECK(FormatPRIDINFO16(Place16(Letters), 20),
          "  uJobId = 0x6261\n  szComputerName = \"cdefghijklmnopqr\"\n");
    CHECK(FormatPathName32(Place(Letters), 3, 0), "  Path Name = \"abc\"\n");
    CHECK(FormatPRDRIVINFOArray16(Place16(Letters), Many, 42, 0), R"(
  PRDRIVINFO[ 0 ]:
    szDrivName = "abcdefghi","jklmnopqrstuvwxyz0123456789ABCDE"
  PRDRIVINFO[ 1 ]:
)");
}

void CheckDevicesAndDrivers() {
    const PRDINFO3<Form32> devices[2]{{Place("Laser"), {}, {}, 1, 2, {}, {}, {}, 3, 4}};
    CHECK(FormatPRDINFOArray32(PlaceAtEnd(devices, 37), Many, 37, 3), R"(
  PRDINFO3[ 0 ]:
    pszPrinterName = 0x05000000 ["Laser"]
    pszUserName = NULL
    pszLogAddr = NULL
    uJobId = 0x0001
    fsStatus = 0x0002
    pszStatus = NULL
    pszComment = NULL
    pszDrivers = NULL
    time = 0x0003
    usTimeOut = 0x0004
  PRDINFO3[ 1 ]:
    pszPrinterName = NULL
)");
    CHECK(FormatPRDINFO32(Place("Laser"), 6, 2), "  Print Device Name: 0x05000000 [\"Laser\"]\n");
    CHECK(FormatPRINTERINFOArray32(Place(PRINTERINFO{1}), 1, 8, 0),
          "  PRINTERINFO[ 0 ]:\n    flType = 0x00000001\n    pszComputerName = NULL\n");

    const PSZ key = Place("Key");
    const struct {
        PRDRIVINFO2 driver;
        DRIVPROPS properties[2];
    } driver{{{}, {}, 1, Many}, {{key, 2, key}, {{}, 3, key}}};
    CHECK(FormatPRDRIVINFOParmNum32(PlaceAtEnd(driver, 35), 35, 2), R"(
  PRDRIVINFO2:
    pszPrinterName = NULL
    pszDriverName = NULL
    usFlags = 0x0001
    cDriverProps = 0xFFFF
    DRIVPROPS[ 0 ]:
      pszKeyName = 0x05000000 ["Key"]
      cbBuf = 0x00000002
      pBuf = 0x05000000
        0x05000000:  4B 65                                            Ke
    DRIVPROPS[ 1 ]:
      pszKeyName = NULL
      cbBuf = 0x00000003
)");
}

void CheckPorts() {
    const PORTSFROMQ ports{Many, {{{}, {}, {}, 1, 2}}};
    CHECK(FormatPortFromQArray32(PlaceAtEnd(ports, 23), 23, 1), R"(
  ulPorts = 0x0000FFFF
  PortFromQ[ 0 ]:
    pszComputer = NULL
    pszPort = NULL
    pszDeviceID = NULL
    flBidiCapabilities = 0x00000001
)");
    CHECK(FormatPortFromQArray32(Place(ports), 3, 1), "");
    CHECK(FormatPRPORTINFOArray32(Place(PRPORTINFO2{}), 2, 16, 1), R"(
  PRPORTINFO1[ 0 ]:
    pszPortName = NULL
    pszPortDriverName = NULL
    pszPortDriverPathName = NULL
  PRPORTINFO1[ 1 ]:
    pszPortName = NULL
)");
    CHECK(FormatPrinterAlertRecord32(PlaceAtEnd(PRINTERALERT{1, 2, 3, 4, 5, 6}, 15), 15), R"(
  ulpszPortName = 0x00000001
  ulCategory = 0x00000002
  ulType = 0x00000003
  interpreterID = 0x04
  bReserved = 0x05
)");
}

void CheckSettings() {
    const auto value = [] { return PlaceAtEnd("ABCD", 4); };
    CHECK(FormatPRJINFOParmNum32(value(), 2, 3, 7), "  Job In Use = 0x4241\n");
    CHECK(FormatPRJINFOParmNum32(value(), 4, 4, 26), "  ulEndPage = 0x44434241\n");
    CHECK(FormatPRJINFOParmNum32(value(), 4, 3, 15), "");
    CHECK(FormatPRJINFOParmNum32(value(), 4, 3, 0x107), "");
    CHECK(FormatPRJINFOParmNum16(ToFar16(value()), 4, 1, 0), "  PRJINFO:\n    uJobId = 0x4241\n");
    CHECK(FormatPRPORTINFOParmNum32(value(), 3, 3), "");
    CHECK(FormatPRDINFOParmNum32(value(), 3, 7), "");
    CHECK(FormatPRDINFOParmNum32(value(), 4, 7), "  pszComment = 0x0501FFFC [\"ABCD\"]\n");
    CHECK(FormatPRQINFOParmNum32(value(), 4, 8, 0), "  PRQINFO8:\n    pszName = 0x44434241\n");
    CHECK(FormatPRQINFOParmNum16(Place16(DRIVDATA{4}), 4, 3, 14),
          "  pDriverData = 0x2807:0000\n    cb = 0x00000004\n");
}

} // namespace

int main(int, char**) {
    CheckQueues();
    CheckJobs();
    CheckLevelsOfThe16BitCalls();
    CheckNamesThatFillTheirFields();
    CheckDevicesAndDrivers();
    CheckPorts();
    CheckSettings();
    InformationLevel = ParameterLevel;
    CHECK(FormatPRQINFO32(Place(Queue(0)), 44, 3), "");
    return 0;
}
