// Sessions.
#include "tracelibs/common/notation.h"

namespace rows {

API16(8, Dos16StopSession, In(USHORT, USHORT, ULONG), Named);
API16(9, Dos16SelectSession, In(USHORT, ULONG), Named);
API16(14, Dos16SetSession, In(USHORT, PSTATUSDATA(STATUSDATA)), Named);
API16(17, Dos16StartSession, In(PSTARTDATA(STARTDATA), PUSHORT, PUSHORT),
      Out(p2 = PUShort, p3 = PUShort), Named);
API16(29, Dos16SMRegisterDD, In(PREGISTERDATA(REGISTERDATA)), Named);
API32(37, Dos32StartSession, In(PSTARTDATA(STARTDATA), PULONG, PPID),
      Out(p2 = PULong, p3 = PULong));
API32(38, Dos32SelectSession, In(ULONG));
API32(39, Dos32SetSession, In(ULONG, PSTATUSDATA(STATUSDATA)));
API32(40, Dos32StopSession, In(ULONG, ULONG));

} // namespace rows
