// The 16-bit calls on queues, jobs and destinations.
#include "tracelibs/common/notation.h"

namespace rows {

API16(80, Dos16PrintDestControl, In(PSZ, PSZ, USHORT), Named);
API16(81, Dos16PrintDestGetInfo, In(PSZ, PSZ, USHORT, PBYTE, USHORT, PUSHORT),
      Out(p4 = Pointer + PRDINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PUShort), Named);
API16(82, Dos16PrintDestEnum, In(PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p3 = Pointer + PRDINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PUShort,
          p6 = PUShort),
      Named);
API16(84, Dos16PrintJobContinue, In(PSZ, USHORT), Named);
API16(85, Dos16PrintJobPause, In(PSZ, USHORT), Named);
API16(86, Dos16PrintJobDel, In(PSZ, USHORT), Named);
API16(90, Dos16PrintJobGetInfo, In(PSZ, USHORT, USHORT, PBYTE, USHORT, PUSHORT),
      Out(p4 = Pointer + PRJINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA))), Named);
API16(91, Dos16PrintJobSetInfo,
      In(PSZ, USHORT, USHORT, PBYTE + PRJINFOParmNum(p5, p3, p6).If(IsOneOf(p3, 1, 3, 4)), USHORT,
         USHORT),
      Named);
API16(92, Dos16PrintJobEnum, In(PSZ, PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p4.As(PVOID) = Pointer + PRJINFOArray(*p6, p5, p3).If(Rc(0, ERROR_MORE_DATA)),
          p6 = PUShort, p7 = PUShort),
      Named);
API16(93, Dos16PrintQAdd, In(PSZ, USHORT, PBYTE + PRQINFOFields(p4, p2), USHORT), Named);
API16(94, Dos16PrintQPause, In(PSZ, PSZ), Named);
API16(95, Dos16PrintQContinue, In(PSZ, PSZ), Named);
API16(96, Dos16PrintQDel, In(PSZ, PSZ), Named);
API16(97, Dos16PrintQGetInfo, In(PSZ, PSZ, USHORT, PBYTE, USHORT, PUSHORT),
      Out(p4.As(PVOID) = Pointer + PRQINFO(p5, p3).If(Rc(0, ERROR_MORE_DATA)), p6 = PUShort),
      Named);
API16(98, Dos16PrintQSetInfo,
      In(PSZ, PSZ, USHORT, PBYTE + PRQINFOParmNum(p5, p3, p6).If(IsOneOf(p3, 1, 3, 6, 8)), USHORT,
         USHORT),
      Named);
API16(99, Dos16PrintQEnum, In(PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p3 = Pointer + PRQINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PUShort,
          p6 = PUShort),
      Named);
API16(101, Dos16PrintDestAdd, In(PSZ, USHORT, PBYTE + PRDINFOFields(p4, p2), USHORT), Named);
API16(102, Dos16PrintDestSetInfo,
      In(PSZ, PSZ, USHORT, PBYTE + PRDINFOParmNum(p5, p6).If(p3 == 3), USHORT, USHORT), Named);
API16(103, Dos16PrintDestDel, In(PSZ, PSZ), Named);
API16(104, Dos16PrintQPurge, In(PSZ, PSZ), Named);
API16(105, Dos16PrintJobGetId, In(HFILE, PPRIDINFO, USHORT),
      Out(p2 = Pointer + PRIDINFO(p3).If(Rc(0))), Named);
API16(106, Dos16PrintDriverEnum, In(PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p3 = Pointer + PRDRIVINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PUShort,
          p6 = PUShort),
      Named);
API16(107, Dos16PrintQProcessorEnum, In(PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p3 = Pointer + PRQPROCINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PUShort,
          p6 = PUShort),
      Named);
API16(108, Dos16PrintPortEnum, In(PSZ, USHORT, PBYTE, USHORT, PUSHORT, PUSHORT),
      Out(p3 = Pointer + PRPORTINFOArray(*p5, p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PUShort,
          p6 = PUShort),
      Named);

} // namespace rows
