// Direct manipulation: dragging and dropping.
#pragma once

#include "os2/geometry.h"
#include "os2/pm_messages.h"

using HSTR = LHANDLE;

// Describes one dragged object. Its strings are handles and not pointers, because source and
// target may be different processes; DrgAddStrHandle makes them and DrgQueryStrName reads them.
struct OS2_PACKED DRAGITEM {
    HWND hwndItem;
    ULONG ulItemID;
    HSTR hstrType;
    HSTR hstrRMF;
    HSTR hstrContainerName;
    HSTR hstrSourceName;
    HSTR hstrTargetName;
    SHORT cxOffset;
    SHORT cyOffset;
    USHORT fsControl;
    USHORT fsSupportedOps;
};
static_assert(sizeof(DRAGITEM) == 36);

// The items follow, cbDragitem bytes each.
struct OS2_PACKED DRAGINFO {
    // Counts the head and its items together: with three items of 36 bytes it is 20 + 108 = 128.
    ULONG cbDraginfo;
    USHORT cbDragitem;
    USHORT usOperation;
    HWND hwndSource;
    SHORT xDrop;
    SHORT yDrop;
    USHORT cditem;
    USHORT usReserved;
};
static_assert(sizeof(DRAGINFO) == 20);

struct OS2_PACKED DRAGIMAGE {
    USHORT cb;
    USHORT cptl;
    LHANDLE hImage;
    SIZEL sizlStretch;
    ULONG fl;
    SHORT cxOffset;
    SHORT cyOffset;
};
static_assert(sizeof(DRAGIMAGE) == 24);

// The two forms differ just in how pditem is written; both kinds of pointer take four bytes, so
// the sizes agree.
template <class Form>
struct OS2_PACKED DragTransfer {
    ULONG cb;
    HWND hwndClient;
    PointerIn<Form, DRAGITEM> pditem;
    HSTR hstrSelectedRMF;
    HSTR hstrRenderToName;
    ULONG ulTargetInfo;
    USHORT usOperation;
    USHORT fsReply;
};
using DRAGTRANSFER = DragTransfer<Form32>;
using DRAGTRANSFER16 = DragTransfer<Form16>;
static_assert(sizeof(DRAGTRANSFER) == 28 && sizeof(DRAGTRANSFER16) == 28);

inline constexpr USHORT DO_DEFAULT = 0xBFFE;

// The source allocates the block, fills its items with DrgSetDragitem and then passes it to
// DrgDrag.
ENTRY(PMDRAG, 34) DRAGINFO* DrgAllocDraginfo(ULONG count);
ENTRY(PMDRAG, 39) BOOL DrgFreeDraginfo(DRAGINFO* info);
// A target calls this before it reads a block that a drag message brought, and releases it with
// DrgFreeDraginfo.
ENTRY(PMDRAG, 32) BOOL DrgAccessDraginfo(DRAGINFO* info);
ENTRY(PMDRAG, 45) ULONG DrgQueryDragitemCount(DRAGINFO* info);
// Points into the block itself, so the pointer ends with the block; DrgQueryDragitem copies the
// item instead.
ENTRY(PMDRAG, 46) DRAGITEM* DrgQueryDragitemPtr(DRAGINFO* info, ULONG index);
ENTRY(PMDRAG, 44) BOOL DrgQueryDragitem(DRAGINFO* info, ULONG size, DRAGITEM* item, ULONG index);
ENTRY(PMDRAG, 57)
BOOL DrgSetDragitem(DRAGINFO* info, const DRAGITEM* item, ULONG size, ULONG index);
ENTRY(PMDRAG, 36) BOOL DrgDeleteDraginfoStrHandles(DRAGINFO* info);
ENTRY(PMDRAG, 35) DRAGTRANSFER* DrgAllocDragtransfer(ULONG count);
ENTRY(PMDRAG, 40) BOOL DrgFreeDragtransfer(DRAGTRANSFER* transfer);
ENTRY(PMDRAG, 33) HSTR DrgAddStrHandle(PCSZ text);
ENTRY(PMDRAG, 37) BOOL DrgDeleteStrHandle(HSTR handle);
// The size includes the closing zero, which DrgQueryStrNameLen doesn't count.
ENTRY(PMDRAG, 49) ULONG DrgQueryStrName(HSTR handle, ULONG size, PSZ buffer);
ENTRY(PMDRAG, 50) ULONG DrgQueryStrNameLen(HSTR handle);
ENTRY(PMDRAG, 54)
MRESULT DrgSendTransferMsg(HWND window, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMDRAG, 42)
BOOL DrgPostTransferMsg(HWND window, ULONG message, DRAGTRANSFER* transfer, ULONG flags,
                        ULONG reserved, BOOL retry);
// Looks for the pair in hstrRMF, where it is written like <DRM_OS2FILE,DRF_TEXT>.
ENTRY(PMDRAG, 59) BOOL DrgVerifyRMF(const DRAGITEM* item, PCSZ mechanism, PCSZ format);
ENTRY(PMDRAG, 38)
HWND DrgDrag(HWND source, DRAGINFO* info, PCVOID images, ULONG count, LONG endKey, PVOID reserved);
