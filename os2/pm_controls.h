// The controls of a dialog: their messages and notifications.
#pragma once

#include "os2/pm_messages.h"
#include "os2/pm_styles.h"

// Numbers the messages that a program sends to buttons, entry fields, lists, spin buttons and
// scroll bars, and the notifications that come back. A notification arrives in WM_CONTROL, with
// the control's id in the low word of the first parameter and the code in the high word.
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
// Names the buffer and its length, which MLM_IMPORT then copies from, so it has to be sent first.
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
// Goes with SPBM_QUERYVALUE, and reads the value without changing what the field shows.
inline constexpr USHORT SPBQ_DONOTUPDATE = 3;

struct OS2_PACKED CTLCOLOR {
    LONG clrIndex;
    LONG clrValue;
};
static_assert(sizeof(CTLCOLOR) == 8);

inline constexpr ULONG LM_QUERYITEMCOUNT = 0x0160;
inline constexpr ULONG LM_INSERTITEM = 0x0161;
inline constexpr ULONG LM_SETTOPINDEX = 0x0162;
inline constexpr ULONG LM_DELETEITEM = 0x0163;
inline constexpr ULONG LM_SELECTITEM = 0x0164;
inline constexpr ULONG LM_QUERYSELECTION = 0x0165;
inline constexpr ULONG LM_SETITEMTEXT = 0x0166;
inline constexpr ULONG LM_QUERYITEMTEXTLENGTH = 0x0167;
inline constexpr ULONG LM_QUERYITEMTEXT = 0x0168;
inline constexpr ULONG LM_SETITEMHANDLE = 0x0169;
inline constexpr ULONG LM_QUERYITEMHANDLE = 0x016A;
inline constexpr ULONG LM_SEARCHSTRING = 0x016B;
inline constexpr ULONG LM_QUERYTOPINDEX = 0x016D;
inline constexpr ULONG LM_DELETEALL = 0x016E;

// The LIT_ values overlap, so their meaning depends on where they stand: -3 asks for descending
// order when inserting but reports an error when returned. A result has to be cast to SHORT before
// the comparison, since 0xFFFF taken as a USHORT is 65535 and does not equal -1.
inline constexpr SHORT LIT_NONE = -1;
inline constexpr SHORT LIT_FIRST = -1;
inline constexpr SHORT LIT_END = -1;
inline constexpr SHORT LIT_SORTASCENDING = -2;
inline constexpr SHORT LIT_SORTDESCENDING = -3;
inline constexpr SHORT LIT_ERROR = -3;
inline constexpr SHORT LIT_MEMERROR = -2;

inline constexpr USHORT LSS_CASESENSITIVE = 0x0001;
inline constexpr USHORT LSS_PREFIX = 0x0002;
inline constexpr USHORT LSS_SUBSTRING = 0x0004;

inline constexpr ULONG SBM_SETSCROLLBAR = 0x01A0;
inline constexpr ULONG SBM_SETPOS = 0x01A1;
inline constexpr ULONG SBM_QUERYPOS = 0x01A2;
inline constexpr ULONG SBM_QUERYRANGE = 0x01A3;
inline constexpr ULONG SBM_SETTHUMBSIZE = 0x01A6;

// These come in the high word of the second parameter of WM_VSCROLL and WM_HSCROLL, with the
// slider's position in the low word.
inline constexpr USHORT SB_LINEUP = 1;
inline constexpr USHORT SB_LINEDOWN = 2;
inline constexpr USHORT SB_PAGEUP = 3;
inline constexpr USHORT SB_PAGEDOWN = 4;
inline constexpr USHORT SB_SLIDERTRACK = 5;
inline constexpr USHORT SB_SLIDERPOSITION = 6;
inline constexpr USHORT SB_ENDSCROLL = 7;

// Being zero, this style can't be found with a bit test.
inline constexpr ULONG SBS_HORZ = 0x0000;
