// Device contexts, presentation spaces and colors.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

using HRGN = LHANDLE;
using HPAL = LHANDLE;
using HMF = LHANDLE;

// These are the values for the type argument of DevOpenDC. A memory context draws into a bitmap,
// an information context answers queries without producing output, and a metafile context records
// the drawing until DevCloseDC hands it back.
inline constexpr LONG OD_QUEUED = 2;
inline constexpr LONG OD_DIRECT = 5;
inline constexpr LONG OD_INFO = 6;
inline constexpr LONG OD_METAFILE = 7;
inline constexpr LONG OD_MEMORY = 8;
inline constexpr LONG OD_METAFILE_NOQUERY = 9;

// Page units, in the low bits of a space's options.
inline constexpr ULONG PU_ARBITRARY = 0x0004;
// The units are numbers in a three-bit field and not separate flags: PU_LOMETRIC (0x0C) has the
// bits of both PU_ARBITRARY and PU_PELS. Mask before comparing. For example, PU_PELS, GPIT_MICRO
// and GPIA_ASSOC together make 0x5008, and 0x5008 & PU_MASK gives 0x0008 again.
inline constexpr ULONG PU_PELS = 0x0008;
// In the metric, English and twip units one inch is 254, 2540, 100, 1000 and 1440 units, in the
// order of these five lines.
inline constexpr ULONG PU_LOMETRIC = 0x000C;
inline constexpr ULONG PU_HIMETRIC = 0x0010;
inline constexpr ULONG PU_LOENGLISH = 0x0014;
inline constexpr ULONG PU_HIENGLISH = 0x0018;
inline constexpr ULONG PU_TWIPS = 0x001C;
inline constexpr ULONG PU_MASK = 0x001C;
inline constexpr ULONG GPIF_SHORT = 0x0100;
inline constexpr ULONG GPIF_LONG = 0x0200;
inline constexpr ULONG GPIT_MICRO = 0x1000;
// A micro space has to be tied to a device when it is created, so GPIT_MICRO goes together with
// this flag and a valid device handle.
inline constexpr ULONG GPIA_ASSOC = 0x4000;

// Calls for which 0 is a real answer, such as a query for an RGB color where 0 is black, report
// failure with GPI_ALTERROR. Testing such a result as a boolean takes -1 for success.
inline constexpr LONG GPI_ALTERROR = -1;
inline constexpr LONG GPI_ERROR = 0;
inline constexpr LONG GPI_OK = 1;
inline constexpr LONG GPI_HITS = 2;

inline constexpr ULONG GRES_ATTRS = 1;
inline constexpr ULONG GRES_SEGMENTS = 2;
// This is a bit of its own and not the union of the two above, which would be 3.
inline constexpr ULONG GRES_ALL = 4;

// System colors are negative, like several of the CLR_ values, so a color below zero is no sign of
// failure. Compare with CLR_ERROR, which lies outside both groups.
inline constexpr LONG SYSCLR_SHADOWHILITEBGND = -50;
inline constexpr LONG SYSCLR_WINDOW = -20;
inline constexpr LONG SYSCLR_HELPHILITE = -10;
inline constexpr LONG CLR_FALSE = -5;
inline constexpr LONG CLR_TRUE = -4;
inline constexpr LONG CLR_DEFAULT = -3;
inline constexpr LONG CLR_WHITE = -2;
inline constexpr LONG CLR_BLACK = -1;
inline constexpr LONG CLR_BACKGROUND = 0;
// The small positive colors are indexes into the color table. Once the space is in RGB mode the
// same number is read as 0xRRGGBB, so 1 becomes 0x000001, which is almost black, and no longer
// blue.
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_NEUTRAL = 7;
inline constexpr LONG CLR_PALEGRAY = 15;
inline constexpr LONG CLR_ERROR = -255;

