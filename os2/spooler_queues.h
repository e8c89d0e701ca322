// Print queues and their jobs. The digit in a name is the information level that selects it.
#pragma once

#include "os2/device_contexts.h"

// The sizes of names, with their zero.
inline constexpr ULONG QueueNameSize = 13;
inline constexpr ULONG UserNameSize = 21;
inline constexpr ULONG ComputerNameSize = 16;
inline constexpr ULONG DataTypeSize = 10;

// Level 1, which only the 16-bit calls have.
struct OS2_PACKED PRQINFO16 {
    CHAR szName[QueueNameSize];
    // The name ends at byte 13, and this byte puts uPriority at 14. It is part of the layout that
    // callers see, so it has to stay.
    BYTE pad_1;
    USHORT uPriority;
    USHORT uStartTime;
    USHORT uUntilTime;
    Far16<char> pszSepFile;
    Far16<char> pszPrProc;
    Far16<char> pszDestinations;
    Far16<char> pszParms;
    Far16<char> pszComment;
    USHORT fsStatus;
    USHORT cJobs;
};
static_assert(sizeof(PRQINFO16) == 44);

template <class Form>
struct OS2_PACKED PRQINFO3 {
    PointerIn<Form, char> pszName;
    USHORT uPriority;
    USHORT uStartTime;
    USHORT uUntilTime;
    USHORT fsType;
    PointerIn<Form, char> pszSepFile;
    PointerIn<Form, char> pszPrProc;
    PointerIn<Form, char> pszParms;
    PointerIn<Form, char> pszComment;
    USHORT fsStatus;
    USHORT cJobs;
    PointerIn<Form, char> pszPrinters;
    PointerIn<Form, char> pszDriverName;
    PointerIn<Form, DRIVDATA> pDriverData;
};
// PRQINFO16 has 44 bytes as well, but fsStatus lies at 40 there and at 28 here. The size therefore
// cannot tell the two apart; only the level can.
static_assert(sizeof(PRQINFO3<Form32>) == 44);

// The base comes first, so a level 6 record can be read as level 3, with the two remote names at
// bytes 44 and 48. A field added to PRQINFO3 would move them.
template <class Form>
struct OS2_PACKED PRQINFO6 : PRQINFO3<Form> {
    PointerIn<Form, char> pszRemoteComputerName;
    PointerIn<Form, char> pszRemoteQueueName;
};
static_assert(sizeof(PRQINFO6<Form32>) == 52);

// Not an extension of level 3: fsType follows the name at byte 4, where PRQINFO3 has uPriority.
// Code for one cannot read the other.
template <class Form>
struct OS2_PACKED PRQINFO8 {
    PointerIn<Form, char> pszName;
    USHORT fsType;
    USHORT fsStatus;
    ULONG flSettings;
    ULONG ulTimeoutToBackup;
    ULONG ulMaxJobs;
    ULONG ulMaxPagesPerJob;
    ULONG ulMaxKBPerJob;
    PointerIn<Form, char> pszComment;
    PointerIn<Form, char> pszPorts;
    PointerIn<Form, char> pszDriverName;
    PointerIn<Form, char> pszRemoteComputerName;
    PointerIn<Form, char> pszRemoteQueueName;
    PointerIn<Form, char> pszBackupComputerName;
    PointerIn<Form, char> pszBackupQueueName;
    PointerIn<Form, char> pszQueueSetup;
};
static_assert(sizeof(PRQINFO8<Form32>) == 60);

struct OS2_PACKED PRQPROCINFO {
    CHAR szQProcName[QueueNameSize];
};
static_assert(sizeof(PRQPROCINFO) == 13);

