// Video modes, the cursor, fonts, screen control and presentation spaces.
#include "tracelibs/common/notation.h"

namespace rows {

API16(21, Vio16GetMode, In(PVIOMODEINFO + VIOMODEINFO, HVIO),
      Out(p1 = Pointer + VIOMODEINFO.If(Rc(0))), Named);
API16(22, Vio16SetMode, In(PVIOMODEINFO + VIOMODEINFO, HVIO), Named);
API16(37, Vio16ModeWait, In(USHORT, PUSHORT, USHORT), Out(p2 = PUShort), Timed, Named);
API16(35, Vio16ModeUndo, In(USHORT, USHORT, USHORT), Named);
API16(9, Vio16GetCurPos, In(PUSHORT, PUSHORT, HVIO), Out(p1 = PUShort, p2 = PUShort), Named);
API16(15, Vio16SetCurPos, In(USHORT, USHORT, HVIO), Named);
API16(27, Vio16GetCurType, In(PVIOCURSORINFO, HVIO), Out(p1 = Pointer + VIOCURSORINFO.If(Rc(0))),
      Named);
API16(32, Vio16SetCurType, In(PVIOCURSORINFO + VIOCURSORINFO, HVIO), Named);
API16(49, Vio16GetState, In(PVOID + VioStateRequest, HVIO),
      Out(p1 = Pointer + VioStateRequest.If(Rc(0))), Named);
API16(51, Vio16SetState, In(PVOID + VioStateRequest, HVIO), Named);
API16(29, Vio16GetFont, In(PVIOFONTINFO + VIOFONTINFO, HVIO),
      Out(p1 = Pointer + VIOFONTINFO.If(Rc(0))), Named);
API16(33, Vio16SetFont, In(PVIOFONTINFO + VIOFONTINFO, HVIO), Named);
API16(40, Vio16GetCp, In(USHORT, PUSHORT, HVIO), Out(p2 = PUShort), Named);
API16(42, Vio16SetCp, In(USHORT, USHORT, HVIO), Named);
API16(3, Vio16GetAnsi, In(PUSHORT, HVIO), Out(p1 = PUShort), Named);
API16(5, Vio16SetAnsi, In(USHORT, HVIO), Named);
API16(46, Vio16GetConfig, In(USHORT, PVIOCONFIGINFO, HVIO),
      Out(p2 = Pointer + VIOCONFIGINFO.If(Rc(0))), Named);
API16(11, Vio16PopUp, In(PUSHORT(PUShort), HVIO), Timed, Named);
API16(1, Vio16EndPopUp, In(HVIO), Named);
API16(23, Vio16ScrLock, In(USHORT, PUCHAR, HVIO), Out(p2 = PChar), TimedIf(p1 == 1), Named);
API16(18, Vio16ScrUnLock, In(HVIO), Named);
API16(25, Vio16SavRedrawWait, In(USHORT, PUSHORT, USHORT), Out(p2 = PUShort), Timed, Named);
API16(28, Vio16SavRedrawUndo, In(USHORT, USHORT, USHORT), Named);
API16(69, Vio16RedrawSize, In(PULONG), Out(p1 = PULong));
API16(8, Vio16PrtSc, In(HVIO), Named);
API16(50, Vio16PrtScToggle, In(HVIO), Named);
API16(45, Vio16Register, In(PSZ, PSZ, ULONG, ULONG), Named);
API16(70, Vio16GlobalReg, In(PSZ, PSZ, ULONG, ULONG, LONG), Named);
API16(6, Vio16DeRegister, In(), Named);
API16(56, Vio16CreatePS, In(PHVPS, SHORT, SHORT, SHORT, SHORT, HVPS), Out(p1 = PUShort), Named);
API16(61, Vio16DestroyPS, In(HVPS), Named);
API16(55, Vio16Associate, In(HDC, HVPS), Named);
API16(66, Vio16ShowPS, In(SHORT, SHORT, SHORT, HVPS), Named);
API16(59, Vio16GetOrg, In(PSHORT, PSHORT, HVPS), Out(p1 = PUShort, p2 = PUShort), Named);
API16(63, Vio16SetOrg, In(SHORT, SHORT, HVPS), Named);
API16(58, Vio16GetDeviceCellSize, In(PSHORT, PSHORT, HVPS), Out(p1 = PUShort, p2 = PUShort), Named);
API16(65, Vio16SetDeviceCellSize, In(SHORT, SHORT, HVPS), Named);
API16(60, Vio16CreateLogFont, In(PFATTRS(FATTRS), LONG, PSTR8 + HexDump(8), HVPS), Named);
API16(57, Vio16DeleteSetId, In(LONG, HVPS), Named);
API16(62, Vio16QuerySetIds, In(PLONG, PSTR8, PLONG, LONG, HVPS),
      Out(p1 = Pointer + ULongArray(p4).If(Rc(0)), p2 = Pointer + HexDump(8 * p4).If(Rc(0)),
          p3 = Pointer + ULongArray(p4).If(Rc(0))),
      Named);
API16(64, Vio16QueryFonts, In(PLONG, PFONTMETRICS, LONG, PLONG(PULong), PSZ, ULONG, HVPS),
      Out(p1 = PULong, p2 = FONTMETRICSArray(p3, *p4).If(Rc(0)).Else(Pointer), p4 = PULong), Named);

} // namespace rows
