// Devices, real and virtual.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API16(157, Dos16Callback, DEV, In(PFN), NoReturnLine);
API16(51, Dos16CLIAccess, DEV, In());
API16(52, Dos16DevConfig, DEV, In(PVOID, USHORT, USHORT), Out(p1 = PChar));
API32(231, Dos32DevConfig, DEV, In(PVOID, ULONG), Out(p1 = PChar));
API16(53, Dos16DevIOCtl, DEV,
      In(PVOID + ProbedHexDump, PVOID + ProbedHexDump, USHORT, USHORT, HFILE),
      Out(p1 = Pointer + ProbedHexDump.If(Rc(0)), p2 = Pointer + ProbedHexDump.If(Rc(0))));
API32(284, Dos32DevIOCtl, DEV,
      In(HFILE, ULONG, ULONG, PVOID + HexDump(*p6), ULONG, PULONG(PULong), PVOID + HexDump(*p9),
         ULONG, PULONG(PULong)),
      Out(p4 = Pointer + HexDump(*p6).If(Rc(0)), p6 = PULong, p7 = Pointer + HexDump(*p9).If(Rc(0)),
          p9 = PULong));
API16(99, Dos16DevIOCtl2, DEV,
      In(PVOID + HexDump(p2), USHORT, PVOID + HexDump(p4), USHORT, USHORT, USHORT, HFILE),
      Out(p1 = Pointer + HexDump(p2).If(Rc(0)), p3 = Pointer + HexDump(p4).If(Rc(0))));
API16(129, Dos16PhysicalDisk, DEV, In(USHORT, PVOID, USHORT, PVOID + HexDump(p5), USHORT),
      Out(p2 = Pointer + HexDump(p3).If(Rc(0))));
API32(287, Dos32PhysicalDisk, DEV, In(ULONG, PVOID, ULONG, PVOID + HexDump(p5), ULONG),
      Out(p2 = Pointer + HexDump(p3).If(Rc(0))));
API16(69, Dos16PortAccess, DEV, In(USHORT, USHORT, USHORT, USHORT));
API16(160, Dos16R2StackRealloc, DEV, In(USHORT));
API16(88, Dos16SystemService, DEV, In(USHORT, PVOID + ProbedHexDump, PVOID + ProbedHexDump),
      Out(p2 = Pointer + ProbedHexDump.If(Rc(0)), p3 = Pointer + ProbedHexDump.If(Rc(0))));
API32(995, Dos32SystemService, DEV, In(ULONG, PVOID + ProbedHexDump, PVOID + ProbedHexDump),
      Out(p2 = Pointer + ProbedHexDump.If(Rc(0)), p3 = Pointer + ProbedHexDump.If(Rc(0))),
      Since(2, 45));

API16(268, Dos16CloseVDD, MVDM, In(HVDD));
API32(310, Dos32CloseVDD, MVDM, In(HVDD));
API16(266, Dos16OpenVDD, MVDM, In(PSZ, PHVDD), Out(p2 = PULong));
API32(308, Dos32OpenVDD, MVDM, In(PSZ, PHVDD), Out(p2 = PULong));
API16(375, Dos16QueryDOSProperty, MVDM, In(SGID, PSZ, USHORT, PSZ(Pointer)),
      Out(p4 = Pointer + HexDump(p3).If(Rc(0))));
API32(373, Dos32QueryDOSProperty, MVDM, In(SGID, PSZ, ULONG, PSZ(Pointer)),
      Out(p4 = Pointer + HexDump(p3).If(Rc(0))));
API16(267, Dos16RequestVDD, MVDM, In(HVDD, SGID, USHORT, ULONG, PVOID + HexDump(p4), ULONG, PVOID),
      Out(p7 = Pointer + HexDump(p6).If(Rc(0))));
API32(309, Dos32RequestVDD, MVDM, In(HVDD, SGID, ULONG, ULONG, PVOID + HexDump(p4), ULONG, PVOID),
      Out(p7 = Pointer + HexDump(p6).If(Rc(0))));
API16(376, Dos16SetDOSProperty, MVDM, In(SGID, PSZ, USHORT, PSZ(Pointer + HexDump(p3))));
API32(374, Dos32SetDOSProperty, MVDM, In(SGID, PSZ, ULONG, PSZ(Pointer + HexDump(p3))));

} // namespace rows