inline constexpr ULONG LCOL_RESET = 0x0001;
inline constexpr ULONG LCOL_PURECOLOR = 0x0004;
inline constexpr LONG LCOLF_DEFAULT = 0;
// With LCOLF_INDRGB the table holds pairs of an index and a color, so three colors need a count of
// 6. With LCOLF_CONSECRGB it holds colors alone, which fill the indexes from the start index
// upwards.
inline constexpr LONG LCOLF_INDRGB = 1;
inline constexpr LONG LCOLF_CONSECRGB = 2;
inline constexpr LONG LCOLF_RGB = 3;
// This makes GpiQueryLogColorTable return pairs of index and color, so an array of 6 has room for
// three entries.
inline constexpr ULONG LCOLOPT_INDEX = 0x0002;
inline constexpr LONG QLCT_ERROR = -1;
inline constexpr LONG QLCT_RGB = -2; // what a query of the color table returns in RGB mode
inline constexpr LONG PAL_ERROR = -1;

inline constexpr LONG FM_DEFAULT = 0;
inline constexpr LONG FM_OR = 1;
inline constexpr LONG FM_OVERPAINT = 2;
inline constexpr LONG FM_XOR = 4;
inline constexpr LONG FM_LEAVEALONE = 5;
inline constexpr LONG FM_AND = 6;
// The names from here on are easily confused. With source bits 1100 and target bits 1010,
// FM_SUBTRACT gives 0010, FM_MASKSRCNOT 0100, FM_MERGESRCNOT 1101 and FM_MERGENOTSRC 1011.
inline constexpr LONG FM_SUBTRACT = 7;
inline constexpr LONG FM_MASKSRCNOT = 8;
inline constexpr LONG FM_ZERO = 9;
inline constexpr LONG FM_NOTMERGESRC = 10;
inline constexpr LONG FM_NOTXORSRC = 11;
inline constexpr LONG FM_INVERT = 12;
inline constexpr LONG FM_MERGESRCNOT = 13;
inline constexpr LONG FM_NOTCOPYSRC = 14;
inline constexpr LONG FM_MERGENOTSRC = 15;
inline constexpr LONG FM_NOTMASKSRC = 16;
inline constexpr LONG FM_ONE = 17;
// The two defaults differ: the foreground default overpaints, while the background default leaves
// the target alone.
inline constexpr LONG BM_DEFAULT = 0;
inline constexpr LONG BM_OVERPAINT = 2;
inline constexpr LONG BM_LEAVEALONE = 5;

inline constexpr LONG DCTL_ERASE = 1;
inline constexpr LONG DCTL_DISPLAY = 2;
// With DCTL_BOUNDARY on and DCTL_DISPLAY off, a picture can be measured without being shown.
// GpiQueryBoundaryData then returns its box.
inline constexpr LONG DCTL_BOUNDARY = 3;
inline constexpr LONG DCTL_DYNAMIC = 4;
inline constexpr LONG DCTL_CORRELATE = 5;
inline constexpr LONG DCTL_OFF = 0;
inline constexpr LONG DCTL_ON = 1;
inline constexpr LONG DM_DRAW = 1;
inline constexpr LONG DM_RETAIN = 2;
inline constexpr LONG DM_DRAWANDRETAIN = 3;
inline constexpr LONG SDW_OFF = 0;
inline constexpr LONG SDW_ON = 1;

// The device capabilities, by their index in DevQueryCaps.
inline constexpr LONG CAPS_FAMILY = 0;
inline constexpr LONG CAPS_TECHNOLOGY = 2;
inline constexpr LONG CAPS_WIDTH = 4;
inline constexpr LONG CAPS_HEIGHT = 5;
// The two resolutions are in pels per meter, not per inch. A device with 96 pels per inch reports
// about 3780.
inline constexpr LONG CAPS_HORIZONTAL_RESOLUTION = 8;
inline constexpr LONG CAPS_VERTICAL_RESOLUTION = 9;
inline constexpr LONG CAPS_COLORS = 14;
inline constexpr LONG CAPS_COLOR_PLANES = 15;
inline constexpr LONG CAPS_COLOR_BITCOUNT = 16;
inline constexpr LONG CAPS_DEVICE_POLYSET_POINTS = 41;
// One more than the highest index above, so an array of this length holds the values from index 0
// to 41.
inline constexpr LONG CAPS_COUNT = 42;

inline constexpr LONG DEV_ERROR = 0;
inline constexpr LONG DEV_OK = 1;
// Failure is negative here because 0 already means that the driver does not know the escape code.
// DEV_ERROR, in contrast, is 0.
inline constexpr LONG DEVESC_ERROR = -1;
inline constexpr LONG DEVESC_NOTIMPLEMENTED = 0;
inline constexpr LONG DPDM_ERROR = -1;
inline constexpr LONG DQHC_ERROR = -1;

