// Menus: the styles and attributes of items, and the messages that change them.
#pragma once

#include "os2/pm_messages.h"

inline constexpr USHORT MIS_TEXT = 0x0001;
inline constexpr USHORT MIS_SEPARATOR = 0x0004;
inline constexpr USHORT MIS_SUBMENU = 0x0010;

inline constexpr USHORT MIA_CHECKED = 0x2000;
inline constexpr USHORT MIA_DISABLED = 0x4000;

// The first parameter of each is the item's id and whether to look in submenus.
inline constexpr ULONG MM_QUERYITEMATTR = 0x0191;
inline constexpr ULONG MM_SETITEMATTR = 0x0192;
inline constexpr ULONG MM_QUERYITEMRECT = 0x0194;
