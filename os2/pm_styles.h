// The styles of windows, menu items and controls. The resource compiler needs them too.
#pragma once

#include "os2/types.h"

// Style constants in several families, combined with OR into one value. The WS_ bits sit above the
// low word, which leaves the low word to the styles of the window's own class. Bits of different
// families overlap, so a value has meaning only together with the class or call it is meant for.
inline constexpr ULONG WS_GROUP = 0x00010000;
inline constexpr ULONG WS_TABSTOP = 0x00020000;
inline constexpr ULONG WS_DISABLED = 0x40000000;
inline constexpr ULONG WS_VISIBLE = 0x80000000;

// Not the same bit as FCF_DLGBORDER, which is 0x0100. In a set of FCF_ flags this value would mean
// FCF_HORZSCROLL.
inline constexpr ULONG FS_DLGBORDER = 0x0080;

inline constexpr ULONG FCF_TITLEBAR = 0x0001;
inline constexpr ULONG FCF_SYSMENU = 0x0002;
inline constexpr ULONG FCF_MENU = 0x0004;
inline constexpr ULONG FCF_SIZEBORDER = 0x0008;
inline constexpr ULONG FCF_MINBUTTON = 0x0010;
inline constexpr ULONG FCF_MAXBUTTON = 0x0020;
inline constexpr ULONG FCF_SHELLPOSITION = 0x0400;
inline constexpr ULONG FCF_TASKLIST = 0x0800;
inline constexpr ULONG FCF_ICON = 0x4000;
inline constexpr ULONG FCF_ACCELTABLE = 0x8000;

inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_SUBMENU = 0x0010;

inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;

inline constexpr ULONG SS_TEXT = 0x0001;
inline constexpr ULONG SS_ICON = 0x0003;
inline constexpr ULONG SS_BITMAP = 0x0004;
// The kinds of static control are numbers, not bits: SS_ICON (3) contains the bit of SS_TEXT (1).
// Mask first, then compare: 0x0101 & 0x007F gives SS_TEXT, and DT_CENTER remains outside the mask.
inline constexpr ULONG SS_PRIMARYSTYLES = 0x007F;

inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_MNEMONIC = 0x2000;
inline constexpr ULONG DT_WORDBREAK = 0x4000;

inline constexpr ULONG BS_PUSHBUTTON = 0x0000;
inline constexpr ULONG BS_CHECKBOX = 0x0001;
inline constexpr ULONG BS_AUTOCHECKBOX = 0x0002;
inline constexpr ULONG BS_RADIOBUTTON = 0x0003;
inline constexpr ULONG BS_3STATE = 0x0005;
inline constexpr ULONG BS_AUTO3STATE = 0x0006;
inline constexpr ULONG BS_AUTORADIOBUTTON = 0x0004;
// Button kinds are numbers as well. 0x0402 & 0x000F is BS_AUTOCHECKBOX, with BS_DEFAULT left over.
inline constexpr ULONG BS_PRIMARYSTYLES = 0x000F;
inline constexpr ULONG BS_DEFAULT = 0x0400;

inline constexpr ULONG ES_AUTOSCROLL = 0x0004;
inline constexpr ULONG ES_MARGIN = 0x0008;

inline constexpr ULONG MLS_WORDWRAP = 0x0001;
inline constexpr ULONG MLS_BORDER = 0x0002;
inline constexpr ULONG MLS_VSCROLL = 0x0004;
inline constexpr ULONG MLS_HSCROLL = 0x0008;

inline constexpr ULONG SBS_VERT = 0x0001;

inline constexpr ULONG SPBS_READONLY = 0x0002;
inline constexpr ULONG SPBS_MASTER = 0x0010;

inline constexpr ULONG WS_SYNCPAINT = 0x02000000;
inline constexpr ULONG WS_CLIPCHILDREN = 0x20000000;
inline constexpr ULONG WS_CLIPSIBLINGS = 0x10000000;
inline constexpr ULONG WS_MINIMIZED = 0x01000000;
inline constexpr ULONG WS_MAXIMIZED = 0x00800000;

inline constexpr ULONG FCF_VERTSCROLL = 0x0040;
inline constexpr ULONG FCF_HORZSCROLL = 0x0080;
inline constexpr ULONG FCF_DLGBORDER = 0x0100;
inline constexpr ULONG FCF_BORDER = 0x0200;
inline constexpr ULONG FCF_NOBYTEALIGN = 0x1000;
inline constexpr ULONG FCF_NOMOVEWITHOWNER = 0x2000;
// The low six flags (0x003F) plus shell position, task list, icon and accelerator table. It
// includes FCF_MENU, FCF_ICON and FCF_ACCELTABLE, so the module must supply those resources or the
// frame is not created.
inline constexpr ULONG FCF_STANDARD = 0xCC3F;
