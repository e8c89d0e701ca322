// Fonts and the drawing of text.
#pragma once

#include "os2/gpi.h"

// Describes fonts and declares the calls that choose them and draw with them. GpiQueryFonts lists
// what exists as FONTMETRICS; the caller fills a FATTRS from a chosen entry, binds it to a number
// with GpiCreateLogFont and makes that number current with GpiSetCharSet. Character box, angle,
// shear, mode and direction are further state of the space and shape the text drawn after them.
// The records have fixed packed layouts, checked by their sizes.
inline constexpr ULONG FACESIZE = 32;

inline constexpr LONG LCID_DEFAULT = 0;
// The result of GpiCreateLogFont when it found a font that fits. Another nonzero result means that
// a default font stands in.
inline constexpr LONG FONT_MATCH = 2;

inline constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
inline constexpr USHORT FATTR_FONTUSE_OUTLINE = 0x0004;
inline constexpr USHORT FATTR_FONTUSE_TRANSFORMABLE = 0x0008;

inline constexpr LONG TXTBOX_TOPLEFT = 0;
inline constexpr LONG TXTBOX_TOPRIGHT = 2;
// The length of the array for GpiQueryTextBox: four corners, then the point where following text
// would start. The width is the x of TXTBOX_TOPRIGHT less that of TXTBOX_TOPLEFT.
inline constexpr LONG TXTBOX_COUNT = 5;

inline constexpr LONG CM_DEFAULT = 0;
inline constexpr LONG CM_MODE1 = 1;
inline constexpr LONG CM_MODE2 = 2;
inline constexpr LONG CM_MODE3 = 3;
inline constexpr LONG CHDIRN_DEFAULT = 0;
inline constexpr LONG CHDIRN_LEFTRIGHT = 1;
inline constexpr LONG CHDIRN_TOPBOTTOM = 2;
inline constexpr LONG CHDIRN_RIGHTLEFT = 3;
inline constexpr LONG CHDIRN_BOTTOMTOP = 4;

inline constexpr ULONG QF_PUBLIC = 0x0001;
inline constexpr ULONG QF_PRIVATE = 0x0002;

inline constexpr ULONG CHS_OPAQUE = 0x01;
inline constexpr ULONG CHS_VECTOR = 0x02;
inline constexpr ULONG CHS_CLIP = 0x10;

struct OS2_PACKED FATTRS {
    // Must hold the size of the record, 56.
    USHORT usRecordLength;
    USHORT fsSelection;
    // Copied from FONTMETRICS, it asks for exactly that font. With 0 the system chooses by the
    // other fields.
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    // This and the average width are 0 for an outline font, whose size comes from the character
    // box instead.
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
};
static_assert(sizeof(FATTRS) == 56);

struct OS2_PACKED PANOSE {
    BYTE bFamilyType;
    BYTE bSerifStyle;
    BYTE bWeight;
    BYTE bProportion;
    BYTE bContrast;
    BYTE bStrokeVariation;
    BYTE bArmStyle;
    BYTE bLetterform;
    BYTE bMidline;
    BYTE bXHeight;
    BYTE fbPassedISO;
    BYTE fbFailedISO;
};
static_assert(sizeof(PANOSE) == 12);

struct OS2_PACKED FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    // The sum of lMaxAscender and lMaxDescender, so 13 above and 4 below the baseline make 17.
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    // The point sizes are in tenths of a point: 120 is 12 points.
    SHORT sNominalPointSize;
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
    LONG FamilyNameAtom;
    LONG FaceNameAtom;
    PANOSE panose;
};
static_assert(sizeof(FONTMETRICS) == 228);

struct OS2_PACKED FACENAMEDESC {
    USHORT usSize;
    USHORT usWeightClass;
    USHORT usWidthClass;
    USHORT usReserved;
    ULONG flOptions;
};
static_assert(sizeof(FACENAMEDESC) == 12);

// One font of a font file.
struct OS2_PACKED FFDESCS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
};
static_assert(sizeof(FFDESCS) == 64);

// The same with names of any length. The face name and the next record follow, at the offsets
// given.
struct OS2_PACKED FFDESCS2 {
    ULONG cbLength;
    ULONG cbFacenameOffset;
    // Marks where the name begins, and it may run past these 4 bytes. Step through the records by
    // cbLength and not by the size of the struct.
    CHAR abFamilyName[4];
};
static_assert(sizeof(FFDESCS2) == 12);

struct OS2_PACKED KERNINGPAIRS {
    SHORT sFirstChar;
    SHORT sSecondChar;
    LONG lKerningAmount;
};
static_assert(sizeof(KERNINGPAIRS) == 8);

