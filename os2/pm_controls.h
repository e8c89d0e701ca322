// The controls of a dialog: their styles, messages and notifications.
#pragma once

#include "os2/pm_messages.h"

inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_GROUPBOX = 0x0002;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_PRIMARYSTYLES = 0x007F;

inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_MNEMONIC = 0x2000;
inline constexpr ULONG DT_WORDBREAK = 0x4000;

inline constexpr ULONG BS_PUSHBUTTON = 0x0000;
inline constexpr ULONG BS_CHECKBOX = 0x0001;
inline constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
inline constexpr ULONG BS_RADIOBUTTON = 0x0003;
inline constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_HELP = 0x0100;
inline constexpr ULONG BS_DEFAULT = 0x0400;

inline constexpr ULONG BM_CLICK = 0x0120;
inline constexpr ULONG BM_QUERYCHECK = 0x0124;
inline constexpr ULONG BM_SETCHECK = 0x0125;
inline constexpr USHORT BN_CLICKED = 1;

inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
inline constexpr ULONG ES_MARGIN = 0x0008;

inline constexpr ULONG EM_QUERYCHANGED = 0x0140;
inline constexpr ULONG EM_SETTEXTLIMIT = 0x0143;

inline constexpr ULONG LM_QUERYSELECTION = 0x0165;
inline constexpr USHORT LN_SELECT = 1;
inline constexpr USHORT LN_ENTER = 5;
inline constexpr LONG LIT_NONE = -1;

inline constexpr ULONG MLS_WORDWRAP = 0x0001;
inline constexpr ULONG MLS_BORDER = 0x0002;
inline constexpr ULONG MLS_VSCROLL = 0x0004;
inline constexpr ULONG MLS_HSCROLL = 0x0008;

inline constexpr ULONG MLM_SETTEXTLIMIT = 0x01B0;
inline constexpr ULONG MLM_SETWRAP = 0x01B4;
inline constexpr ULONG MLM_SETREADONLY = 0x01B8;
inline constexpr ULONG MLM_FORMAT = 0x01C4;
inline constexpr ULONG MLM_SETIMPORTEXPORT = 0x01CE;
inline constexpr ULONG MLM_IMPORT = 0x01CF;
inline constexpr ULONG MLFIE_NOTRANS = 1;

// A place in the text of an MLE; -1 is the cursor's.
using IPT = LONG;

inline constexpr ULONG SPBS_READONLY = 0x0002;
inline constexpr ULONG SPBS_MASTER = 0x0010;

inline constexpr ULONG SPBM_QUERYVALUE = 0x0205;
inline constexpr ULONG SPBM_SETARRAY = 0x0206;
inline constexpr ULONG SPBM_SETLIMITS = 0x0207; // the upper limit comes first
inline constexpr ULONG SPBM_SETCURRENTVALUE = 0x0208;
inline constexpr USHORT SPBN_UPARROW = 0x020A;
inline constexpr USHORT SPBN_DOWNARROW = 0x020B;
inline constexpr USHORT SPBQ_DONOTUPDATE = 3;
