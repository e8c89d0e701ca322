// What DosQuerySysState and the 16-bit DosQProcStatus report of the system's processes, threads,
// modules, semaphores and shared memory. Every pointer in a result is a flat one into the same
// buffer, in the 16-bit form too.
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

// What DosQuerySysState is asked for.
inline constexpr ULONG QS_PROCESS = 0x0001;
inline constexpr ULONG QS_SEMAPHORE = 0x0002;
inline constexpr ULONG QS_MTE = 0x0004;
inline constexpr ULONG QS_FILESYS = 0x0008;
inline constexpr ULONG QS_SHMEMORY = 0x0010;
inline constexpr ULONG QS_THREAD = 0x0100; // comes with QS_PROCESS in any case
inline constexpr ULONG QS_MODVER = 0x0200;
inline constexpr ULONG QS_SUPPORTED =
    QS_PROCESS | QS_SEMAPHORE | QS_MTE | QS_FILESYS | QS_SHMEMORY | QS_THREAD | QS_MODVER;

// Record types: the list of processes ends with a record of type QS_END.
inline constexpr ULONG QS_END = 3;

// Thread states.
inline constexpr UCHAR QS_STATE_READY = 1;
inline constexpr UCHAR QS_STATE_BLOCKED = 2;
inline constexpr UCHAR QS_STATE_RUNNING = 5;

struct OS2_PACKED QSGREC {
    ULONG cThrds;
    ULONG c32SSem;
    ULONG cMFTNodes;
};
static_assert(sizeof(QSGREC) == 12);

struct OS2_PACKED QSTREC {
    ULONG RecType; // QS_THREAD
    USHORT tid;
    USHORT slot;
    ULONG sleepid;
    ULONG priority;
    ULONG systime; // milliseconds
    ULONG usertime;
    UCHAR state;
    UCHAR reserved1;
    USHORT reserved2;
};
static_assert(sizeof(QSTREC) == 28);

// Followed by the handles of its modules and then its threads, after which the next one starts.
struct OS2_PACKED QSPREC {
    ULONG RecType; // QS_PROCESS
    QSTREC* pThrdRec;
    USHORT pid;
    USHORT ppid;
    ULONG type;
    ULONG stat;
    ULONG sgid;
    USHORT hMte;
    USHORT cTCB;
    ULONG c32PSem;
    PVOID p32SemRec;
    USHORT c16Sem;
    USHORT cLib;
    USHORT cShrMem;
    USHORT cFH;
    USHORT* p16SemRec;
    USHORT* pLibRec;
    USHORT* pShrMemRec;
    USHORT* pFSRec;
};
static_assert(sizeof(QSPREC) == 60);

// Followed by the handles of the modules that it imports, then its name.
struct OS2_PACKED QSLREC {
    QSLREC* pNextRec;
    USHORT hmte;
    USHORT reserved;
    ULONG ctImpMod;
    ULONG ctObj;
    PVOID pObjInfo;
    char* pName;
};
static_assert(sizeof(QSLREC) == 24);

// The section of 16-bit system semaphores: a head, then a record for each, linked by `next`.
inline constexpr ULONG QS_SEM16_RECORDS = 3;

struct OS2_PACKED QSS16HEADREC {
    ULONG SRecType; // QS_SEM16_RECORDS
    ULONG SpNextRec;
    ULONG S32SemRec;
    ULONG S16TblOff; // the index of the first semaphore
    PVOID pSem16Rec;
};
static_assert(sizeof(QSS16HEADREC) == 20);

// Followed by the semaphore's name.
struct OS2_PACKED QSS16REC {
    QSS16REC* pNextRec;
    ULONG s_SysSemOwner; // the owning thread's slot, 0 for none
    UCHAR s_SysSemFlag;
    UCHAR s_SysSemRefCnt;
    UCHAR s_SysSemProcCnt; // the owner's nested requests
    UCHAR s_SysSemPad;
    USHORT pad_sh;
    USHORT SemPtr; // its index, as processes list it
};
static_assert(sizeof(QSS16REC) == 16);

// Named shared memory. Followed by its name.
struct OS2_PACKED QSMREC {
    QSMREC* MemNextRec;
    USHORT hmem;
    USHORT sel;
    USHORT refcnt;
};
static_assert(sizeof(QSMREC) == 10);

// DosQProcStatus, the 16-bit form of OS/2 2.x, gives the same records but counts processes and
// modules where DosQuerySysState counts semaphores and nodes.
struct OS2_PACKED QSGREC16 {
    ULONG threadCount;
    ULONG processCount;
    ULONG moduleCount;
};
static_assert(sizeof(QSGREC16) == 12);

struct OS2_PACKED QSPTRREC {
    QSGREC* pGlobalRec;
    QSPREC* pProcRec;
    QSS16HEADREC* p16SemRec;
    PVOID p32SemRec;
    QSMREC* pMemRec;
    QSLREC* pLibRec;
    PVOID pShrMemRec;
    PVOID pFSRec;
};
static_assert(sizeof(QSPTRREC) == 32);

ENTRY(DOSCALLS, 368)
APIRET DosQuerySysState(ULONG entities, ULONG level, PID process, TID thread, PVOID buffer,
                        ULONG size);
ENTRY16(DOSCALLS, 154) APIRET16 Dos16QProcStatus(Far16<void> buffer, USHORT size);
