// The keyboard in character mode.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Kbd16SetCustXt, In(PUSHORT, HKBD), Named);
API16(3, Kbd16GetCp, In(ULONG, PUSHORT, HKBD), Out(p2 = PUShort), Named);
API16(4, Kbd16CharIn, In(PKBDKEYINFO, USHORT, HKBD), Out(p1 = Pointer + KBDKEYINFO.If(Rc(0))),
      TimedIf(p2 == 0), Named);
API16(5, Kbd16SetCp, In(USHORT, USHORT, HKBD), Named);
API16(7, Kbd16Synch, In(USHORT), TimedIf(p1 == 1), Named);
API16(8, Kbd16Register, In(PSZ, PSZ, ULONG), Named);
API16(9, Kbd16StringIn, In(PCH, PSTRINGINBUF + STRINGINBUF, USHORT, HKBD),
      Out(p1 = Pointer + HexDump(DeclaredSize(p2)).If(Rc(0)), p2 = Pointer + STRINGINBUF.If(Rc(0))),
      TimedIf(p3 == 0), Named);
API16(10, Kbd16GetStatus, In(PKBDINFO, HKBD), Out(p1 = Pointer + KBDINFO.If(Rc(0))), Named);
API16(11, Kbd16SetStatus, In(PKBDINFO + KBDINFO, HKBD), Named);
API16(12, Kbd16GetFocus, In(USHORT, HKBD), TimedIf(p1 == 0), Named);
API16(13, Kbd16FlushBuffer, In(HKBD), Named);
API16(14, Kbd16Xlate, In(PKBDTRANS(KBDTRANS), HKBD), Named);
API16(17, Kbd16Close, In(HKBD), Named);
API16(18, Kbd16FreeFocus, In(HKBD), Named);
API16(20, Kbd16DeRegister, In(), Named);
API16(21, Kbd16SetFgnd, In(), Named);
API16(22, Kbd16Peek, In(PKBDKEYINFO, HKBD), Out(p1 = Pointer + KBDKEYINFO.If(Rc(0))), Named);
API16(23, Kbd16Open, In(PHKBD), Out(p1 = PUShort), Named);
API16(24, Kbd16GetHWId, In(PKBDHWID + KBDHWID, HKBD), Out(p1 = Pointer + KBDHWID.If(Rc(0))), Named);
API16(25, Kbd16SetHWId, In(PKBDHWID + KBDHWID, HKBD));

} // namespace rows
