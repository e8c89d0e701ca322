// The layout of NE files, the 16-bit executable format.
#pragma once

#include "os2/types.h"

inline constexpr USHORT NeSignature = 'N' | 'E' << 8;

// Offsets count from the start of this header unless they say otherwise.
struct OS2_PACKED NeHeader {
    USHORT signature;
    BYTE linkerVersion;
    BYTE linkerRevision;
    USHORT entryTableOffset;
    USHORT entryTableSize;
    ULONG checksum;
    USHORT flags;
    USHORT autoDataSegment; // segments count from 1; 0 is none
    USHORT heapSize;
    USHORT stackSize;
    USHORT ip;
    USHORT codeSegment;
    USHORT sp;
    USHORT stackSegment;
    USHORT segmentCount;
    USHORT moduleReferenceCount;
    USHORT nonResidentNamesSize;
    USHORT segmentTableOffset;
    USHORT resourceTableOffset;
    USHORT residentNamesOffset;
    USHORT moduleReferenceTableOffset;
    USHORT importedNamesOffset;
    ULONG nonResidentNamesOffset; // from the start of the file
    USHORT movableEntryCount;
    USHORT alignmentShift;
    USHORT resourceCount; // resources are the last segments
    BYTE targetSystem;
    BYTE otherFlags;
    BYTE reserved[8];
};
static_assert(sizeof(NeHeader) == 64);

// NeHeader::flags
inline constexpr USHORT NeDataMask = 0x0003; // a single or a per-process automatic data segment
inline constexpr USHORT NeApplicationTypeMask = 0x0700;
inline constexpr USHORT NeLinkErrors = 0x2000;
inline constexpr USHORT NeLibrary = 0x8000;

// NeHeader::targetSystem; the oldest linkers leave it 0.
inline constexpr BYTE NeTargetOs2 = 1;

inline constexpr USHORT NeDefaultAlignmentShift = 9; // what an alignmentShift of 0 stands for

// A size of 0 stands for 64 KB, except the size in the file of a segment whose sector is 0.
struct OS2_PACKED NeSegment {
    USHORT sector;
    USHORT fileSize;
    USHORT flags;
    USHORT memorySize;
};
static_assert(sizeof(NeSegment) == 8);

// NeSegment::flags
inline constexpr USHORT NeSegmentData = 0x0001;
inline constexpr USHORT NeSegmentIterated = 0x0008;
inline constexpr USHORT NeSegmentReadOnly = 0x0080;
inline constexpr USHORT NeSegmentHasRelocations = 0x0100; // a count and the records follow the data

struct OS2_PACKED NeRelocation {
    BYTE sourceType;
    BYTE flags;
    USHORT sourceOffset; // unless additive, the first of a chain
    USHORT target;       // a module reference or a segment, counted from 1
    USHORT value;        // an ordinal, an offset in the imported names or one in the segment
};
static_assert(sizeof(NeRelocation) == 8);

// NeRelocation::sourceType
inline constexpr BYTE NeSourceMask = 0x0F;
inline constexpr BYTE NeSourceByte = 0;
inline constexpr BYTE NeSourceSelector = 2;
inline constexpr BYTE NeSourcePointer16 = 3;
inline constexpr BYTE NeSourceOffset16 = 5;
inline constexpr BYTE NeSourcePointer48 = 11;
inline constexpr BYTE NeSourceOffset32 = 13;

// NeRelocation::flags
inline constexpr BYTE NeTargetMask = 0x03;
inline constexpr BYTE NeTargetInternal = 0;
inline constexpr BYTE NeTargetOrdinal = 1;
inline constexpr BYTE NeTargetName = 2;
inline constexpr BYTE NeTargetSystem = 3; // marks an instruction for a coprocessor emulator
inline constexpr BYTE NeAdditive = 0x04;

inline constexpr USHORT NeEndOfChain = 0xFFFF;

// In place of a segment number. The segment is then found through the entry table.
inline constexpr BYTE NeMovableSegment = 0xFF;
inline constexpr BYTE NeConstantSegment = 0xFE; // in the entry table: the offset is the value

struct OS2_PACKED NeResource {
    USHORT type;
    USHORT id;
};
static_assert(sizeof(NeResource) == 4);
