// Menus: the messages that query and change their items.
#pragma once

#include "os2/pm_messages.h"
#include "os2/pm_styles.h"

// The first parameter of each is the item's id and whether to look in submenus.
inline constexpr ULONG MM_QUERYITEMATTR = 0x0191;
inline constexpr ULONG MM_SETITEMATTR = 0x0192;
inline constexpr ULONG MM_QUERYITEMRECT = 0x0194;

ENTRY(PMWIN, 778) HWND WinLoadMenu(HWND owner, HMODULE module, ULONG id);

ENTRY(PMWIN, 937)
BOOL WinPopupMenu(HWND parent, HWND owner, HWND menu, LONG x, LONG y, LONG item, ULONG options);
