// Dragging and dropping, from 32-bit programs.
#include "tracelibs/common/notation.h"

namespace rows {

API32(32, Drg32AccessDraginfo, In(PDRAGINFO + DRAGINFO), Returns(BOOL));
API32(33, Drg32AddStrHandle, In(PSZ), Returns(HSTR));
API32(34, Drg32AllocDraginfo, In(ULONG), Returns(PDRAGINFO), Out(rc = DRAGINFO.If(rc != 0)));
API32(35, Drg32AllocDragtransfer, In(ULONG), Returns(PDRAGTRANSFER));
API32(36, Drg32DeleteDraginfoStrHandles, In(PDRAGINFO + DRAGINFO), Returns(BOOL));
API32(37, Drg32DeleteStrHandle, In(HSTR), Returns(BOOL));
API32(38, Drg32Drag,
      In(HWND, PDRAGINFO + DRAGINFO, PDRAGIMAGE(DRAGIMAGEArray(p4)), ULONG, LONG, PVOID),
      Returns(HWND), Out(p2 = Pointer + DRAGINFO.If(rc != 0)));
API32(39, Drg32FreeDraginfo, In(PDRAGINFO + DRAGINFO), Returns(BOOL));
API32(40, Drg32FreeDragtransfer, In(PDRAGTRANSFER(DRAGTRANSFER)), Returns(BOOL));
API32(41, Drg32GetPS, In(HWND), Returns(HPS));
API32(42, Drg32PostTransferMsg, In(HWND, ULONG, PDRAGTRANSFER(DRAGTRANSFER), ULONG, ULONG, BOOL),
      Returns(BOOL));
API32(43, Drg32PushDraginfo, In(PDRAGINFO + DRAGINFO, HWND), Returns(BOOL));
API32(44, Drg32QueryDragitem, In(PDRAGINFO + DRAGINFO, ULONG, PDRAGITEM, ULONG), Returns(BOOL),
      Out(p3 = Pointer + DRAGITEM.If(rc != 0)));
API32(45, Drg32QueryDragitemCount, In(PDRAGINFO + DRAGINFO), Returns(ULONG));
API32(46, Drg32QueryDragitemPtr, In(PDRAGINFO + DRAGINFO, ULONG), Returns(PDRAGITEM),
      Out(rc = DRAGITEM.If(rc != 0)));
API32(47, Drg32QueryNativeRMF, In(PDRAGITEM + DRAGITEM, ULONG, PCHAR), Returns(BOOL),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)));
API32(48, Drg32QueryNativeRMFLen, In(PDRAGITEM + DRAGITEM), Returns(ULONG));
API32(49, Drg32QueryStrName, In(HSTR, ULONG, PSZ(Pointer)), Returns(ULONG),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)));
API32(50, Drg32QueryStrNameLen, In(HSTR), Returns(ULONG));
API32(51, Drg32QueryTrueType, In(PDRAGITEM + DRAGITEM, ULONG, PSZ(Pointer)), Returns(BOOL),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)));
API32(52, Drg32QueryTrueTypeLen, In(PDRAGITEM + DRAGITEM), Returns(ULONG));
API32(53, Drg32ReleasePS, In(HPS), Returns(BOOL));
API32(54, Drg32SendTransferMsg, In(HWND, ULONG(MessageIdULong), MPARAM, MPARAM),
      ReturnsWithoutStatus(MRESULT));
API32(55, Drg32SetDragPointer, In(PDRAGINFO + DRAGINFO, HPOINTER), Returns(BOOL));
API32(56, Drg32SetDragImage, In(PDRAGINFO + DRAGINFO, PDRAGIMAGE(DRAGIMAGEArray(p3)), ULONG, PVOID),
      Returns(BOOL));
API32(57, Drg32SetDragitem, In(PDRAGINFO + DRAGINFO, PDRAGITEM + DRAGITEM, ULONG, ULONG),
      Returns(BOOL));
API32(58, Drg32VerifyNativeRMF, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL));
API32(59, Drg32VerifyRMF, In(PDRAGITEM + DRAGITEM, PSZ, PSZ), Returns(BOOL));
API32(60, Drg32VerifyTrueType, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL));
API32(61, Drg32VerifyType, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL));
API32(62, Drg32VerifyTypeSet, In(PDRAGITEM + DRAGITEM, PSZ, ULONG, PSZ(Pointer)), Returns(BOOL),
      Out(p4 = Psz.If(rc != 0).Else(Pointer)));
API32(65, Drg32DragFiles,
      In(HWND, PSZ_PTR + PszArray(p5), PSZ_PTR + PszArray(p5), PSZ_PTR + PszArray(p5), ULONG,
         HPOINTER, ULONG, BOOL, ULONG),
      Returns(BOOL));
API32(66, Drg32AcceptDroppedFiles, In(HWND, PSZ, PSZ, ULONG, ULONG), Returns(BOOL));
API32(67, Drg32LazyDrag,
      In(HWND, PDRAGINFO + DRAGINFO, PDRAGIMAGE(DRAGIMAGEArray(p4)), ULONG, PVOID), Returns(BOOL),
      Since(2, 30));
API32(68, Drg32CancelLazyDrag, In(), Returns(BOOL), Since(2, 30));
API32(69, Drg32LazyDrop, In(HWND, ULONG, PPOINTL(POINTL)), Returns(BOOL), Since(2, 30));
API32(70, Drg32QueryDraginfoPtr, In(PDRAGINFO + DRAGINFO), Returns(PDRAGINFO),
      Out(rc = DRAGINFO.If(rc != 0)), Since(2, 30));
API32(71, Drg32QueryDraginfoPtrFromHwnd, In(HWND), Returns(PDRAGINFO),
      Out(rc = DRAGINFO.If(rc != 0)), Since(2, 30));
API32(72, Drg32QueryDraginfoPtrFromDragitem, In(PDRAGITEM + DRAGITEM), Returns(PDRAGINFO),
      Out(rc = DRAGINFO.If(rc != 0)), Since(2, 30));
API32(73, Drg32QueryDragStatus, In(), Returns(ULONG), Since(2, 30));
API32(74, Drg32ReallocDraginfo, In(PDRAGINFO + DRAGINFO, ULONG), Returns(PDRAGINFO),
      Out(rc = DRAGINFO.If(rc != 0)), Since(2, 30));
API32(75, Drg32QueryFormat, In(PDRAGITEM + DRAGITEM, PSZ, ULONG, PSZ(Pointer), ULONG),
      Returns(ULONG), Out(p4 = Psz.If(rc != 0).Else(Pointer)), Since(2, 40));

} // namespace rows
