// Volumes, and the file systems that are attached to drives and devices.
#pragma once

#include "os2/types.h"

inline constexpr ULONG FSIL_ALLOC = 1;
inline constexpr ULONG FSIL_VOLSER = 2;

struct OS2_PACKED FSALLOCATE {
    ULONG idFileSystem;
    ULONG cSectorUnit;
    ULONG cUnit;
    ULONG cUnitAvail;
    USHORT cbSector;
};
static_assert(sizeof(FSALLOCATE) == 18);

struct OS2_PACKED VOLUMELABEL {
    UCHAR cch;
    CHAR szVolLabel[12];
};
static_assert(sizeof(VOLUMELABEL) == 13);

struct OS2_PACKED FSINFO {
    ULONG ulVSN;
    VOLUMELABEL vol;
};
static_assert(sizeof(FSINFO) == 17);

// The data of the first two is a USHORT count and that many strings.
inline constexpr ULONG FS_ATTACH = 0;
inline constexpr ULONG FS_DETACH = 1;
inline constexpr ULONG FS_SPOOLATTACH = 2;

struct OS2_PACKED SPOOLATTACH {
    USHORT hNmPipe;
    UCHAR cbSpoolObj;
    CHAR szSpoolObj[1];
};
static_assert(sizeof(SPOOLATTACH) == 4);

// What DosQueryFSAttach is asked for: a drive or device by name, or the next in the list of each.
inline constexpr ULONG FSAIL_QUERYNAME = 1;
inline constexpr ULONG FSAIL_DEVNUMBER = 2;
inline constexpr ULONG FSAIL_DRVNUMBER = 3;

// FSQBUFFER2::iType
inline constexpr USHORT FSAT_CHARDEV = 1;
inline constexpr USHORT FSAT_PSEUDODEV = 2;
inline constexpr USHORT FSAT_LOCALDRV = 3;
inline constexpr USHORT FSAT_REMOTEDRV = 4;

// szFSDName and rgFSAData follow the zero of szName.
struct OS2_PACKED FSQBUFFER2 {
    USHORT iType;
    USHORT cbName;
    USHORT cbFSDName;
    USHORT cbFSAData;
    CHAR szName[1];
};
static_assert(sizeof(FSQBUFFER2) == 9);

// Here szFSDName and rgFSAData each follow with a USHORT length in front.
struct OS2_PACKED FSQBUFFER {
    USHORT iType;
    USHORT cbName;
    CHAR szName[1];
};
static_assert(sizeof(FSQBUFFER) == 5);

ENTRY(DOSCALLS, 277)
APIRET DosQueryFSAttach(PCSZ name, ULONG ordinal, ULONG level, FSQBUFFER2* buffer, ULONG* size);
ENTRY16(DOSCALLS, 182)
APIRET16 Dos16QFSAttach(Far16<const char> name, USHORT ordinal, USHORT level, Far16<BYTE> buffer,
                        Far16<USHORT> size, ULONG reserved);
ENTRY(DOSCALLS, 278) APIRET DosQueryFSInfo(ULONG disk, ULONG level, PVOID buffer, ULONG size);
ENTRY16(DOSCALLS, 76)
APIRET16 Dos16QFSInfo(USHORT disk, USHORT level, Far16<BYTE> buffer, USHORT size);