// WinGetLastError returns the severity in the high 16 bits and one of these codes in the low 16.
// Cut the result down to a USHORT first: 0x0008203A holds PMERR_INCOMPATIBLE_BITMAP, 0x203A.
inline constexpr USHORT PMERR_ALREADY_IN_AREA = 0x2001;
inline constexpr USHORT PMERR_ALREADY_IN_PATH = 0x2003;
inline constexpr USHORT PMERR_ALREADY_IN_SEG = 0x2004;
inline constexpr USHORT PMERR_BITMAP_NOT_FOUND = 0x200A;
inline constexpr USHORT PMERR_DC_IS_ASSOCIATED = 0x2017;
inline constexpr USHORT PMERR_INCOMPATIBLE_BITMAP = 0x203A;
inline constexpr USHORT PMERR_INV_BACKGROUND_COL_ATTR = 0x2044;
inline constexpr USHORT PMERR_INV_BACKGROUND_MIX_ATTR = 0x2045;
inline constexpr USHORT PMERR_INV_BITBLT_STYLE = 0x2047;
inline constexpr USHORT PMERR_INV_BITMAP_DIMENSION = 0x2048;
inline constexpr USHORT PMERR_INV_BOX_CONTROL = 0x2049;
inline constexpr USHORT PMERR_INV_ARC_CONTROL = 0x2040;
inline constexpr USHORT PMERR_INV_AREA_CONTROL = 0x2041;
inline constexpr USHORT PMERR_INV_ATTR_MODE = 0x2043;
inline constexpr USHORT PMERR_INV_CHAR_DIRECTION_ATTR = 0x204C;
inline constexpr USHORT PMERR_INV_CHAR_MODE_ATTR = 0x204D;
inline constexpr USHORT PMERR_INV_CHAR_POS_OPTIONS = 0x204E;
inline constexpr USHORT PMERR_INV_CLIP_PATH_OPTIONS = 0x2051;
inline constexpr USHORT PMERR_INV_CODEPAGE = 0x2052;
inline constexpr USHORT PMERR_INV_COLOR_ATTR = 0x2053;
inline constexpr USHORT PMERR_INV_COLOR_DATA = 0x2054;
inline constexpr USHORT PMERR_INV_COLOR_FORMAT = 0x2055;
inline constexpr USHORT PMERR_INV_COLOR_INDEX = 0x2056;
inline constexpr USHORT PMERR_INV_COLOR_OPTIONS = 0x2057;
inline constexpr USHORT PMERR_INV_COLOR_START_INDEX = 0x2058;
inline constexpr USHORT PMERR_INV_COORD_SPACE = 0x205A;
inline constexpr USHORT PMERR_INV_COORDINATE = 0x205B;
inline constexpr USHORT PMERR_INV_DRAW_CONTROL = 0x2063;
inline constexpr USHORT PMERR_INV_DRAW_VALUE = 0x2064;
inline constexpr USHORT PMERR_INV_DRAWING_MODE = 0x2065;
inline constexpr USHORT PMERR_INV_DRIVER_NAME = 0x2067;
inline constexpr USHORT PMERR_INV_FILL_PATH_OPTIONS = 0x2070;
inline constexpr USHORT PMERR_INV_FOR_THIS_DC_TYPE = 0x2074;
inline constexpr USHORT PMERR_INV_HMF = 0x207E;
inline constexpr USHORT PMERR_INV_HRGN = 0x2080;
inline constexpr USHORT PMERR_INV_ID = 0x2081;
inline constexpr USHORT PMERR_INV_IMAGE_DATA_LENGTH = 0x2082;
inline constexpr USHORT PMERR_INV_IMAGE_DIMENSION = 0x2083;
inline constexpr USHORT PMERR_INV_IMAGE_FORMAT = 0x2084;
inline constexpr USHORT PMERR_INV_IN_AREA = 0x2085;
inline constexpr USHORT PMERR_INV_IN_PATH = 0x208B;
inline constexpr USHORT PMERR_INV_LINE_TYPE_ATTR = 0x2095;
inline constexpr USHORT PMERR_INV_LINE_WIDTH_ATTR = 0x2096;
inline constexpr USHORT PMERR_INV_MARKER_SYMBOL_ATTR = 0x209A;
inline constexpr USHORT PMERR_INV_MATRIX_ELEMENT = 0x209B;
inline constexpr USHORT PMERR_INV_METAFILE = 0x209D;
inline constexpr USHORT PMERR_INV_METAFILE_LENGTH = 0x209E;
inline constexpr USHORT PMERR_INV_METAFILE_OFFSET = 0x209F;
inline constexpr USHORT PMERR_INV_MICROPS_FUNCTION = 0x20A1;
inline constexpr USHORT PMERR_INV_MIX_ATTR = 0x20A3;
inline constexpr USHORT PMERR_INV_OR_INCOMPAT_OPTIONS = 0x20A9;
inline constexpr USHORT PMERR_INV_PAGE_VIEWPORT = 0x20AD;
inline constexpr USHORT PMERR_INV_PATH_ID = 0x20AE;
inline constexpr USHORT PMERR_INV_PATTERN_ATTR = 0x20B0;
inline constexpr USHORT PMERR_INV_PRIMITIVE_TYPE = 0x20B9;
inline constexpr USHORT PMERR_INV_PS_SIZE = 0x20BA;
inline constexpr USHORT PMERR_INV_RECT = 0x20BD;
inline constexpr USHORT PMERR_INV_REGION_MIX_MODE = 0x20BF;
inline constexpr USHORT PMERR_INV_RESET_OPTIONS = 0x20C2;
inline constexpr USHORT PMERR_INV_RGBCOLOR = 0x20C3;
inline constexpr USHORT PMERR_INV_SCAN_START = 0x20C4;
inline constexpr USHORT PMERR_INV_SEG_NAME = 0x20C8;
inline constexpr USHORT PMERR_INV_STOP_DRAW_VALUE = 0x20CF;
inline constexpr USHORT PMERR_INV_TRANSFORM_TYPE = 0x20D0;
inline constexpr USHORT PMERR_NOT_IN_AREA = 0x20DD;
inline constexpr USHORT PMERR_NOT_IN_PATH = 0x20E1;
inline constexpr USHORT PMERR_NOT_IN_SEG = 0x20E3;
inline constexpr USHORT PMERR_PATH_UNKNOWN = 0x20EE;
inline constexpr USHORT PMERR_PEL_IS_CLIPPED = 0x20EF;
inline constexpr USHORT PMERR_PEL_NOT_AVAILABLE = 0x20F0;
inline constexpr USHORT PMERR_PRIMITIVE_STACK_EMPTY = 0x20F1;
inline constexpr USHORT PMERR_PS_IS_ASSOCIATED = 0x20F5;
inline constexpr USHORT PMERR_REGION_IS_CLIP_REGION = 0x20F8;
inline constexpr USHORT PMERR_SEG_NOT_FOUND = 0x2100;

