// The clock, timers, performance counters and profiling.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API32(350, Dos32AsyncTimer, TIME, In(ULONG, HSEM, PHTIMER), Out(p3 = PULong));
API16(33, Dos16GetDateTime, TIME, In(PDATETIME), Out(p1 = DATETIME.If(Rc(0)).Else(Pointer)));
API32(230, Dos32GetDateTime, TIME, In(PDATETIME), Out(p1 = DATETIME.If(Rc(0)).Else(Pointer)));
API16(28, Dos16SetDateTime, TIME, In(PDATETIME(DATETIME)));
API32(292, Dos32SetDateTime, TIME, In(PDATETIME(DATETIME)));
API32(351, Dos32StartTimer, TIME, In(ULONG, HSEM, PHTIMER), Out(p3 = PULong));
API32(290, Dos32StopTimer, TIME, In(HTIMER));
API16(29, Dos16TimerAsync, TIME, In(ULONG, HSEM, PHTIMER), Out(p3 = PUShort));
API16(30, Dos16TimerStart, TIME, In(ULONG, HSEM, PHTIMER), Out(p3 = PUShort));
API16(31, Dos16TimerStop, TIME, In(HTIMER));

API32(364, Dos32AliasPerfCtrs, PRF, In(ULONG, ULONG, PBYTE_PTR, ULONG_PTR),
      Out(p3 = PULong, p4 = PULong));
API32(365, Dos32ConfigurePerf, PRF, In(ULONG, ULONG, ULONG, ULONG, PSZ, BOOL32));
API32(366, Dos32DeconPerf, PRF, In());
API32(368, Dos32QuerySysState, PRF, In(ULONG, ULONG, PID, TID, PVOID, ULONG),
      Out(p5 = Pointer + HexDump(p6).If(Rc(0))));
API16(422, Dos16RegisterPerfCtrs, PRF, In(PBYTE, PBYTE, ULONG));
API32(367, Dos32RegisterPerfCtrs, PRF, In(PBYTE, PBYTE, ULONG));
API16(420, Dos16TmrQueryFreq, PRF, In(PULONG), Out(p1 = PULong));
API32(362, Dos32TmrQueryFreq, PRF, In(PULONG), Out(p1 = PULong));
API16(421, Dos16TmrQueryTime, PRF, In(PQWORD), Out(p1 = QWORD.If(Rc(0)).Else(Pointer)));
API32(363, Dos32TmrQueryTime, PRF, In(PQWORD), Out(p1 = QWORD.If(Rc(0)).Else(Pointer)));

API32(377, Dos32Profile, PROF,
      In(ULONG, PID, PIR_PTR + PIR.If(p1 == 0), PDR_PTR + PDR(1).If(p1 == 4)),
      Out(p4 = Pointer + PDR(0).If(Rc(0) && p1 == 4 && p4 != 0)));

} // namespace rows
