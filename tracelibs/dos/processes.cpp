// Processes, threads, signals and exceptions.
#include "tracelibs/common/notation.h"

template <auto logStackDump>
static void DumpCallerStack(const Call& call) {
    CallInFrame<logStackDump>(call);
}

static bool NamesAnotherThread(const Call& call) {
    return TID(call.Parameter(1)) != CurrentThreadId();
}

namespace rows {
using enum DosGroup;

API32(454, Dos32AllocThreadLocalMemory, PROC, In(ULONG, PULONG_PTR), Out(p2 = PULong),
      Since(2, 30));
API16(50, Dos16Beep, PROC, In(USHORT, USHORT));
API32(286, Dos32Beep, PROC, In(ULONG, ULONG));
API16(145, Dos16CreateThread, PROC, In(PFNTHREAD, PTID, PBYTE), Out(p2 = PUShort));
API32(311, Dos32CreateThread, PROC, In(PTID, PFNTHREAD, ULONG, ULONG, ULONG), Out(p1 = PULong));
API32(997, Dos32CreateThread2, PROC, In(PTHREADCREATE(THREADCREATE)),
      Out(p1 = THREADCREATE.If(Rc(0)).Else(Pointer)), Since(2, 45));
API16(2, Dos16Cwait, PROC, In(USHORT, USHORT, PRESULTCODES, PPID, PID),
      Out(p3 = RESULTCODES.If(Rc(0)).Else(Pointer), p4 = PUShort), TimedIf(p2 == 0));
API32(317, Dos32Debug, PROC, In(PVOID + DebugBuffer), Out(p1 = Pointer + DebugBuffer.If(Rc(0))),
      Timed);
API16(3, Dos16EnterCritSec, PROC, In(), FreezingOtherThreads());
API32(232, Dos32EnterCritSec, PROC, In(), FreezingOtherThreads());
API16(144, Dos16ExecPgm, PROC,
      In(PCHAR, SHORT, USHORT, PSZ(PszList), PSZ(PszList), PRESULTCODES, PSZ),
      Out(p1 = Pointer + HexDump(p2).If(rc != 0), p6 = RESULTCODES.If(Rc(0)).Else(Pointer)),
      TimedIf(p3 == 0));
API32(283, Dos32ExecPgm, PROC,
      In(PCHAR, LONG, ULONG, PSZ(PszList), PSZ(PszList), PRESULTCODES, PSZ),
      Out(p1 = Pointer + HexDump(p2).If(rc != 0), p6 = RESULTCODES.If(Rc(0)).Else(Pointer)),
      TimedIf(p3 == 0));
API16(5, Dos16Exit, PROC, In(USHORT, USHORT), NoReturnLine,
      EndingEntryRecord(DumpCallerStack<LogStackDump16>));
API32(234, Dos32Exit, PROC, In(ULONG, ULONG), NoReturnLine,
      EndingEntryRecord(DumpCallerStack<LogStackDump32>));
API16(6, Dos16ExitCritSec, PROC, In());
API32(233, Dos32ExitCritSec, PROC, In());
API16(7, Dos16ExitList, PROC, In(USHORT, PFNEXITLIST));
API32(296, Dos32ExitList, PROC, In(ULONG, PFNEXITLIST));
API32(455, Dos32FreeThreadLocalMemory, PROC, In(PVOID), Since(2, 30));
API32(312, Dos32GetInfoBlocks, PROC, In(PTIB_PTR, PPIB_PTR),
      Out(p1 = PULong + TIB.Of(*p1).If(Rc(0)), p2 = PULong + PIB.Of(*p2).If(Rc(0))));
API16(94, Dos16GetPID, PROC, In(PPIDINFO), Out(p1 = Pointer + PIDINFO.If(Rc(0))));
API16(156, Dos16GetPPID, PROC, In(USHORT, PUSHORT), Out(p2 = PUShort));
API16(9, Dos16GetPrty, PROC, In(USHORT, PUSHORT, USHORT), Out(p2 = PUShort));
API16(10, Dos16KillProcess, PROC, In(USHORT, PID));
API32(235, Dos32KillProcess, PROC, In(ULONG, PID));
API32(111, Dos32KillThread, PROC, In(TID));
API16(12, Dos16Ptrace, PROC, In(PBYTE + PTRACEBUF), Out(p1 = Pointer + PTRACEBUF.If(Rc(0))), Timed);
API32(563, Dos32QueryThreadAffinity, PROC, In(ULONG, PMPAFFINITY),
      Out(p2 = MPAFFINITY.If(Rc(0)).Else(Pointer)), Since(2, 45));
API16(26, Dos16ResumeThread, PROC, In(TID));
API32(237, Dos32ResumeThread, PROC, In(TID));
API32(236, Dos32SetPriority, PROC, In(ULONG, ULONG, LONG, ULONG));
API16(11, Dos16SetPrty, PROC, In(USHORT, USHORT, SHORT, USHORT));
API32(564, Dos32SetThreadAffinity, PROC, In(PMPAFFINITY(MPAFFINITY)), Since(2, 45));
API16(32, Dos16Sleep, PROC, In(ULONG), Timed);
API32(229, Dos32Sleep, PROC, In(ULONG), Timed);
API16(27, Dos16SuspendThread, PROC, In(TID), FreezingOtherThreads(NamesAnotherThread));
API32(238, Dos32SuspendThread, PROC, In(TID), FreezingOtherThreads(NamesAnotherThread));
API32(280, Dos32WaitChild, PROC, In(ULONG, ULONG, PRESULTCODES, PPID, PID),
      Out(p3 = RESULTCODES.If(Rc(0)).Else(Pointer), p4 = PULong), TimedIf(p2 == 0));
API32(349, Dos32WaitThread, PROC, In(PTID(PULong), ULONG), Out(p1 = PULong),
      TimedIf(p2 == 0 && Rc(0)));

API16(15, Dos16FlagProcess, SIG, In(PID, USHORT, USHORT, USHORT));
API16(13, Dos16HoldSignal, SIG, In(USHORT));
API16(134, Dos16SendSignal, SIG, In(USHORT, USHORT));
API16(14, Dos16SetSigHandler, SIG,
      In(PFNSIGHANDLER, PFNSIGHANDLER_FAR_PTR, PUSHORT, USHORT, USHORT),
      Out(p2 = PPfn, p3 = PUShort));

API32(418, Dos32AcknowledgeSignalException, XCPT, In(ULONG));
API32(380, Dos32EnterMustComplete, XCPT, In(PULONG), Out(p1 = PULong));
API32(381, Dos32ExitMustComplete, XCPT, In(PULONG), Out(p1 = PULong));
API32(877, Dos32QueryThreadContext, XCPT, In(TID, ULONG, PCONTEXTRECORD),
      Out(p3 = CONTEXTRECORD(p2).If(Rc(0)).Else(Pointer)), Since(2, 40));
API32(356, Dos32RaiseException, XCPT, In(PEXCEPTIONREPORTRECORD(EXCEPTIONREPORTRECORD)));
API32(379, Dos32SendSignalException, XCPT, In(PID, ULONG));
API32(354, Dos32SetExceptionHandler, XCPT,
      In(PEXCEPTIONREGISTRATIONRECORD(EXCEPTIONREGISTRATIONRECORD)));
API32(378, Dos32SetSignalExceptionFocus, XCPT, In(BOOL32, PULONG), Out(p2 = PULong));
API32(355, Dos32UnsetExceptionHandler, XCPT,
      In(PEXCEPTIONREGISTRATIONRECORD(EXCEPTIONREGISTRATIONRECORD)));
API32(357, Dos32UnwindException, XCPT,
      In(PEXCEPTIONREGISTRATIONRECORD, PVOID(Pfn), PEXCEPTIONREPORTRECORD(EXCEPTIONREPORTRECORD)),
      With(Linkage::Jump32));

API16(163, Dos16QAppType, SES, In(PSZ, PUSHORT), Out(p2 = PUShort));
API32(323, Dos32QueryAppType, SES, In(PSZ, PULONG), Out(p2 = PULong));

} // namespace rows
