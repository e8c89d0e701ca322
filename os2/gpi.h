// Device contexts, presentation spaces and colors.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

inline constexpr LONG OD_MEMORY = 8;

inline constexpr ULONG PU_PELS = 0x0008;
inline constexpr ULONG GPIF_LONG = 0x0200;
inline constexpr ULONG GPIA_ASSOC = 0x4000;

inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;

inline constexpr LONG SYSCLR_WINDOW = -20;
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PALEGRAY = 15;
inline constexpr LONG CLR_ERROR = -255;

inline constexpr LONG QLCT_RGB = -2; // what a query of the color table returns in RGB mode

ENTRY(PMGPI, 610)
HDC DevOpenDC(HAB anchor, LONG type, PCSZ token, LONG count, PCVOID data, HDC compatible);
ENTRY(PMGPI, 604) LHANDLE DevCloseDC(HDC device);

ENTRY(PMGPI, 369) HPS GpiCreatePS(HAB anchor, HDC device, SIZEL* size, ULONG options);
ENTRY(PMGPI, 379) BOOL GpiDestroyPS(HPS space);
ENTRY(PMGPI, 517) BOOL GpiSetColor(HPS space, LONG color);
