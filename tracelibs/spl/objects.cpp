// Queues, jobs, devices, ports and drivers.
#include "os2/spooler_devices.h"
#include "tracelibs/common/notation.h"

namespace rows {

constexpr Expression AsksForAlert{[](const Call& call) -> Value {
    constexpr int AlertFlag = 0x01;
    const auto command = call.Read<XLATECOMMAND>(5);
    return command && (command->ulFlags & AlertFlag);
}};

API32(380, Spl32ControlDevice, In(PSZ, PSZ, ULONG), Named);
API32(381, Spl32QueryDevice, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + PRDINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong), Named);
API32(382, Spl32EnumDevice, In(PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p3 = Pointer + PRDINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong,
          p6 = PULong, p7 = PULong),
      Named);
API32(384, Spl32ReleaseJob, In(PSZ, PSZ, ULONG), Named);
API32(385, Spl32HoldJob, In(PSZ, PSZ, ULONG), Named);
API32(386, Spl32DeleteJob, In(PSZ, PSZ, ULONG), Named);
API32(390, Spl32QueryJob, In(PSZ, PSZ, ULONG, ULONG, PVOID, ULONG, PULONG),
      Out(p5 = Pointer + PRJINFO(p6, p4).If(Rc(0, ERROR_MORE_DATA)), p7 = PULong), Named);
API32(391, Spl32SetJob,
      In(PSZ, PSZ, ULONG, ULONG, PVOID + PRJINFOParmNum(p6, p4, p7).If(IsOneOf(p4, 3, 4)), ULONG,
         ULONG),
      Named);
API32(392, Spl32EnumJob, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p4 = Pointer + PRJINFOArray(*p6, p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong,
          p7 = PULong, p8 = PULong),
      Named);
API32(393, Spl32CreateQueue, In(PSZ, ULONG, PVOID + PRQINFOFields(p4, p2), ULONG), Named);
API32(394, Spl32HoldQueue, In(PSZ, PSZ), Named);
API32(395, Spl32ReleaseQueue, In(PSZ, PSZ), Named);
API32(396, Spl32DeleteQueue, In(PSZ, PSZ), Named);
API32(397, Spl32QueryQueue, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + PRQINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong), Named);
API32(398, Spl32SetQueue,
      In(PSZ, PSZ, ULONG, PVOID + PRQINFOParmNum(p5, p3, p6).If(IsOneOf(p3, 3, 6, 8)), ULONG,
         ULONG),
      Named);
API32(399, Spl32EnumQueue, In(PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p3 = Pointer + PRQINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong,
          p6 = PULong, p7 = PULong),
      Named);
API32(401, Spl32CreateDevice, In(PSZ, ULONG, PVOID + PRDINFOFields(p4, p2), ULONG), Named);
API32(402, Spl32SetDevice,
      In(PSZ, PSZ, ULONG, PVOID + PRDINFOParmNum(p5, p6).If(p3 == 3), ULONG, ULONG), Named);
API32(403, Spl32DeleteDevice, In(PSZ, PSZ), Named);
API32(404, Spl32PurgeQueue, In(PSZ, PSZ), Named);
API32(406, Spl32EnumDriver, In(PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p3 = Pointer + PRDRIVINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong,
          p6 = PULong, p7 = PULong),
      Named);
API32(407, Spl32EnumQueueProcessor, In(PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p3 = Pointer + PRQPROCINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong,
          p6 = PULong, p7 = PULong),
      Named);
API32(408, Spl32EnumPort, In(PSZ, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p3 = Pointer + PRPORTINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong,
          p6 = PULong, p7 = PULong),
      Named);
API32(410, Spl32QueryPort, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + PRPORTINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong), Since(2, 40),
      Named);
API32(411, Spl32SetPort,
      In(PSZ, PSZ, ULONG, PVOID + PRPORTINFOParmNum(p5, p6).If(p3 == 2), ULONG, ULONG),
      Since(2, 40), Named);
API32(412, Spl32QueryPath, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + PathName(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong), Since(2, 40),
      Named);
API32(413, Spl32CreatePort, In(PSZ, PSZ, PSZ, ULONG, PVOID + HexDump(p6), ULONG), Since(2, 40),
      Named);
API32(414, Spl32DeletePort, In(PSZ, PSZ), Since(2, 40), Named);
API32(441, Spl32EnumPrinter, In(PSZ, ULONG, ULONG, PVOID, ULONG, PULONG, PULONG, PULONG, PVOID),
      Out(p4 = Pointer + PRINTERINFOArray(*p6, p5, p2).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong,
          p7 = PULong, p8 = PULong),
      Named);
API32(442, Spl32CopyJob, In(PSZ, PSZ, ULONG, PSZ, PSZ, PULONG), Out(p6 = PULong), Named);
API32(446, Spl32QueryDriver, In(PSZ, PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p5 = Pointer + PRDRIVINFO(p6, p4).If(Rc(0, ERROR_MORE_DATA)), p7 = PULong), Named);
API32(447, Spl32SetDriver,
      In(PSZ, PSZ, PSZ, ULONG, PVOID + PRDRIVINFOParmNum(p6, p7).If(p4 == 2), ULONG, ULONG), Named);
API32(605, Spl32ProtSendCmd,
      In(PSZ, ULONG, ULONG, PFN, PFN, PVOID + HexDump(p7), ULONG, PVOID, PULONG(PULong)),
      Returns(ULONG, Zero),
      Out(p8 = Pointer + HexDump(*p9).If(Rc(0, ERROR_MORE_DATA)), p9 = PULong), Since(2, 40),
      Named);
API32(606, Spl32ProtXlateCmd,
      In(PSZ, PFN, PVOID + HexDump(p4), ULONG, PVOID + XlateCmdRecord, PVOID, PULONG(PULong)),
      Returns(ULONG, Zero),
      Out(p5 = Pointer + XlateCmdRecord.If(Rc(0)),
          p6 = Pointer + PrinterAlertRecord(*p7).If(Rc(0, ERROR_MORE_DATA) && AsksForAlert),
          p7 = PULong),
      Since(2, 40), Named);
API32(610, Spl32Disable, In(PSZ, PVOID), Since(2, 40), Named);
API32(611, Spl32Enable, In(PSZ, PSZ, PVOID), Since(2, 40), Named);
API32(612, Spl32Register, In(PSZ, PSZ, HWND, ULONG, ULONG, PULONG(PULong)), Out(p6 = PULong),
      Since(2, 40), Named);
API32(613, Spl32UnRegister, In(PSZ, PSZ, ULONG, ULONG, ULONG), Since(2, 40), Named);
API32(614, Spl32RegisterControlPanel, In(PSZ, PSZ, ULONG, PSZ, ULONG), Since(2, 40), Named);
API32(615, Spl32QueryControlPanel, In(PSZ, PSZ, PSZ, PSZ, ULONG, PULONG), Out(p6 = PULong),
      Since(2, 40), Named);
API32(616, Spl32DisplayControlPanel, In(PSZ, PSZ, PSZ, PSZ, HAB, ULONG), Since(2, 40), Named);
API32(617, Spl32GetPortFromQ, In(PSZ, PSZ, ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + PortFromQArray(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong),
      Since(2, 40), Named);
API32(618, Spl32GetControlPanelList, In(PSZ, PSZ, PSZ, ULONG, PSZ(Pointer), ULONG, PULONG),
      Out(p5 = Psz.If(Rc(0)).Else(Pointer), p7 = PULong), Since(2, 40), Named);

} // namespace rows
