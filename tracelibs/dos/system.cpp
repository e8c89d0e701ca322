// System information, errors, the environment and code pages.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

constexpr auto SegmentStart(auto selector) {
    return Combine<std::multiplies<::ULONG>>(selector, TileSize);
}

API32(113, Dos32DumpProcess, MISC, In(ULONG, ULONG, PID), Since(2, 10));
API16(165, Dos16DynamicTrace, MISC, In(USHORT, PBYTE + DynamicTraceData16(p1), PBYTE));
API32(316, Dos32DynamicTrace, MISC, In(ULONG, PBYTE + DynamicTraceData(p1, 1), PBYTE),
      Out(p2 = Pointer + DynamicTraceData(p1, 0).If(Rc(0)),
          p3 = Pointer + DynamicTraceResult(p1, p2).If(Rc(0))));
API16(139, Dos16ErrClass, MISC, In(USHORT, PUSHORT, PUSHORT, PUSHORT),
      Out(p2 = PUShort, p3 = PUShort, p4 = PUShort));
API32(211, Dos32ErrClass, MISC, In(ULONG, PULONG, PULONG, PULONG),
      Out(p2 = PULong, p3 = PULong, p4 = PULong));
API16(120, Dos16Error, MISC, In(USHORT));
API32(212, Dos32Error, MISC, In(ULONG));
API16(91, Dos16GetEnv, MISC, In(PSEL, PUSHORT), Out(p1 = PUShort, p2 = PUShort));
API16(49, Dos16GetMachineMode, MISC, In(PBYTE), Out(p1 = PChar));
API16(92, Dos16GetVersion, MISC, In(PUSHORT), Out(p1 = PUShort));
API16(166, Dos16QSysInfo, MISC, In(USHORT, PVOID, USHORT),
      Out(p2 = PUShort.If(p1 == 0).Else(Pointer)));
API16(999, Dos16QueryExtLIBPATH, MISC, In(PSZ(Pointer), ULONG),
      Out(p1 = Psz.If(Rc(0)).Else(Pointer)), Since(2, 30));
API32(874, Dos32QueryExtLIBPATH, MISC, In(PSZ(Pointer), ULONG),
      Out(p1 = Psz.If(Rc(0)).Else(Pointer)), Since(2, 30));
API32(112, Dos32QueryRASInfo, MISC, In(ULONG, PPVOID), Out(p2 = PULong));
API32(348, Dos32QuerySysInfo, MISC, In(ULONG, ULONG, PVOID, ULONG),
      Out(p3 = Pointer + ULongArray(p2 - p1 + 1).If(Rc(0)) +
               ULongArray(p4 / 4).If(Rc(ERROR_BUFFER_OVERFLOW))));
API16(152, Dos16ScanEnv, MISC, In(PSZ, PSZ_FAR_PTR), Out(p2 = PPsz.If(Rc(0)).Else(PULong)));
API32(227, Dos32ScanEnv, MISC, In(PSZ, PSZ_PTR), Out(p2 = PPsz.If(Rc(0)).Else(PULong)));
API16(151, Dos16SearchPath, MISC, In(USHORT, PSZ, PSZ, PBYTE, USHORT),
      Out(p4 = Pointer + HexDump(p5).If(Rc(0))));
API32(228, Dos32SearchPath, MISC, In(ULONG, PSZ, PSZ, PBYTE, ULONG),
      Out(p4 = Pointer + HexDump(p5).If(Rc(0))));
API16(998, Dos16SetExtLIBPATH, MISC, In(PSZ, ULONG), Since(2, 30));
API32(873, Dos32SetExtLIBPATH, MISC, In(PSZ, ULONG), Since(2, 30));
API16(89, Dos16SetVec, MISC, In(USHORT, PFN, PFN_FAR_PTR), Out(p3 = PPfn));
API32(114, Dos32SuppressPopUps, MISC, In(ULONG, ULONG), Since(2, 10));
API16(90, Dos16SysTrace, MISC, In(USHORT, USHORT, USHORT, PCHAR + HexDump(p2)));
API32(460, Dos32VerifyPidTid, MISC, In(PID, TID), Since(2, 30));

API16(130, Dos16GetCp, NLS, In(USHORT, PUSHORT, PUSHORT),
      Out(p2 = Pointer + UShortArray(*p3 / 2).If(Rc(0, ERROR_CPLIST_TOO_SMALL)), p3 = PUShort));
API32(291, Dos32QueryCp, NLS, In(ULONG, PULONG, PULONG),
      Out(p2 = Pointer + ULongArray(*p3 / 4).If(Rc(0, ERROR_CPLIST_TOO_SMALL)), p3 = PULong));
API16(153, Dos16SetCp, NLS, In(USHORT, USHORT));
API32(288, Dos32SetCp, NLS, In(ULONG));
API16(164, Dos16SetProcCp, NLS, In(USHORT, USHORT));
API32(289, Dos32SetProcessCp, NLS, In(ULONG));

API16(8, Dos16GetInfoSeg, INFO, In(PSEL, PSEL),
      Out(p1 = PUShort + GINFOSEG.Of(SegmentStart(*p1)).If(Rc(0)),
          p2 = PUShort + LINFOSEG.Of(SegmentStart(*p2)).If(Rc(0))));

} // namespace rows
