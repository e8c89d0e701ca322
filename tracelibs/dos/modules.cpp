// Modules and their resources.
#include "tracelibs/common/notation.h"
#include "tracelibs/dos/interception.h"

namespace rows {
using enum DosGroup;

API16(46, Dos16FreeModule, MOD, In(HMODULE));
API32(322, Dos32FreeModule, MOD, In(HMODULE));
API16(47, Dos16GetModHandle, MOD, In(PSZ, PHMODULE), Out(p2 = PUShort));
API16(48, Dos16GetModName, MOD, In(HMODULE, USHORT, PCHAR),
      Out(p3 = Pointer + HexDump(p2).If(Rc(0))));
API16(45, Dos16GetProcAddr, MOD, In(HMODULE, PSZ, PFN_FAR_PTR), Out(p3 = PPfn),
      EndingExitRecord(Intercept16), AfterUntracedCall(InterceptInOwnRecord<Intercept16>));
API16(44, Dos16LoadModule, MOD, In(PSZ(Pointer), USHORT, PSZ, PHMODULE),
      Out(p1 = Pointer + HexDump(p2).If(rc != 0), p4 = PUShort));
API32(318, Dos32LoadModule, MOD, In(PSZ(Pointer), ULONG, PSZ, PHMODULE),
      Out(p1 = Pointer + HexDump(p2).If(rc != 0), p4 = PULong));
API32(371, Dos32QueryABIOSSupport, MOD, In(ULONG), Since(2, 10));
API16(359, Dos16QueryModFromCS, MOD, In(SEL, PQMRESULT), Out(p2 = QMRESULT), Since(2, 10));
API32(360, Dos32QueryModFromEIP, MOD, In(PHMODULE, PULONG, ULONG, PCHAR, PULONG, ULONG),
      Out(p1 = PULong, p2 = PULong, p4 = Pointer + HexDump(p3).If(Rc(0)), p5 = PULong),
      Since(2, 10));
API32(319, Dos32QueryModuleHandle, MOD, In(PSZ, PHMODULE), Out(p2 = PULong));
API32(320, Dos32QueryModuleName, MOD, In(HMODULE, ULONG, PCHAR),
      Out(p3 = Pointer + HexDump(p2).If(Rc(0))));
API32(321, Dos32QueryProcAddr, MOD, In(HMODULE, ULONG, PSZ, PFN_PTR), Out(p4 = PPfn),
      EndingExitRecord(Intercept32), AfterUntracedCall(InterceptInOwnRecord<Intercept32>));
API16(587, Dos16QueryProcType, MOD, In(HMODULE, ULONG, PSZ, PULONG), Out(p4 = PULong));
API32(586, Dos32QueryProcType, MOD, In(HMODULE, ULONG, PSZ, PULONG), Out(p4 = PULong));
API32(417, Dos32ReplaceModule, MOD, In(PSZ, PSZ, PSZ));

API16(208, Dos16FreeResource, RES, In(PVOID));
API32(353, Dos32FreeResource, RES, In(PVOID));
API16(155, Dos16GetResource, RES, In(HMODULE, USHORT, USHORT, PSEL), Out(p4 = PUShort));
API32(352, Dos32GetResource, RES, In(HMODULE, ULONG, ULONG, PPVOID), Out(p4 = PULong));
API16(207, Dos16GetResource2, RES, In(HMODULE, USHORT, USHORT, PVOID_FAR_PTR), Out(p4 = PULong));
API16(573, Dos16QueryResourceSize, RES, In(HMODULE, ULONG, ULONG, PULONG), Out(p4 = PULong));
API32(572, Dos32QueryResourceSize, RES, In(HMODULE, ULONG, ULONG, PULONG), Out(p4 = PULong));

} // namespace rows