ENTRY(PMGPI, 610)
HDC DevOpenDC(HAB anchor, LONG type, PCSZ token, LONG count, PCVOID data, HDC compatible);
// The result depends on the type of the context. For a metafile context it is the handle of the
// finished metafile, which the caller must keep and later delete; for others it is DEV_OK. Zero is
// failure. Destroy or dissociate the space that uses the context first.
ENTRY(PMGPI, 604) LHANDLE DevCloseDC(HDC device);

ENTRY(PMGPI, 369) HPS GpiCreatePS(HAB anchor, HDC device, SIZEL* size, ULONG options);
ENTRY(PMGPI, 379) BOOL GpiDestroyPS(HPS space);
// A null device releases the space from its present context. A space that is already associated
// must be released like this before it can take another context.
ENTRY(PMGPI, 351) BOOL GpiAssociate(HPS space, HDC device);
ENTRY(PMGPI, 444) HDC GpiQueryDevice(HPS space);
ENTRY(PMGPI, 539) BOOL GpiSetPS(HPS space, const SIZEL* size, ULONG options);
ENTRY(PMGPI, 471) ULONG GpiQueryPS(HPS space, SIZEL* size);
ENTRY(PMGPI, 498) BOOL GpiResetPS(HPS space, ULONG options);
// The result identifies the saved state for GpiRestorePS, and 0 means failure. The states form a
// stack.
ENTRY(PMGPI, 501) LONG GpiSavePS(HPS space);
// A positive id names a saved state, and a negative one counts back from the latest, so -1 is the
// last one saved. The restored state and those saved after it are dropped: restoring 2 of 3 leaves
// just 1.
ENTRY(PMGPI, 499) BOOL GpiRestorePS(HPS space, LONG id);
ENTRY(PMGPI, 389) BOOL GpiErase(HPS space);

