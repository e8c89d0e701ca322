// Dragging and dropping, from 16-bit programs.
#include "tracelibs/common/notation.h"

namespace rows {

API16(1, Drg16AccessDraginfo, In(PDRAGINFO + DRAGINFO), Returns(BOOL), NamedWithForm);
API16(2, Drg16AddStrHandle, In(PSZ), Returns(HSTR), NamedWithForm);
API16(3, Drg16AllocDraginfo, In(USHORT), Returns(PDRAGINFO), Out(rc = DRAGINFO.If(rc != 0)),
      NamedWithForm);
API16(4, Drg16AllocDragtransfer, In(USHORT), Returns(PDRAGTRANSFER), NamedWithForm);
API16(5, Drg16DeleteDraginfoStrHandles, In(PDRAGINFO + DRAGINFO), Returns(BOOL), NamedWithForm);
API16(6, Drg16DeleteStrHandle, In(HSTR), Returns(BOOL), NamedWithForm);
API16(7, Drg16Drag,
      In(HWND, PDRAGINFO + DRAGINFO, PDRAGIMAGE(DRAGIMAGEArray(p4)), USHORT, SHORT, PVOID),
      Returns(HWND), Out(p2 = Pointer + DRAGINFO.If(rc != 0)), NamedWithForm);
API16(8, Drg16FreeDraginfo, In(PDRAGINFO + DRAGINFO), Returns(BOOL), NamedWithForm);
API16(9, Drg16FreeDragtransfer, In(PDRAGTRANSFER(DRAGTRANSFER)), Returns(BOOL), NamedWithForm);
API16(10, Drg16GetPS, In(HWND), Returns(HPS), NamedWithForm);
API16(11, Drg16PostTransferMsg, In(HWND, USHORT, PDRAGTRANSFER(DRAGTRANSFER), USHORT, USHORT, BOOL),
      Returns(BOOL), NamedWithForm);
API16(12, Drg16PushDraginfo, In(PDRAGINFO + DRAGINFO, HWND), Returns(BOOL), NamedWithForm);
API16(13, Drg16QueryDragitem, In(PDRAGINFO + DRAGINFO, USHORT, PDRAGITEM, USHORT), Returns(BOOL),
      Out(p3 = Pointer + DRAGITEM.If(rc != 0)), NamedWithForm);
API16(14, Drg16QueryDragitemCount, In(PDRAGINFO + DRAGINFO), Returns(USHORT), NamedWithForm);
API16(15, Drg16QueryDragitemPtr, In(PDRAGINFO + DRAGINFO, USHORT), Returns(PDRAGITEM),
      Out(rc = DRAGITEM.If(rc != 0)), NamedWithForm);
API16(16, Drg16QueryNativeRMF, In(PDRAGITEM + DRAGITEM, USHORT, PCHAR), Returns(BOOL),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)), NamedWithForm);
API16(17, Drg16QueryNativeRMFLen, In(PDRAGITEM + DRAGITEM), Returns(USHORT), NamedWithForm);
API16(18, Drg16QueryStrName, In(HSTR, USHORT, PSZ(Pointer)), Returns(USHORT),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)), NamedWithForm);
API16(19, Drg16QueryStrNameLen, In(HSTR), Returns(USHORT), NamedWithForm);
API16(20, Drg16QueryTrueType, In(PDRAGITEM + DRAGITEM, USHORT, PSZ(Pointer)), Returns(BOOL),
      Out(p3 = Psz.If(rc != 0).Else(Pointer)), NamedWithForm);
API16(21, Drg16QueryTrueTypeLen, In(PDRAGITEM + DRAGITEM), Returns(USHORT), NamedWithForm);
API16(22, Drg16ReleasePS, In(HPS), Returns(BOOL), NamedWithForm);
API16(23, Drg16SendTransferMsg, In(HWND, USHORT(MessageIdUShort), MPARAM, MPARAM),
      ReturnsWithoutStatus(MRESULT), NamedWithForm);
API16(24, Drg16SetDragPointer, In(PDRAGINFO + DRAGINFO, HPOINTER), Returns(BOOL), NamedWithForm);
API16(25, Drg16SetDragImage,
      In(PDRAGINFO + DRAGINFO, PDRAGIMAGE(DRAGIMAGEArray(p3)), USHORT, PVOID), Returns(BOOL),
      NamedWithForm);
API16(26, Drg16SetDragitem, In(PDRAGINFO + DRAGINFO, PDRAGITEM + DRAGITEM, USHORT, USHORT),
      Returns(BOOL), NamedWithForm);
API16(27, Drg16VerifyNativeRMF, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL), NamedWithForm);
API16(28, Drg16VerifyRMF, In(PDRAGITEM + DRAGITEM, PSZ, PSZ), Returns(BOOL), NamedWithForm);
API16(29, Drg16VerifyTrueType, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL), NamedWithForm);
API16(30, Drg16VerifyType, In(PDRAGITEM + DRAGITEM, PSZ), Returns(BOOL), NamedWithForm);
API16(31, Drg16VerifyTypeSet, In(PDRAGITEM + DRAGITEM, PSZ, USHORT, PSZ(Pointer)), Returns(BOOL),
      Out(p4 = Psz.If(rc != 0).Else(Pointer)), NamedWithForm);
API16(63, Drg16DragFiles,
      In(HWND, PSZ_PTR + PszArray(p5), PSZ_PTR + PszArray(p5), PSZ_PTR + PszArray(p5), USHORT,
         HPOINTER, USHORT, BOOL, ULONG),
      Returns(BOOL), NamedWithForm);
API16(64, Drg16AcceptDroppedFiles, In(HWND, PSZ, PSZ, USHORT, USHORT), Returns(BOOL),
      NamedWithForm);

} // namespace rows
