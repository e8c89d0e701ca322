// The mouse in character mode.
#include "os2/mouse.h"
#include "tracelibs/common/notation.h"

namespace rows {

constexpr Expression IsShapeReadable{
    [](const Call& call) -> Value { return call.Read<::PTRSHAPE>(2).has_value(); }};

API16(1, Mou16GetPtrShape, In(PBYTE, PPTRSHAPE + PTRSHAPE, HMOU),
      Out(p1 = Pointer + HexDump(DeclaredSize(p2)).If(Rc(0)),
          p2 = Pointer + PTRSHAPE.If(Rc(0, ERROR_MOUSE_INV_PARMS))),
      Named);
API16(2, Mou16SetPtrShape,
      In(PBYTE + HexDump(DeclaredSize(p2)).If(IsShapeReadable), PPTRSHAPE + PTRSHAPE, HMOU), Named);
API16(3, Mou16GetNumMickeys, In(PUSHORT, HMOU), Out(p1 = PUShort), Named);
API16(6, Mou16GetScaleFact, In(PSCALEFACT, HMOU), Out(p1 = Pointer + SCALEFACT.If(Rc(0))), Named);
API16(7, Mou16FlushQue, In(HMOU), Named);
API16(8, Mou16GetNumButtons, In(PUSHORT, HMOU), Out(p1 = PUShort), Named);
API16(9, Mou16Close, In(HMOU), Named);
API16(11, Mou16SetScaleFact, In(PSCALEFACT + SCALEFACT, HMOU), Named);
API16(13, Mou16GetNumQueEl, In(PMOUQUEINFO, HMOU), Out(p1 = Pointer + MOUQUEINFO.If(Rc(0))), Named);
API16(14, Mou16DeRegister, In(), Named);
API16(15, Mou16GetEventMask, In(PUSHORT, HMOU), Out(p1 = PUShort), Named);
API16(16, Mou16SetEventMask, In(PUSHORT(PUShort), HMOU), Named);
API16(17, Mou16Open, In(PSZ, PHMOU), Out(p2 = PUShort), Named);
API16(18, Mou16RemovePtr, In(PNOPTRRECT(NOPTRRECT), HMOU), Named);
API16(19, Mou16GetPtrPos, In(PPTRLOC, HMOU), Out(p1 = Pointer + PTRLOC.If(Rc(0))), Named);
API16(20, Mou16ReadEventQue, In(PMOUEVENTINFO, PUSHORT(PUShort), HMOU),
      Out(p1 = Pointer + MOUEVENTINFO.If(Rc(0))), TimedIf(*p2 == 1), Named);
API16(21, Mou16SetPtrPos, In(PPTRLOC + PTRLOC, HMOU), Named);
API16(22, Mou16GetDevStatus, In(PUSHORT, HMOU), Out(p1 = PUShort), Named);
API16(23, Mou16Synch, In(USHORT), TimedIf(p1 == 1), Named);
API16(24, Mou16Register, In(PSZ, PSZ, ULONG), Named);
API16(25, Mou16SetDevStatus, In(PUSHORT(PUShort), HMOU), Named);
API16(26, Mou16DrawPtr, In(HMOU), Named);
API16(27, Mou16InitReal, In(PSZ), Named);
API16(29, Mou16GetThreshold, In(PTHRESHOLD, HMOU), Out(p1 = Pointer + THRESHOLD.If(Rc(0))), Named);
API16(30, Mou16SetThreshold, In(PTHRESHOLD + THRESHOLD, HMOU), Named);

} // namespace rows
