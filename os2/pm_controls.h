// The controls of a dialog: their messages and notifications.
#pragma once

#include "os2/pm_messages.h"
#include "os2/pm_styles.h"

inline constexpr ULONG BM_CLICK = 0x0120;
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;
inline constexpr USHORT BN_CLICKED = 1;

inline constexpr ULONG CCF_COUNTCOLORS = 0x10;
inline constexpr ULONG CCF_ALLCOLORS = 0x20;

inline constexpr ULONG EM_QUERYCHANGED = 0x0140;
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;

inline constexpr USHORT LN_SELECT = 1;
inline constexpr USHORT LN_ENTER = 5;

inline constexpr ULONG MLM_SETTEXTLIMIT = 0x01B0;
inline constexpr ULONG MLM_SETWRAP = 0x01B4;
inline constexpr ULONG MLM_SETREADONLY = 0x01B8;
inline constexpr ULONG MLM_FORMAT = 0x01C4;
inline constexpr ULONG MLM_SETIMPORTEXPORT = 0x01CE;
inline constexpr ULONG MLM_IMPORT = 0x01CF;
inline constexpr ULONG MLFIE_NOTRANS = 1;

// A place in the text of an MLE; -1 is the cursor's.
using IPT = LONG;

inline constexpr ULONG SPBM_QUERYVALUE = 0x0205;
inline constexpr ULONG SPBM_SETARRAY = 0x0206;
inline constexpr ULONG SPBM_SETLIMITS = 0x0207; // the upper limit comes first
inline constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208;
inline constexpr USHORT SPBN_UPARROW = 0x020A;
inline constexpr USHORT SPBN_DOWNARROW = 0x020B;
inline constexpr USHORT SPBQ_DONOTUPDATE = 3;

struct OS2_PACKED CTLCOLOR {
    LONG clrIndex;
    LONG clrValue;
};
static_assert(sizeof(CTLCOLOR) == 8);
