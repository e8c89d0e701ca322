// Queues.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Dos16ReadQueue, In(HQUEUE, PULONG, PUSHORT, PPVOID, USHORT, UCHAR, PBYTE, HSEM),
      Out(p2 = PULong, p3 = PUShort, p4 = PULong + HexDump(*p3).Of(*p4).If(Rc(0)), p7 = PChar),
      TimedIf(p6 == 0), Named);
API16(2, Dos16PurgeQueue, In(HQUEUE), Named);
API16(3, Dos16CloseQueue, In(HQUEUE), Named);
API16(4, Dos16QueryQueue, In(HQUEUE, PUSHORT), Out(p2 = PUShort), Named);
API16(5, Dos16PeekQueue, In(HQUEUE, PULONG, PUSHORT, PPVOID, PUSHORT(PUShort), UCHAR, PBYTE, ULONG),
      Out(p2 = PULong, p3 = PUShort, p4 = PULong + HexDump(*p3).Of(*p4).If(Rc(0)), p5 = PUShort,
          p7 = PChar),
      TimedIf(p6 == 0), Named);
API16(6, Dos16WriteQueue, In(HQUEUE, USHORT, USHORT, PVOID + HexDump(p3), UCHAR), Named);
API16(7, Dos16OpenQueue, In(PUSHORT, PHQUEUE, PSZ), Out(p1 = PUShort, p2 = PUShort), Named);
API16(8, Dos16CreateQueue, In(PHQUEUE, USHORT, PSZ), Out(p1 = PUShort), Named);
API32(9, Dos32ReadQueue, In(HQUEUE, PREQUESTDATA, PULONG, PPVOID, ULONG, BOOL32, PBYTE, HEV),
      Out(p2 = REQUESTDATA.If(Rc(0)).Else(Pointer), p3 = PULong,
          p4 = PULong + HexDump(*p3).Of(*p4).If(Rc(0)), p7 = PChar),
      TimedIf(p6 == 0));
API32(10, Dos32PurgeQueue, In(HQUEUE));
API32(11, Dos32CloseQueue, In(HQUEUE));
API32(12, Dos32QueryQueue, In(HQUEUE, PULONG), Out(p2 = PULong));
API32(13, Dos32PeekQueue,
      In(HQUEUE, PREQUESTDATA, PULONG, PPVOID, PULONG(PULong), BOOL32, PBYTE, HEV),
      Out(p2 = REQUESTDATA.If(Rc(0)).Else(Pointer), p3 = PULong,
          p4 = PULong + HexDump(*p3).Of(*p4).If(Rc(0)), p5 = PULong, p7 = PChar),
      TimedIf(p6 == 0));
API32(14, Dos32WriteQueue, In(HQUEUE, ULONG, ULONG, PVOID + HexDump(p3), ULONG));
API32(15, Dos32OpenQueue, In(PPID, PHQUEUE, PSZ), Out(p1 = PULong, p2 = PULong));
API32(16, Dos32CreateQueue, In(PHQUEUE, ULONG, PSZ), Out(p1 = PULong));

} // namespace rows
