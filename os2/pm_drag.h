// Direct manipulation: dragging and dropping.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

using HSTR = LHANDLE;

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
