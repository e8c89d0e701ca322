// What DosQuerySysState and the 16-bit DosQProcStatus report of the system's processes, threads
// and modules. Every pointer in a result points into the same buffer.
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

struct OS2_PACKED QSPTRREC {
    QSGREC* pGlobalRec;
    QSPREC* pProcRec;
    PVOID p16SemRec;
    PVOID p32SemRec;
    PVOID pMemRec;
    QSLREC* pLibRec;
    PVOID pShrMemRec;
    PVOID pFSRec;
};
static_assert(sizeof(QSPTRREC) == 32);

// The 16-bit form is a chain of records, each led by its type and a 16:16 pointer to the next.
inline constexpr USHORT PS_PROCESS = 0;
inline constexpr USHORT PS_THREAD = 1;
inline constexpr USHORT PS_MODULE = 2;
inline constexpr USHORT PS_SEMAPHORE = 3;
inline constexpr USHORT PS_SHARED_MEMORY = 4;
inline constexpr USHORT PS_END = 0xFFFF;

struct OS2_PACKED ProcStatusHead {
    USHORT type;
    Far16<void> next;
};

struct OS2_PACKED ProcStatusProcess : ProcStatusHead {
    USHORT pid;
    USHORT ppid;
    USHORT session;
    USHORT hMte;
};
static_assert(sizeof(ProcStatusProcess) == 14);

struct OS2_PACKED ProcStatusThread : ProcStatusHead {
    USHORT slot;
    USHORT tid;
    USHORT pid;
    USHORT priority;
    USHORT state;
    ULONG blockId;
};
static_assert(sizeof(ProcStatusThread) == 20);

// Followed by the handles of the modules that it imports, then its name.
struct OS2_PACKED ProcStatusModule : ProcStatusHead {
    USHORT hMte;
    USHORT cImports;
    Far16<USHORT> imports;
    Far16<char> name;
};
static_assert(sizeof(ProcStatusModule) == 18);

ENTRY(DOSCALLS, 368)
APIRET DosQuerySysState(ULONG entities, ULONG level, PID process, TID thread, PVOID buffer,
                        ULONG size);
ENTRY16(DOSCALLS, 154) APIRET16 Dos16QProcStatus(Far16<void> buffer, USHORT size);
