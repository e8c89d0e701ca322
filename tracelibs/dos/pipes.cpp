// Anonymous and named pipes.
#include "tracelibs/common/notation.h"

namespace rows {
using enum DosGroup;

API32(240, Dos32CallNPipe, PIPE, In(PSZ, PVOID + HexDump(p3), ULONG, PVOID, ULONG, PULONG, ULONG),
      Out(p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong), Timed);
API32(241, Dos32ConnectNPipe, PIPE, In(HPIPE), Timed);
API32(243, Dos32CreateNPipe, PIPE, In(PSZ, PHPIPE, ULONG, ULONG, ULONG, ULONG, ULONG),
      Out(p2 = PULong));
API32(239, Dos32CreatePipe, PIPE, In(PHFILE, PHFILE, ULONG), Out(p1 = PULong, p2 = PULong));
API32(242, Dos32DisConnectNPipe, PIPE, In(HPIPE));
API16(16, Dos16MakePipe, PIPE, In(PHFILE, PHFILE, USHORT), Out(p1 = PUShort, p2 = PUShort));
API32(244, Dos32PeekNPipe, PIPE, In(HPIPE, PVOID, ULONG, PULONG, PAVAILDATA, PULONG),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0)), p4 = PULong,
          p5 = AVAILDATA.If(Rc(0)).Else(Pointer), p6 = PULong));
API32(245, Dos32QueryNPHState, PIPE, In(HPIPE, PULONG), Out(p2 = PULong));
API32(248, Dos32QueryNPipeInfo, PIPE, In(HPIPE, ULONG, PVOID, ULONG),
      Out(p3 = Pointer + PIPEINFO(p4, p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(249, Dos32QueryNPipeSemState, PIPE, In(HSEM, PPIPESEMSTATE, ULONG),
      Out(p2 = Pointer + PIPESEMSTATEArray(p3).If(Rc(0, ERROR_BUFFER_OVERFLOW))));
API32(246, Dos32RawReadNPipe, PIPE, In(HFILE, PVOID, ULONG, PULONG),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PULong));
API32(247, Dos32RawWriteNPipe, PIPE, In(HFILE, PVOID + HexDump(p3), ULONG, PULONG),
      Out(p4 = PULong));
API32(250, Dos32SetNPHState, PIPE, In(HPIPE, ULONG));
API32(251, Dos32SetNPipeSem, PIPE, In(HPIPE, HSEM, ULONG));
API32(252, Dos32TransactNPipe, PIPE, In(HPIPE, PVOID + HexDump(p3), ULONG, PVOID, ULONG, PULONG),
      Out(p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_MORE_DATA)), p6 = PULong));
API32(253, Dos32WaitNPipe, PIPE, In(PSZ, ULONG), Timed);

} // namespace rows
