// Messages and message files.
#include "tracelibs/common/notation.h"

namespace rows {

// The calling module's own messages, which its stub of the call adds to the documented parameters.
constexpr auto MessageSegment = Unlisted;

API16(1, Dos16PutMessage, In(USHORT, USHORT, PCHAR + HexDump(p2)), Named);
API16(2, Dos16GetMessage,
      In(PCHAR_FAR_PTR + PszArray(p2).If(p2 != 0), USHORT, PCHAR, USHORT, USHORT, PSZ, PUSHORT,
         MessageSegment),
      Out(p3 = Pointer + HexDump(*p7).If(Rc(0, ERROR_MR_MSG_TOO_LONG)), p7 = PUShort),
      NamedAs("DOSTRUEGETMESSAGE"));
API16(3, Dos16InsMessage,
      In(PCHAR_FAR_PTR + PszArray(p2).If(p2 != 0), USHORT, PSZ, USHORT, PCHAR, USHORT, PUSHORT),
      Out(p5 = Pointer + HexDump(*p7).If(Rc(0, ERROR_MR_MSG_TOO_LONG)), p7 = PUShort), Named);
API32(4, Dos32InsertMessage,
      In(PCHAR_PTR + PszArray(p2).If(p2 != 0), ULONG, PSZ, ULONG, PCHAR, ULONG, PULONG),
      Out(p5 = Pointer + HexDump(*p7).If(Rc(0, ERROR_MR_MSG_TOO_LONG)), p7 = PULong));
API32(5, Dos32PutMessage, In(HFILE, ULONG, PCHAR + HexDump(p2)));
API32(6, Dos32GetMessage,
      In(MessageSegment, PCHAR_PTR + PszArray(p2).If(p2 != 0), ULONG, PCHAR, ULONG, ULONG, PSZ,
         PULONG),
      Out(p3 = Pointer + HexDump(*p7).If(Rc(0, ERROR_MR_MSG_TOO_LONG)), p7 = PULong),
      With(Linkage::System32Removing4));
API32(8, Dos32QueryMessageCP, In(PCHAR, ULONG, PSZ, PULONG, MessageSegment),
      Out(p1 = Pointer + MessageCP(*p4).If(Rc(0)), p4 = PULong), With(Linkage::System32Removing4));

} // namespace rows
