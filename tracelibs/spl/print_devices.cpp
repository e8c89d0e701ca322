// Writing straight to a print device.
#include "tracelibs/common/notation.h"

namespace rows {

API16(70, Prt16Open, In(PSZ, PHFILE, PUSHORT, ULONG, USHORT, USHORT, USHORT, ULONG),
      Out(p2 = PUShort, p3 = PUShort), Named);
API32(370, Prt32Open, In(PSZ, PHFILE, PULONG, ULONG, ULONG, ULONG, ULONG, ULONG),
      Out(p2 = PULong, p3 = PULong), NamedWithForm);
API16(71, Prt16Write, In(HFILE, PVOID + HexDump(p3), USHORT, PUSHORT), Out(p4 = PUShort), Named);
API32(371, Prt32Write, In(HFILE, PVOID + HexDump(p3), ULONG, PULONG), Out(p4 = PULong),
      NamedWithForm);
API16(72, Prt16DevIOCtl, In(PVOID + ProbedHexDump, PVOID + ProbedHexDump, USHORT, USHORT, HFILE),
      Named);
API32(372, Prt32DevIOCtl, In(PVOID + ProbedHexDump, PVOID + ProbedHexDump, ULONG, ULONG, HFILE),
      NamedWithForm);
API16(73, Prt16Close, In(HFILE), Named);
API32(373, Prt32Close, In(HFILE), NamedWithForm);
API16(75, Prt16Abort, In(HFILE), NoReturnLine, Named);
API32(375, Prt32Abort, In(HFILE), NoReturnLine, NamedWithForm);
API16(76, Prt16Query, In(PSZ, PSZ, ULONG, ULONG, PVOID + HexDump(p6), ULONG, PVOID, PULONG(PULong)),
      Out(p7 = Pointer + HexDump(*p8).If(Rc(0, ERROR_MORE_DATA)), p8 = PULong), Since(2, 40),
      NamedWithForm);
API32(603, Prt32Query,
      In(PSZ, PSZ, ULONG, ULONG, PVOID + HexDump(p6), ULONG, PVOID, PULONG(PULong)),
      Out(p7 = Pointer + HexDump(*p8).If(Rc(0, ERROR_MORE_DATA)), p8 = PULong), Since(2, 40),
      Named);
API16(77, Prt16Set, In(PSZ, PSZ, ULONG, ULONG, PVOID + HexDump(p6), ULONG), Since(2, 40),
      NamedWithForm);
API32(604, Prt32Set, In(PSZ, PSZ, ULONG, ULONG, PVOID + HexDump(p6), ULONG), Since(2, 40), Named);
API16(78, Prt16AbortDoc, In(HFILE, PVOID + HexDump(p3), ULONG, ULONG), Since(2, 30), NamedWithForm);
API32(601, Prt32AbortDoc, In(HFILE, PVOID + HexDump(p3), ULONG, ULONG), Since(2, 30), Named);
API16(79, Prt16ResetAbort, In(HFILE(ULong)), Since(2, 30), NamedWithForm);
API32(600, Prt32ResetAbort, In(HFILE), Since(2, 30), Named);
API32(602, Prt32NewPage, In(HFILE, ULONG), Since(2, 40), Named);

} // namespace rows
