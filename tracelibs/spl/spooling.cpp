// Writing a job through the queue manager, and stored printer data.
#include "os2/pm_dialogs.h"
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Spl16QmOpen, In(PSZ, LONG, PQMOPENDATA(DEVOPENDATA(p2))), Returns(HSPL), Named);
API32(301, Spl32QmOpen, In(PSZ, LONG, PQMOPENDATA(DEVOPENDATA(p2))), Returns(HSPL), NamedWithForm);
API16(2, Spl16QmStartDoc, In(HSPL, PSZ), Returns(BOOL), Named);
API32(302, Spl32QmStartDoc, In(HSPL, PSZ), Returns(BOOL), NamedWithForm);
API16(4, Spl16QmWrite, In(HSPL, LONG, PBYTE + HexDump(p2)), Returns(BOOL), Named);
API32(304, Spl32QmWrite, In(HSPL, LONG, PVOID + HexDump(p2)), Returns(BOOL), NamedWithForm);
API16(3, Spl16QmEndDoc, In(HSPL), Returns(USHORT), Named);
API32(303, Spl32QmEndDoc, In(HSPL), Returns(ULONG), NamedWithForm);
API16(6, Spl16QmClose, In(HSPL), Returns(BOOL), Named);
API32(306, Spl32QmClose, In(HSPL), Returns(BOOL), NamedWithForm);
API16(5, Spl16QmAbort, In(HSPL), Returns(BOOL), Named);
API32(305, Spl32QmAbort, In(HSPL), Returns(BOOL), NamedWithForm);
API16(8, Spl16QmAbortDoc, In(HSPL), Returns(BOOL), Named);
API32(308, Spl32QmAbortDoc, In(HSPL), Returns(BOOL), NamedWithForm);
API16(7, Spl16MessageBox, In(PSZ, USHORT, USHORT, PSZ, PSZ, USHORT, USHORT),
      Returns(USHORT, Not<MBID_ERROR>).Widened(), Named);
API32(307, Spl32MessageBox, In(PSZ, ULONG, ULONG, PSZ, PSZ, ULONG, ULONG),
      Returns(ULONG, Not<MBID_ERROR>), NamedWithForm);
API16(50, Spl16StdOpen, In(HDC), Returns(BOOL), Named);
API32(350, Spl32StdOpen, In(HDC), Returns(BOOL), NamedWithForm);
API16(51, Spl16StdClose, In(HDC), Returns(BOOL), Named);
API32(351, Spl32StdClose, In(HDC), Returns(BOOL), NamedWithForm);
API16(52, Spl16StdStart, In(HDC), Returns(BOOL), Named);
API32(352, Spl32StdStart, In(HDC), Returns(BOOL), NamedWithForm);
API16(53, Spl16StdStop, In(HDC), Returns(HSTD), Named);
API32(353, Spl32StdStop, In(HDC), Returns(HSTD), NamedWithForm);
API16(54, Spl16StdDelete, In(HSTD), Returns(BOOL), Named);
API32(354, Spl32StdDelete, In(HSTD), Returns(BOOL), NamedWithForm);
API16(55, Spl16StdGetBits, In(HSTD, LONG, LONG, PCH), Returns(BOOL),
      Out(p4 = Pointer + HexDump(p3).If(rc != 0)), Named);
API32(355, Spl32StdGetBits, In(HSTD, LONG, LONG, PCH), Returns(BOOL),
      Out(p4 = Pointer + HexDump(p3).If(rc != 0)), NamedWithForm);
API16(56, Spl16StdQueryLength, In(HSTD), Returns(LONG), Named);
API32(356, Spl32StdQueryLength, In(HSTD), Returns(LONG), NamedWithForm);
API32(607, Spl32QmNewPage, In(HSPL, ULONG), Returns(BOOL), Since(2, 30), Named);
API32(608, Spl32QmGetJobID, In(HSPL, ULONG, PVOID, ULONG, PULONG), Returns(ULONG, Zero),
      Out(p3 = Pointer + QMJOBINFO(p4, p2).If(Rc(0, ERROR_MORE_DATA)), p5 = PULong), Since(2, 30),
      Named);

} // namespace rows
