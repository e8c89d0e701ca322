// Semaphores and spin locks, and the other services of a multiprocessor.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API32(341, Dos32AddMuxWaitSem, SEM, In(HMUX, PSEMRECORD(SEMRECORD)));
API32(326, Dos32CloseEventSem, SEM, In(HEV));
API32(333, Dos32CloseMutexSem, SEM, In(HMTX));
API32(339, Dos32CloseMuxWaitSem, SEM, In(HMUX));
API16(23, Dos16CloseSem, SEM, In(HSEM));
API32(324, Dos32CreateEventSem, SEM, In(PSZ, PHEV, ULONG, BOOL32), Out(p2 = PULong));
API32(331, Dos32CreateMutexSem, SEM, In(PSZ, PHMTX, ULONG, BOOL32), Out(p2 = PULong));
API32(337, Dos32CreateMuxWaitSem, SEM, In(PSZ, PHMUX, ULONG, PSEMRECORD(SEMRECORDArray(p3)), ULONG),
      Out(p2 = PULong));
API16(24, Dos16CreateSem, SEM, In(USHORT, PHSYSSEM, PSZ), Out(p2 = PULong));
API32(342, Dos32DeleteMuxWaitSem, SEM, In(HMUX, HSEM));
API16(162, Dos16FSRamSemClear, SEM, In(PDOSFSRSEM(DOSFSRSEM)), Out(p1 = DOSFSRSEM));
API16(992, Dos16FSRamSemClear2, SEM, In(PFSRSEM2(FSRSEM2)), Out(p1 = FSRSEM2), Since(2, 45));
API16(161, Dos16FSRamSemRequest, SEM, In(PDOSFSRSEM(DOSFSRSEM), LONG), Out(p1 = DOSFSRSEM), Timed);
API16(991, Dos16FSRamSemRequest2, SEM, In(PFSRSEM2(FSRSEM2), LONG), Out(p1 = FSRSEM2), Since(2, 45),
      Timed);
API16(22, Dos16MuxSemWait, SEM, In(PUSHORT, PVOID + MUXSEMLIST, LONG), Out(p1 = PUShort), Timed);
API32(325, Dos32OpenEventSem, SEM, In(PSZ, PHEV(PULong)), Out(p2 = PULong));
API32(332, Dos32OpenMutexSem, SEM, In(PSZ, PHMTX(PULong)), Out(p2 = PULong));
API32(338, Dos32OpenMuxWaitSem, SEM, In(PSZ, PHMUX(PULong)), Out(p2 = PULong));
API16(25, Dos16OpenSem, SEM, In(PHSEM, PSZ), Out(p1 = PULong));
API32(590, Dos32PMPostEventSem, SEM, In(HEV), Since(2, 30));
API32(562, Dos32PMR3PostEventSem, SEM, In(GRESEMT_PTR(GRESEMT)), Out(p1 = GRESEMT), Since(2, 45));
API32(561, Dos32PMR3WaitEventSem, SEM, In(GRESEMT_PTR(GRESEMT), ULONG, ULONG), Out(p1 = GRESEMT),
      Since(2, 45), Timed);
API32(593, Dos32PMRequestMutexSem, SEM, In(HEV, HMTX, ULONG), Since(2, 30), Timed);
API32(591, Dos32PMWaitEventSem, SEM, In(HEV, HEV, ULONG), Since(2, 30), Timed);
API32(595, Dos32PMWaitMuxWaitSem, SEM, In(HEV, HMUX, ULONG, PULONG), Out(p4 = PULong), Since(2, 30),
      Timed);
API32(328, Dos32PostEventSem, SEM, In(HEV));
API32(330, Dos32QueryEventSem, SEM, In(HEV, PULONG), Out(p2 = PULong));
API32(336, Dos32QueryMutexSem, SEM, In(HMTX, PID_PTR, TID_PTR, PULONG),
      Out(p2 = PULong, p3 = PULong, p4 = PULong));
API32(343, Dos32QueryMuxWaitSem, SEM, In(HMUX, PULONG(PULong), PSEMRECORD, PULONG),
      Out(p2 = PULong, p3 = SEMRECORDArray(*p2).If(Rc(0)).Else(Pointer), p4 = PULong));
API32(335, Dos32ReleaseMutexSem, SEM, In(HMTX));
API32(334, Dos32RequestMutexSem, SEM, In(HMTX, ULONG), Timed);
API32(327, Dos32ResetEventSem, SEM, In(HEV, PULONG), Out(p2 = PULong));
API16(141, Dos16SemClear, SEM, In(HSEM));
API16(140, Dos16SemRequest, SEM, In(HSEM, LONG), Timed);
API16(143, Dos16SemSet, SEM, In(HSEM));
API16(20, Dos16SemSetWait, SEM, In(HSEM, LONG), Timed);
API16(142, Dos16SemWait, SEM, In(HSEM, LONG), Timed);
API32(329, Dos32WaitEventSem, SEM, In(HEV, ULONG), Timed);
API32(340, Dos32WaitMuxWaitSem, SEM, In(HMUX, ULONG, PULONG), Out(p3 = PULong), Timed);

API16(450, Dos16AcquireSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API32(558, Dos32AcquireSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API16(449, Dos16CreateSpinLock, SMP, In(PHSPINLOCK), Out(p1 = PULong), BoundIfTraced);
API32(557, Dos32CreateSpinLock, SMP, In(PHSPINLOCK), Out(p1 = PULong), BoundIfTraced);
API16(452, Dos16FreeSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API32(560, Dos32FreeSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API32(447, Dos32GetProcessorStatus, SMP, In(ULONG, PULONG), Out(p2 = PULong), BoundIfTraced);
API32(976, Dos32PerfSysCall, SMP, In(ULONG, ULONG, ULONG, ULONG), Since(2, 40));
API16(451, Dos16ReleaseSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API32(559, Dos32ReleaseSpinLock, SMP, In(HSPINLOCK), BoundIfTraced);
API32(448, Dos32SetProcessorStatus, SMP, In(ULONG, ULONG), BoundIfTraced);
API32(453, Dos32TestPSD, SMP, In(PSZ), BoundIfTraced);

} // namespace rows