// The amount is 16 bits wide here, which makes the record 6 bytes instead of 8, so an array of one
// kind cannot be read as the other.
struct OS2_PACKED KERNINGPAIRS16 {
    SHORT sFirstChar;
    SHORT sSecondChar;
    SHORT sKerningAmount;
};
static_assert(sizeof(KERNINGPAIRS16) == 6);

struct OS2_PACKED RASTERIZERCAPS {
    ULONG cb;
    ULONG ulAvailFlags;
    ULONG ulEnabledFlags;
};
static_assert(sizeof(RASTERIZERCAPS) == 12);

ENTRY(PMGPI, 368) LONG GpiCreateLogFont(HPS space, PCVOID name, LONG id, const FATTRS* attributes);
// The font must not be the current one. Select LCID_DEFAULT with GpiSetCharSet first.
ENTRY(PMGPI, 378) BOOL GpiDeleteSetId(HPS space, LONG id);
ENTRY(PMGPI, 513) BOOL GpiSetCharSet(HPS space, LONG id);
ENTRY(PMGPI, 509) BOOL GpiSetCharAngle(HPS space, const GRADIENTL* angle);
// The box is in fixed point, so a height of 12 is 0xC0000. It scales outline fonts; image fonts
// keep their size.
ENTRY(PMGPI, 510) BOOL GpiSetCharBox(HPS space, const SIZEF* box);
ENTRY(PMGPI, 514) BOOL GpiSetCharShear(HPS space, const POINTL* shear);

ENTRY(PMGPI, 453) BOOL GpiQueryFontMetrics(HPS space, LONG size, FONTMETRICS* metrics);
ENTRY(PMGPI, 489)
BOOL GpiQueryTextBox(HPS space, LONG length, const CHAR* text, LONG count, POINTL* points);
ENTRY(PMGPI, 359)
LONG GpiCharStringAt(HPS space, const POINTL* start, LONG length, const CHAR* text);
// Takes at most 512 bytes at a time. Longer text has to be split, and each piece continues at the
// current position.
ENTRY(PMGPI, 358) LONG GpiCharString(HPS space, LONG length, const CHAR* text);
// The rectangle matters with CHS_OPAQUE or CHS_CLIP, and the increments, one for each byte of
// text, with CHS_VECTOR.
ENTRY(PMGPI, 580)
LONG GpiCharStringPos(HPS space, const RECTL* rectangle, ULONG options, LONG length,
                      const CHAR* text, const LONG* increments);
ENTRY(PMGPI, 581)
LONG GpiCharStringPosAt(HPS space, const POINTL* start, const RECTL* rectangle, ULONG options,
                        LONG length, const CHAR* text, const LONG* increments);
ENTRY(PMGPI, 430) BOOL GpiQueryCharBox(HPS space, SIZEF* box);
ENTRY(PMGPI, 442) BOOL GpiQueryDefCharBox(HPS space, SIZEL* box);
ENTRY(PMGPI, 518) BOOL GpiSetCp(HPS space, ULONG codePage);
ENTRY(PMGPI, 440) ULONG GpiQueryCp(HPS space);
ENTRY(PMGPI, 429) BOOL GpiQueryCharAngle(HPS space, GRADIENTL* angle);
ENTRY(PMGPI, 433) LONG GpiQueryCharSet(HPS space);
ENTRY(PMGPI, 512) BOOL GpiSetCharMode(HPS space, LONG mode);
ENTRY(PMGPI, 432) LONG GpiQueryCharMode(HPS space);
ENTRY(PMGPI, 511) BOOL GpiSetCharDirection(HPS space, LONG direction);
ENTRY(PMGPI, 431) LONG GpiQueryCharDirection(HPS space);
// Returns how many fonts did not fit, while count goes in as the room and comes back as the number
// stored. Asking with a count of 0 therefore gives the total: 300 fonts then need 300 * 228 =
// 68400 bytes.
ENTRY(PMGPI, 586)
LONG GpiQueryFonts(HPS space, ULONG options, PCSZ face, LONG* count, LONG size,
                   FONTMETRICS* metrics);
// The width of code first + i is stored in widths[i].
ENTRY(PMGPI, 492) BOOL GpiQueryWidthTable(HPS space, LONG first, LONG count, LONG* widths);
ENTRY(PMGPI, 470) LONG GpiQueryNumberSetIds(HPS space);
// Fills three parallel arrays, which need as many elements as GpiQueryNumberSetIds reports.
ENTRY(PMGPI, 486)
BOOL GpiQuerySetIds(HPS space, LONG count, LONG* types, CHAR (*names)[8], LONG* ids);
