// The data that opens a device context, and the forms that a printer offers.
#pragma once

#include "os2/types.h"

// The driver's own data runs on to cb.
struct OS2_PACKED DRIVDATA {
    ULONG cb;
    LONG lVersion;
    CHAR szDeviceName[32];
    BYTE abGeneralData[1];
};
static_assert(sizeof(DRIVDATA) == 41);

// A caller passes as many of these items as it likes, and their count.
template <class Form>
struct OS2_PACKED DEVOPENSTRUC {
    PointerIn<Form, char> pszLogAddress;
    PointerIn<Form, char> pszDriverName;
    PointerIn<Form, DRIVDATA> pdriv;
    PointerIn<Form, char> pszDataType;
    PointerIn<Form, char> pszComment;
    PointerIn<Form, char> pszQueueProcName;
    PointerIn<Form, char> pszQueueProcParams;
    PointerIn<Form, char> pszSpoolerParams;
    PointerIn<Form, char> pszNetworkParams;
};
static_assert(sizeof(DEVOPENSTRUC<Form32>) == 36);

struct OS2_PACKED HCINFO {
    CHAR szFormname[32];
    LONG cx;
    LONG cy;
    LONG xLeftClip;
    LONG yBottomClip;
    LONG xRightClip;
    LONG yTopClip;
    LONG xPels;
    LONG yPels;
    LONG flAttributes;
};
static_assert(sizeof(HCINFO) == 68);