// Level 1, which only the 16-bit calls have.
struct OS2_PACKED PRJINFO16 {
    USHORT uJobId;
    CHAR szUserName[UserNameSize];
    BYTE pad_1;
    CHAR szNotifyName[ComputerNameSize];
    CHAR szDataType[DataTypeSize];
    Far16<char> pszParms;
    USHORT uPosition;
    USHORT fsStatus;
    Far16<char> pszStatus;
    // Lies at byte 62, which is no multiple of four. Without packing the compiler could move it to
    // 64, and the fields after it would no longer be where a 16-bit caller looks.
    ULONG ulSubmitted;
    ULONG ulSize;
    Far16<char> pszComment;
};
static_assert(sizeof(PRJINFO16) == 74);

template <class Form>
struct OS2_PACKED PRJINFO2 {
    USHORT uJobId;
    USHORT uPriority;
    PointerIn<Form, char> pszUserName;
    USHORT uPosition;
    USHORT fsStatus;
    ULONG ulSubmitted;
    ULONG ulSize;
    PointerIn<Form, char> pszComment;
    PointerIn<Form, char> pszDocument;
};
static_assert(sizeof(PRJINFO2<Form32>) == 28);

// Level 2 is the common start of levels 3 and 4, so code that needs only its 28 bytes can take any
// of the three.
template <class Form>
struct OS2_PACKED PRJINFO3 : PRJINFO2<Form> {
    PointerIn<Form, char> pszNotifyName;
    PointerIn<Form, char> pszDataType;
    PointerIn<Form, char> pszParms;
    PointerIn<Form, char> pszStatus;
    PointerIn<Form, char> pszQueue;
    PointerIn<Form, char> pszQProcName;
    PointerIn<Form, char> pszQProcParms;
    PointerIn<Form, char> pszDriverName;
    PointerIn<Form, DRIVDATA> pDriverData;
    PointerIn<Form, char> pszPrinterName;
};
static_assert(sizeof(PRJINFO3<Form32>) == 68);

// As long as level 3, 68 bytes, yet different from byte 28 on: pszStatus is at 36 here and at 40
// there. Choose the type by the level that was asked for, never by the size.
template <class Form>
struct OS2_PACKED PRJINFO4 : PRJINFO2<Form> {
    PointerIn<Form, char> pszSpoolFileName;
    PointerIn<Form, char> pszPortName;
    PointerIn<Form, char> pszStatus;
    ULONG ulPagesSpooled;
    ULONG ulPagesSent;
    ULONG ulPagesPrinted;
    ULONG ulTimePrinted;
    ULONG ulExtendJobStatus;
    ULONG ulStartPage;
    ULONG ulEndPage;
};
static_assert(sizeof(PRJINFO4<Form32>) == 68);

struct OS2_PACKED PRIDINFO16 {
    USHORT uJobId;
    CHAR szComputerName[ComputerNameSize];
    CHAR szQueueName[QueueNameSize];
    // Brings the record from 31 bytes to 32, so that in an array each uJobId stays at an even
    // distance from the first.
    BYTE pad_1;
};
static_assert(sizeof(PRIDINFO16) == 32);

struct OS2_PACKED QMJOBINFO {
    // Wider than the USHORT uJobId of the PRJINFO records, which cannot hold a number above 65535.
    ULONG ulJobID;
    PSZ pszComputerName;
    PSZ pszQueueName;
};
static_assert(sizeof(QMJOBINFO) == 12);

inline constexpr ULONG NERR_QNotFound = 2150;
inline constexpr ULONG NERR_InvalidComputer = 2351;

// Both answer a spooler error code, and 0 for success. The computer is null for this one.
ENTRY(PMSPL, 399)
ULONG SplEnumQueue(PCSZ computer, ULONG level, PVOID buffer, ULONG size, ULONG* returned,
                   ULONG* total, ULONG* needed, PVOID reserved);
// Asks about one named queue, so it has no counts to return as SplEnumQueue does, only the size
// needed.
ENTRY(PMSPL, 397)
ULONG SplQueryQueue(PCSZ computer, PCSZ queue, ULONG level, PVOID buffer, ULONG size,
                    ULONG* needed);
