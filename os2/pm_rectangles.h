// The window system's arithmetic of rectangles.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

// Declares rectangle helpers that take the anchor first and work on the caller's memory: a plain
// RECTL pointer receives the result, and const ones are inputs.
ENTRY(PMWIN, 868)
BOOL WinSetRect(HAB anchor, RECTL* rectangle, LONG left, LONG bottom, LONG right, LONG top);
ENTRY(PMWIN, 869) BOOL WinSetRectEmpty(HAB anchor, RECTL* rectangle);
ENTRY(PMWIN, 710) BOOL WinCopyRect(HAB anchor, RECTL* target, const RECTL* source);
ENTRY(PMWIN, 741) BOOL WinEqualRect(HAB anchor, const RECTL* first, const RECTL* second);
ENTRY(PMWIN, 770) BOOL WinIsRectEmpty(HAB anchor, const RECTL* rectangle);
ENTRY(PMWIN, 792) BOOL WinOffsetRect(HAB anchor, RECTL* rectangle, LONG cx, LONG cy);
// Moves both opposite sides by the amount: 10 to 20 inflated by 2 becomes 8 to 22.
ENTRY(PMWIN, 762) BOOL WinInflateRect(HAB anchor, RECTL* rectangle, LONG cx, LONG cy);
// The left and bottom edges count as inside, the right and top edges do not.
ENTRY(PMWIN, 797) BOOL WinPtInRect(HAB anchor, const RECTL* rectangle, const POINTL* point);

// Both give false when the result is empty.
ENTRY(PMWIN, 764)
BOOL WinIntersectRect(HAB anchor, RECTL* target, const RECTL* first, const RECTL* second);
ENTRY(PMWIN, 891)
BOOL WinUnionRect(HAB anchor, RECTL* target, const RECTL* first, const RECTL* second);
