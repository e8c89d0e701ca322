// Memory objects and segments.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API32(298, Dos32AliasMem, MEM, In(PVOID, ULONG, PPVOID, ULONG), Out(p3 = PULong));
API16(40, Dos16AllocHuge, MEM, In(USHORT, USHORT, PSEL, USHORT, USHORT), Out(p3 = PUShort));
API32(299, Dos32AllocMem, MEM, In(PPVOID, ULONG, ULONG), Out(p1 = PULong));
API16(34, Dos16AllocSeg, MEM, In(USHORT, PSEL, USHORT), Out(p2 = PUShort));
API32(300, Dos32AllocSharedMem, MEM, In(PPVOID, PSZ, ULONG, ULONG), Out(p1 = PULong));
API16(35, Dos16AllocShrSeg, MEM, In(USHORT, PSZ, PSEL), Out(p3 = PUShort));
API16(43, Dos16CreateCSAlias, MEM, In(SEL, PSEL), Out(p2 = PUShort));
API32(304, Dos32FreeMem, MEM, In(PVOID));
API16(39, Dos16FreeSeg, MEM, In(SEL));
API16(41, Dos16GetHugeShift, MEM, In(PUSHORT), Out(p1 = PUShort));
API32(301, Dos32GetNamedSharedMem, MEM, In(PPVOID, PSZ, ULONG), Out(p1 = PULong));
API16(121, Dos16GetSeg, MEM, In(SEL));
API32(302, Dos32GetSharedMem, MEM, In(PVOID, ULONG));
API16(36, Dos16GetShrSeg, MEM, In(PSZ, PSEL), Out(p2 = PUShort));
API16(37, Dos16GiveSeg, MEM, In(SEL, PID, PSEL), Out(p3 = PUShort));
API32(303, Dos32GiveSharedMem, MEM, In(PVOID, PID, ULONG));
API16(122, Dos16LockSeg, MEM, In(SEL));
API16(127, Dos16MemAvail, MEM, In(PULONG), Out(p1 = PULong));
API32(306, Dos32QueryMem, MEM, In(PVOID, PULONG(PULong), PULONG), Out(p2 = PULong, p3 = PULong));
API32(307, Dos32QueryMemState, MEM, In(PVOID, PULONG(PULong), PULONG),
      Out(p2 = PULong, p3 = PULong));
API16(42, Dos16ReallocHuge, MEM, In(USHORT, USHORT, SEL));
API16(38, Dos16ReallocSeg, MEM, In(USHORT, SEL));
API32(305, Dos32SetMem, MEM, In(PVOID, ULONG, ULONG));
API16(126, Dos16SizeSeg, MEM, In(SEL, PULONG), Out(p2 = PULong));
API16(147, Dos16SubAlloc, MEM, In(SEL, PUSHORT, USHORT), Out(p2 = PUShort));
API32(345, Dos32SubAllocMem, MEM, In(PVOID, PPVOID, ULONG), Out(p2 = PULong));
API16(148, Dos16SubFree, MEM, In(SEL, USHORT, USHORT));
API32(346, Dos32SubFreeMem, MEM, In(PVOID, PVOID, ULONG));
API16(146, Dos16SubSet, MEM, In(SEL, USHORT, USHORT));
API32(344, Dos32SubSetMem, MEM, In(PVOID, ULONG, ULONG));
API32(347, Dos32SubUnsetMem, MEM, In(PVOID));
API16(123, Dos16UnlockSeg, MEM, In(SEL));

} // namespace rows