// Capability start + i is stored in values[i]. Starting at CAPS_WIDTH with a count of 2 puts the
// width in values[0] and the height in values[1].
ENTRY(PMGPI, 606) BOOL DevQueryCaps(HDC device, LONG start, LONG count, LONG* values);
// The outCount argument works in both directions: it gives the size of outData on entry and the
// number of bytes written on return.
ENTRY(PMGPI, 605)
LONG DevEscape(HDC device, LONG code, LONG inCount, const BYTE* inData, LONG* outCount,
               BYTE* outData);
ENTRY(PMGPI, 609)
LONG DevPostDeviceModes(HAB anchor, PVOID data, PCSZ driver, PCSZ device, PCSZ name, ULONG options);
// A count of 0 returns the number of forms, from which the caller can size the buffer for a second
// call.
ENTRY(PMGPI, 608) LONG DevQueryHardcopyCaps(HDC device, LONG start, LONG count, PVOID info);

ENTRY(PMGPI, 517) BOOL GpiSetColor(HPS space, LONG color);
ENTRY(PMGPI, 437) LONG GpiQueryColor(HPS space);
ENTRY(PMGPI, 504) BOOL GpiSetBackColor(HPS space, LONG color);
ENTRY(PMGPI, 424) LONG GpiQueryBackColor(HPS space);
ENTRY(PMGPI, 537) BOOL GpiSetMix(HPS space, LONG mix);
ENTRY(PMGPI, 467) LONG GpiQueryMix(HPS space);
ENTRY(PMGPI, 505) BOOL GpiSetBackMix(HPS space, LONG mix);
ENTRY(PMGPI, 425) LONG GpiQueryBackMix(HPS space);

ENTRY(PMGPI, 592)
BOOL GpiCreateLogColorTable(HPS space, ULONG options, LONG format, LONG start, LONG count,
                            const LONG* table);
ENTRY(PMGPI, 479) LONG GpiQueryRGBColor(HPS space, ULONG options, LONG color);
ENTRY(PMGPI, 439) LONG GpiQueryColorIndex(HPS space, ULONG options, LONG rgb);
ENTRY(PMGPI, 594)
HPAL GpiCreatePalette(HAB anchor, ULONG options, ULONG format, ULONG count, const ULONG* table);
// A palette that is still selected into a space cannot be deleted. Select another one there first.
ENTRY(PMGPI, 577) BOOL GpiDeletePalette(HPAL palette);
// Returns the palette that was selected before, so that the caller can put it back, or PAL_ERROR.
ENTRY(PMGPI, 578) HPAL GpiSelectPalette(HPS space, HPAL palette);
ENTRY(PMGPI, 595)
LONG GpiAnimatePalette(HPAL palette, ULONG format, ULONG start, ULONG count, const ULONG* table);

ENTRY(PMGPI, 593)
LONG GpiQueryLogColorTable(HPS space, ULONG options, LONG start, LONG count, LONG* table);
// The elements of data are, in order, the format of the color table, its lowest index and its
// highest index. A smaller count returns fewer of them.
ENTRY(PMGPI, 438) BOOL GpiQueryColorData(HPS space, LONG count, LONG* data);
ENTRY(PMGPI, 469) LONG GpiQueryNearestColor(HPS space, ULONG options, LONG rgb);

ENTRY(PMGPI, 521) BOOL GpiSetDrawControl(HPS space, LONG control, LONG value);
ENTRY(PMGPI, 446) LONG GpiQueryDrawControl(HPS space, LONG control);
ENTRY(PMGPI, 522) BOOL GpiSetDrawingMode(HPS space, LONG mode);
ENTRY(PMGPI, 550) BOOL GpiSetStopDraw(HPS space, LONG value);
ENTRY(PMGPI, 487) LONG GpiQueryStopDraw(HPS space);
