// Device monitors.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Dos16MonWrite, In(PBYTE, PBYTE + HexDump(p3), USHORT), Named);
API16(2, Dos16MonRead, In(PBYTE, USHORT, PBYTE, PUSHORT(PUShort)),
      Out(p3 = Pointer + HexDump(*p4).If(Rc(0)), p4 = PUShort), TimedIf(p2 == 0), Named);
API16(3, Dos16MonClose, In(HMONITOR), Named);
API16(4, Dos16MonOpen, In(PSZ, PHMONITOR), Out(p2 = PUShort), Named);
API16(5, Dos16MonReg, In(HMONITOR, PBYTE, PBYTE, USHORT, USHORT), Named);

} // namespace rows
