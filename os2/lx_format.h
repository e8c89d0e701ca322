// The LX executable format, and the DOS header that usually stands before it.
#pragma once

#include "os2/types.h"

struct OS2_PACKED MzHeader {
    char signature[2]; // "MZ"
    USHORT lastPageBytes;
    USHORT pageCount;
    USHORT relocationCount;
    USHORT headerParagraphs;
    USHORT minimumParagraphs;
    USHORT maximumParagraphs;
    USHORT ss;
    USHORT sp;
    USHORT checksum;
    USHORT ip;
    USHORT cs;
    USHORT relocationTable;
    BYTE reserved[34];
    ULONG newHeader; // file offset of the LX or NE header
};
static_assert(sizeof(MzHeader) == 64);

// Tables are given as offsets from this header, except where the file is named.
struct OS2_PACKED LxHeader {
    char signature[2]; // "LX"
    BYTE byteOrder;
    BYTE wordOrder;
    ULONG formatLevel;
    USHORT cpuType;
    USHORT osType;
    ULONG moduleVersion;
    ULONG moduleFlags;
    ULONG pageCount;
    ULONG eipObject; // objects count from 1
    ULONG eip;
    ULONG espObject;
    ULONG esp;
    ULONG pageSize;
    ULONG pageOffsetShift;
    ULONG fixupSectionSize;
    ULONG fixupSectionChecksum;
    ULONG loaderSectionSize;
    ULONG loaderSectionChecksum;
    ULONG objectTable;
    ULONG objectCount;
    ULONG pageTable;
    ULONG iteratedPages; // in the file
    ULONG resourceTable;
    ULONG resourceCount;
    ULONG residentNameTable;
    ULONG entryTable;
    ULONG directiveTable;
    ULONG directiveCount;
    ULONG fixupPageTable;
    ULONG fixupRecordTable;
    ULONG importModuleTable;
    ULONG importModuleCount;
    ULONG importProcedureTable;
    ULONG pageChecksumTable;
    ULONG dataPages; // in the file
    ULONG preloadPageCount;
    ULONG nonResidentNameTable; // in the file
    ULONG nonResidentNameSize;
    ULONG nonResidentNameChecksum;
    ULONG autoDataObject;
    ULONG debugInfo; // in the file
    ULONG debugInfoSize;
    ULONG instancePreloadPages;
    ULONG instanceDemandPages;
    ULONG heapSize;
    ULONG stackSize;
    BYTE reserved[20];
};
static_assert(sizeof(LxHeader) == 196);

inline constexpr USHORT LxCpu386 = 2;
inline constexpr USHORT LxOsOs2 = 1;

// LxHeader::moduleFlags
inline constexpr ULONG LxInstanceData = 0x00000002;
inline constexpr ULONG LxInitInstance = 0x00000004;
inline constexpr ULONG LxInternalFixupsApplied = 0x00000010;
inline constexpr ULONG LxWindowCompatible = 0x00000200;
inline constexpr ULONG LxWindowApi = 0x00000300;
inline constexpr ULONG LxWindowMask = 0x00000700;
inline constexpr ULONG LxNotLoadable = 0x00002000;
inline constexpr ULONG LxLibrary = 0x00008000;
inline constexpr ULONG LxProtectedLibrary = 0x00018000;
inline constexpr ULONG LxPhysicalDriver = 0x00020000;
inline constexpr ULONG LxVirtualDriver = 0x00028000;
inline constexpr ULONG LxModuleTypeMask = 0x00038000;
inline constexpr ULONG LxTermInstance = 0x40000000;

struct OS2_PACKED LxObject {
    ULONG virtualSize;
    ULONG base;
    ULONG flags;
    ULONG firstPage; // pages count from 1
    ULONG pageCount;
    ULONG reserved;
};
static_assert(sizeof(LxObject) == 24);

// LxObject::flags
inline constexpr ULONG LxReadable = 0x0001;
inline constexpr ULONG LxWritable = 0x0002;
inline constexpr ULONG LxExecutable = 0x0004;
inline constexpr ULONG LxResourceObject = 0x0008;
inline constexpr ULONG LxDiscardable = 0x0010;
inline constexpr ULONG LxShared = 0x0020;
inline constexpr ULONG LxInvalidPages = 0x0080; // those the file does not give are not committed
inline constexpr ULONG LxAlias16 = 0x1000;
inline constexpr ULONG LxBig = 0x2000;
inline constexpr ULONG LxConforming = 0x4000;
inline constexpr ULONG LxIoPrivilege = 0x8000;

enum class LxPageKind : USHORT { Plain, Iterated, Invalid, Zero, Range, Compressed };

struct OS2_PACKED LxPage {
    ULONG dataOffset; // from LxHeader::dataPages, to be shifted left by pageOffsetShift
    USHORT dataSize;
    LxPageKind kind;
};
static_assert(sizeof(LxPage) == 8);

struct OS2_PACKED LxResource {
    USHORT type;
    USHORT id;
    ULONG size;
    USHORT object;
    ULONG offset;
};
static_assert(sizeof(LxResource) == 14);

// The entry table is a run of bundles: a count, one of these kinds, and that many entries.
enum class LxBundle : BYTE { Unused, Entry16, CallGate, Entry32, Forwarder };
inline constexpr BYTE LxEntryExported = 0x01;
inline constexpr BYTE LxEntrySharedData = 0x02; // runs on its library's data, whoever calls
inline constexpr BYTE LxForwardByOrdinal = 0x01;

// First byte of a fixup record: what is to be patched.
enum class LxSource : BYTE {
    Byte = 0,
    Selector = 2,
    Pointer16 = 3,
    Offset16 = 5,
    Pointer32 = 6,
    Offset32 = 7,
    Relative32 = 8,
};
inline constexpr BYTE LxSourceMask = 0x0F;
inline constexpr BYTE LxSourceAlias = 0x10;
inline constexpr BYTE LxSourceList = 0x20;

// Second byte: what it refers to, and the widths of the fields that follow.
enum class LxTarget : BYTE { Internal, ImportOrdinal, ImportName, Entry };
inline constexpr BYTE LxTargetMask = 0x03;
inline constexpr BYTE LxTargetAdditive = 0x04;
inline constexpr BYTE LxTargetChained = 0x08;
inline constexpr BYTE LxTargetOffset32 = 0x10;
inline constexpr BYTE LxTargetAdditive32 = 0x20;
inline constexpr BYTE LxTargetIndex16 = 0x40;
inline constexpr BYTE LxTargetOrdinal8 = 0x80;
