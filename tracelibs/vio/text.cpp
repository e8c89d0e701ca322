// Writing, reading and scrolling text, and the video buffers.
#include "os2/lib/call16.h"
#include "os2/video.h"
#include "tracelibs/common/notation.h"

// How many attribute bytes a character cell has depends on the video mode.
static Value QueryAttributeBytes() {
    VIOMODEINFO mode;
    mode.cb = sizeof mode;
    if (Call16(Vio16GetMode, ToFar16(&mode), 0) != NO_ERROR)
        return {};
    return mode.attrib;
}

namespace rows {

constexpr Expression AttributeBytes{[](const Call&) { return QueryAttributeBytes(); }};

API16(19, Vio16WrtTTY, In(PCH + HexDump(p2), USHORT, HVIO), Named);
API16(53, Vio16WrtNChar, In(PCH(PChar), USHORT, USHORT, USHORT, HVIO), Named);
API16(52, Vio16WrtNCell, In(PBYTE + HexDump(AttributeBytes + 1), USHORT, USHORT, USHORT, HVIO),
      Named);
API16(26, Vio16WrtNAttr, In(PBYTE + HexDump(AttributeBytes), USHORT, USHORT, USHORT, HVIO), Named);
API16(13, Vio16WrtCharStr, In(PCH + HexDump(p2), USHORT, USHORT, USHORT, HVIO), Named);
API16(48, Vio16WrtCharStrAtt,
      In(PCH + HexDump(p2), USHORT, USHORT, USHORT, PBYTE + HexDump(AttributeBytes * p2), HVIO),
      Named);
API16(10, Vio16WrtCellStr, In(PCH + HexDump(p2), USHORT, USHORT, USHORT, HVIO), Named);
API16(30, Vio16ReadCharStr, In(PCH, PUSHORT(PUShort), USHORT, USHORT, HVIO),
      Out(p1 = Pointer + HexDump(*p2).If(Rc(0)), p2 = PUShort), Named);
API16(24, Vio16ReadCellStr, In(PCH, PUSHORT(PUShort), USHORT, USHORT, HVIO),
      Out(p1 = Pointer + HexDump(*p2).If(Rc(0)), p2 = PUShort), Named);
API16(7, Vio16ScrollUp,
      In(USHORT, USHORT, USHORT, USHORT, USHORT, PBYTE + HexDump(AttributeBytes + 1), HVIO), Named);
API16(47, Vio16ScrollDn,
      In(USHORT, USHORT, USHORT, USHORT, USHORT, PBYTE + HexDump(AttributeBytes + 1), HVIO), Named);
API16(44, Vio16ScrollLf,
      In(USHORT, USHORT, USHORT, USHORT, USHORT, PBYTE + HexDump(AttributeBytes + 1), HVIO), Named);
API16(12, Vio16ScrollRt,
      In(USHORT, USHORT, USHORT, USHORT, USHORT, PBYTE + HexDump(AttributeBytes + 1), HVIO), Named);
API16(31, Vio16GetBuf, In(PULONG, PUSHORT, HVIO),
      Out(p1 = PULong + HexDump(*p2).Of(*p1).If(Rc(0)), p2 = PUShort), Named);
API16(43, Vio16ShowBuf, In(USHORT, USHORT, HVIO), Named);
API16(2, Vio16GetPhysBuf, In(PVIOPHYSBUF + VIOPHYSBUF, USHORT),
      Out(p1 = Pointer + VIOPHYSBUF.If(Rc(0))), Named);
API16(75, Vio16CheckCharType, In(PUSHORT, USHORT, USHORT, HVIO), Out(p1 = PUShort), Named);

} // namespace rows
