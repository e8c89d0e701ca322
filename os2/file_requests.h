// Locks on ranges of a file, and the lists that carry several requests in one call.
#pragma once

#include "os2/types.h"

template <class Position>
struct OS2_PACKED FileLock {
    Position lOffset;
    Position lRange;
};
using FILELOCK = FileLock<LONG>;
using FILELOCKL = FileLock<LONGLONG>;
static_assert(sizeof(FILELOCK) == 8 && sizeof(FILELOCKL) == 16);

// The commands of Dos16FileIO. Each starts with one of these; records follow the first two.
inline constexpr USHORT FIO_LOCK = 0;
inline constexpr USHORT FIO_UNLOCK = 1;
inline constexpr USHORT FIO_SEEK = 2;
inline constexpr USHORT FIO_READ = 3;
inline constexpr USHORT FIO_WRITE = 4;

struct OS2_PACKED FIOLOCKCMD {
    USHORT usCmd;
    USHORT cLockCnt;
    ULONG cTimeOut;
};
static_assert(sizeof(FIOLOCKCMD) == 8);

struct OS2_PACKED FIOLOCKREC {
    USHORT fShare;
    ULONG cbStart;
    ULONG cbLength;
};
static_assert(sizeof(FIOLOCKREC) == 10);

struct OS2_PACKED FIOUNLOCKCMD {
    USHORT usCmd;
    USHORT cUnlockCnt;
};
static_assert(sizeof(FIOUNLOCKCMD) == 4);

struct OS2_PACKED FIOUNLOCKREC {
    ULONG cbStart;
    ULONG cbLength;
};
static_assert(sizeof(FIOUNLOCKREC) == 8);

struct OS2_PACKED FIOSEEKCMD {
    USHORT usCmd;
    USHORT fsMethod;
    ULONG cbDistance;
    ULONG cbNewPosition;
};
static_assert(sizeof(FIOSEEKCMD) == 12);

struct OS2_PACKED FIOREADWRITE {
    USHORT usCmd;
    Far16<void> pbBuffer;
    USHORT cbBufferLen;
    USHORT cbActualLen;
};
static_assert(sizeof(FIOREADWRITE) == 10);

// The mode of DosListIO, and the CmdFlag of its requests.
inline constexpr ULONG LISTIO_ORDERED = 0x01;
inline constexpr ULONG LISTIO_READ = 0x04;
inline constexpr ULONG LISTIO_WRITE = 0x08;

template <class Position>
struct OS2_PACKED ListRequest {
    HFILE hFile;
    ULONG CmdFlag;
    Position Offset;
    PVOID pBuffer;
    ULONG NumBytes;
    ULONG Actual;
    ULONG RetCode;
    ULONG Reserved;
    ULONG Reserved2[3];
    ULONG Reserved3[2];
};
using LISTIO = ListRequest<LONG>;
using LISTIOL = ListRequest<LONGLONG>;
static_assert(sizeof(LISTIO) == 52 && sizeof(LISTIOL) == 56);
