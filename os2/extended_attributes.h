// Extended attributes: lists of names to get (GEA) and of names with their values (FEA).
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

inline constexpr APIRET ERROR_INVALID_EA_NAME = 254;
inline constexpr APIRET ERROR_EA_LIST_INCONSISTENT = 255;
inline constexpr APIRET ERROR_EA_LIST_TOO_LONG = 256;

// A program that does not understand the attribute should not use the file.
inline constexpr UCHAR FEA_NEEDEA = 0x80;

// The one level of DosEnumAttribute, and what its first parameter says of the second.
inline constexpr ULONG ENUMEA_LEVEL_NO_VALUE = 1;
inline constexpr ULONG ENUMEA_REFTYPE_FHANDLE = 0;
inline constexpr ULONG ENUMEA_REFTYPE_PATH = 1;

// A file's attributes together may take this much as a FEALIST.
inline constexpr ULONG MaximumAttributeListSize = 0xFFFF;

// The 32-bit entries are linked by offsets; the 16-bit ones follow each other without a gap. A name
// ends in a zero that cbName does not count, and its value comes right after that.

struct OS2_PACKED GEA2 {
    ULONG oNextEntryOffset;
    UCHAR cbName;
    CHAR szName[1];
};
static_assert(sizeof(GEA2) == 6);

struct OS2_PACKED FEA2 {
    ULONG oNextEntryOffset;
    UCHAR fEA;
    UCHAR cbName;
    USHORT cbValue;
    CHAR szName[1];
};
static_assert(sizeof(FEA2) == 9);

struct OS2_PACKED GEA {
    UCHAR cbName;
    CHAR szName[1];
};
static_assert(sizeof(GEA) == 2);

struct OS2_PACKED FEA {
    UCHAR fEA;
    UCHAR cbName;
    USHORT cbValue; // the name follows
};
static_assert(sizeof(FEA) == 4);

// What DosEnumAttribute returns for each attribute: a FEA2 without the value.
using DENA2 = FEA2;

// What Dos16EnumAttribute returns for each attribute.
struct OS2_PACKED DENA1 {
    UCHAR reserved;
    UCHAR cbName;
    USHORT cbValue;
    CHAR szName[1];
};
static_assert(sizeof(DENA1) == 5);

template <class Entry>
struct OS2_PACKED AttributeList {
    ULONG cbList; // counts itself too
    Entry list[1];
};
using GEA2LIST = AttributeList<GEA2>;
using FEA2LIST = AttributeList<FEA2>;
using GEALIST = AttributeList<GEA>;
using FEALIST = AttributeList<FEA>;
static_assert(sizeof(GEA2LIST) == 10 && sizeof(FEA2LIST) == 13);
static_assert(sizeof(GEALIST) == 6 && sizeof(FEALIST) == 8);

struct OS2_PACKED EAOP2 {
    GEA2LIST* fpGEA2List;
    FEA2LIST* fpFEA2List;
    ULONG oError;
};
static_assert(sizeof(EAOP2) == 12);

struct OS2_PACKED EAOP {
    Far16<GEALIST> fpGEAList;
    Far16<FEALIST> fpFEAList;
    ULONG oError;
};
static_assert(sizeof(EAOP) == 12);

ENTRY(DOSCALLS, 372)
APIRET DosEnumAttribute(ULONG referenceType, PCVOID file, ULONG first, PVOID buffer, ULONG size,
                        ULONG* count, ULONG level);
ENTRY16(DOSCALLS, 204)
APIRET16 Dos16EnumAttribute(USHORT referenceType, Far16<const void> file, ULONG first,
                            Far16<void> buffer, ULONG size, Far16<ULONG> count, ULONG level,
                            ULONG reserved);
