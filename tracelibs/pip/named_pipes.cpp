// The 16-bit named pipe calls.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Dos16MakeNmPipe, In(PSZ, PHPIPE, USHORT, USHORT, USHORT, USHORT, ULONG), Out(p2 = PUShort),
      Named);
API16(2, Dos16QNmPipeInfo, In(HPIPE, USHORT, PVOID, USHORT),
      Out(p3 = Pointer + PIPEINFO(p4, p2).If(Rc(0, ERROR_BUFFER_OVERFLOW))), Named);
API16(3, Dos16ConnectNmPipe, In(HPIPE), Named);
API16(4, Dos16DisConnectNmPipe, In(HPIPE), Named);
API16(5, Dos16QNmPHandState, In(HPIPE, PUSHORT), Out(p2 = PUShort), Named);
API16(6, Dos16SetNmPHandState, In(HPIPE, USHORT), Named);
API16(7, Dos16PeekNmPipe, In(HPIPE, PVOID, USHORT, PUSHORT, PAVAILDATA, PUSHORT),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0)), p4 = PUShort,
          p5 = AVAILDATA.If(Rc(0)).Else(Pointer), p6 = PUShort),
      Named);
API16(8, Dos16WaitNmPipe, In(PSZ, ULONG), Timed, Named);
API16(9, Dos16TransactNmPipe, In(HPIPE, PVOID + HexDump(p3), USHORT, PVOID, USHORT, PUSHORT),
      Out(p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_MORE_DATA)), p6 = PUShort), Timed, Named);
API16(10, Dos16CallNmPipe, In(PSZ, PVOID + HexDump(p3), USHORT, PVOID, USHORT, PUSHORT, ULONG),
      Out(p4 = Pointer + HexDump(*p6).If(Rc(0, ERROR_MORE_DATA)), p6 = PUShort), Timed, Named);
API16(11, Dos16RawReadNmPipe, In(HFILE, PVOID, USHORT, PUSHORT),
      Out(p2 = Pointer + HexDump(*p4).If(Rc(0, ERROR_MORE_DATA)), p4 = PUShort), Named);
API16(12, Dos16RawWriteNmPipe, In(HFILE, PVOID + HexDump(p3), USHORT, PUSHORT), Out(p4 = PUShort),
      Named);
API16(13, Dos16SetNmPipeSem, In(HPIPE, HSEM, USHORT), Named);
API16(14, Dos16QNmPipeSemState, In(HSEM, PPIPESEMSTATE, USHORT),
      Out(p2 = Pointer + PIPESEMSTATEArray(p3).If(Rc(0, ERROR_BUFFER_OVERFLOW))), Named);

} // namespace rows
