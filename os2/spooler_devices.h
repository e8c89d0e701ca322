// Print devices, drivers and ports. The digit in a name is the information level that selects it.
#pragma once

#include "os2/spooler_queues.h"

// Lays out the packed records that describe print devices, printers, drivers and ports, with
// nothing here that fills them. The smallest layouts hold their text in fixed arrays, while the
// others point to it. Templates over Form serve both pointer forms, and records with PSZ members
// have only flat pointers. UserNameSize comes from the queue header, so a change there also
// resizes PRDINFO16.
inline constexpr ULONG PortNameSize = 9;

// Level 1, which only the 16-bit calls have.
struct OS2_PACKED PRDINFO16 {
    CHAR szName[PortNameSize];
    CHAR szUserName[UserNameSize];
    USHORT uJobId;
    USHORT fsStatus;
    Far16<char> pszStatus;
    USHORT time;
};
static_assert(sizeof(PRDINFO16) == 40);

template <class Form>
struct OS2_PACKED PRDINFO3 {
    PointerIn<Form, char> pszPrinterName;
    PointerIn<Form, char> pszUserName;
    PointerIn<Form, char> pszLogAddr;
    USHORT uJobId;
    USHORT fsStatus;
    PointerIn<Form, char> pszStatus;
    PointerIn<Form, char> pszComment;
    PointerIn<Form, char> pszDrivers;
    USHORT time;
    USHORT usTimeOut;
};
static_assert(sizeof(PRDINFO3<Form32>) == 32);

struct OS2_PACKED PRINTERINFO {
    ULONG flType;
    PSZ pszComputerName;
    PSZ pszPrintDestinationName;
    PSZ pszDescription;
    PSZ pszLocalName;
};
static_assert(sizeof(PRINTERINFO) == 20);

struct OS2_PACKED PRDRIVINFO {
    CHAR szDrivName[9];
    CHAR szDeviceName[32];
};
// The odd size is deliberate: in an array the second record starts at byte 41, so nothing may
// assume that a record is aligned.
static_assert(sizeof(PRDRIVINFO) == 41);

// Its DRIVPROPS follow it.
struct OS2_PACKED PRDRIVINFO2 {
    PSZ pszPrinterName;
    PSZ pszDriverName;
    USHORT usFlags;
    USHORT cDriverProps;
};
static_assert(sizeof(PRDRIVINFO2) == 12);

struct OS2_PACKED DRIVPROPS {
    PSZ pszKeyName;
    ULONG cbBuf;
    PVOID pBuf;
};
static_assert(sizeof(DRIVPROPS) == 12);

struct OS2_PACKED PRPORTINFO {
    CHAR szPortName[PortNameSize];
};
static_assert(sizeof(PRPORTINFO) == 9);

template <class Form>
struct OS2_PACKED PRPORTINFO1 {
    PointerIn<Form, char> pszPortName;
    PointerIn<Form, char> pszPortDriverName;
    PointerIn<Form, char> pszPortDriverPathName;
};
static_assert(sizeof(PRPORTINFO1<Form32>) == 12);

struct OS2_PACKED PRPORTINFO2 {
    PSZ pszPortName;
    PSZ pszPortDriver;
    PSZ pszProtocolConverter;
    ULONG ulReserved;
    ULONG ulMode;
    ULONG ulPriority;
};
static_assert(sizeof(PRPORTINFO2) == 24);

struct OS2_PACKED PORTFROMQ {
    PSZ pszComputer;
    PSZ pszPort;
    PSZ pszDeviceID;
    ULONG flBidiCapabilities;
    ULONG flJobs;
};
static_assert(sizeof(PORTFROMQ) == 20);

struct OS2_PACKED PORTSFROMQ {
    ULONG ulPorts;
    // Declared with one element but used for as many as ulPorts says. sizeof already counts the
    // first, so n ports take 4 + 20 * n bytes: 64 for three, not 24 * 3.
    PORTFROMQ aPorts[1];
};
static_assert(sizeof(PORTSFROMQ) == 24);

// What a protocol converter is asked to translate, and the alert that it may answer with.
struct OS2_PACKED XLATECOMMAND {
    ULONG ulVersion;
    ULONG ulFlags;
    ULONG ulCommand;
};
static_assert(sizeof(XLATECOMMAND) == 12);

struct OS2_PACKED PRINTERALERT {
    // A plain ULONG in spite of its name, as is ulpszAlertMsg, so the compiler does not check how
    // either is used, and the record keeps its 28 bytes whatever the size of a pointer.
    ULONG ulpszPortName;
    ULONG ulCategory;
    ULONG ulType;
    BYTE interpreterID;
    BYTE bReserved;
    USHORT usSeverity;
    ULONG ulValue;
    ULONG ulPrinterJobID;
    ULONG ulpszAlertMsg;
};
static_assert(sizeof(PRINTERALERT) == 28);
