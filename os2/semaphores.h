// Semaphores: the mutex, event and muxwait kinds of 32-bit programs and the system and RAM kinds
// of 16-bit ones.
#pragma once

#include "os2/types.h"

using HSEM = LHANDLE;
using HEV = LHANDLE;
using HMTX = LHANDLE;
using HMUX = LHANDLE;

inline constexpr ULONG SEM_IMMEDIATE_RETURN = 0;
inline constexpr ULONG SEM_INDEFINITE_WAIT = 0xFFFFFFFF;

// Attributes. A semaphore with a name is shared whether it says so or not.
inline constexpr ULONG DC_SEM_SHARED = 0x01;
inline constexpr ULONG DCMW_WAIT_ANY = 0x02;
inline constexpr ULONG DCMW_WAIT_ALL = 0x04;

struct OS2_PACKED SEMRECORD {
    HSEM hsemCur;
    ULONG ulUser;
};
static_assert(sizeof(SEMRECORD) == 8);

struct OS2_PACKED MUXSEM {
    USHORT zero;
    HSEM hsem;
};
static_assert(sizeof(MUXSEM) == 6);

struct OS2_PACKED MUXSEMLIST {
    USHORT cmxs;
    MUXSEM amxs[16];
};
static_assert(sizeof(MUXSEMLIST) == 98);

// The fast, safe RAM semaphore, in its two layouts.
struct OS2_PACKED DOSFSRSEM {
    USHORT cb;
    USHORT pid;
    USHORT tid;
    USHORT cUsage;
    USHORT client;
    ULONG sem;
};
static_assert(sizeof(DOSFSRSEM) == 14);

struct OS2_PACKED FSRSEM2 {
    USHORT Length;
    USHORT Padding;
    USHORT ProcID;
    USHORT ThrdID;
    USHORT Usage;
    USHORT Client;
    ULONG Timeout;
    ULONG RAMSem;
};
static_assert(sizeof(FSRSEM2) == 20);

// The semaphore of the graphics engine.
struct OS2_PACKED GRESEMT {
    UCHAR gs_acIdent[7];
    UCHAR gs_fcSet;
    ULONG gs_ulProcessThread;
    ULONG gs_ulNestedUseCount;
    ULONG gs_ulWaitingCount;
    ULONG gs_ulUseCount;
    ULONG gs_ulEventHandle;
    ULONG gs_ulCallerAddr;
};
static_assert(sizeof(GRESEMT) == 32);

ENTRY(DOSCALLS, 324) APIRET DosCreateEventSem(PCSZ name, HEV* event, ULONG flags, BOOL32 posted);
ENTRY(DOSCALLS, 325) APIRET DosOpenEventSem(PCSZ name, HEV* event);
ENTRY(DOSCALLS, 326) APIRET DosCloseEventSem(HEV event);
ENTRY(DOSCALLS, 327) APIRET DosResetEventSem(HEV event, ULONG* postCount);
ENTRY(DOSCALLS, 328) APIRET DosPostEventSem(HEV event);
ENTRY(DOSCALLS, 329) APIRET DosWaitEventSem(HEV event, ULONG timeout);
ENTRY(DOSCALLS, 330) APIRET DosQueryEventSem(HEV event, ULONG* postCount);

ENTRY(DOSCALLS, 331) APIRET DosCreateMutexSem(PCSZ name, HMTX* mutex, ULONG flags, BOOL32 owned);
ENTRY(DOSCALLS, 332) APIRET DosOpenMutexSem(PCSZ name, HMTX* mutex);
ENTRY(DOSCALLS, 333) APIRET DosCloseMutexSem(HMTX mutex);
ENTRY(DOSCALLS, 334) APIRET DosRequestMutexSem(HMTX mutex, ULONG timeout);
ENTRY(DOSCALLS, 335) APIRET DosReleaseMutexSem(HMTX mutex);
ENTRY(DOSCALLS, 336) APIRET DosQueryMutexSem(HMTX mutex, PID* process, TID* thread, ULONG* count);

ENTRY(DOSCALLS, 337)
APIRET DosCreateMuxWaitSem(PCSZ name, HMUX* muxWait, ULONG count, const SEMRECORD* records,
                           ULONG flags);
ENTRY(DOSCALLS, 338) APIRET DosOpenMuxWaitSem(PCSZ name, HMUX* muxWait);
ENTRY(DOSCALLS, 339) APIRET DosCloseMuxWaitSem(HMUX muxWait);
ENTRY(DOSCALLS, 340) APIRET DosWaitMuxWaitSem(HMUX muxWait, ULONG timeout, ULONG* user);
ENTRY(DOSCALLS, 341) APIRET DosAddMuxWaitSem(HMUX muxWait, const SEMRECORD* record);
ENTRY(DOSCALLS, 342) APIRET DosDeleteMuxWaitSem(HMUX muxWait, HSEM member);
ENTRY(DOSCALLS, 343)
APIRET DosQueryMuxWaitSem(HMUX muxWait, ULONG* count, SEMRECORD* records, ULONG* flags);

// The semaphores of 16-bit programs. A RAM semaphore is a ULONG of the caller's, 0 while it is
// clear; its address is its handle. A system semaphore has a name below \SEM\, and a handle that
// is no address.
using HSEM16 = Far16<ULONG>;

// Whether other processes may change a system semaphore that one of them has set.
inline constexpr USHORT CSEM_PRIVATE = 0;
inline constexpr USHORT CSEM_PUBLIC = 1;

ENTRY16(DOSCALLS, 20) APIRET16 Dos16SemSetWait(HSEM16 semaphore, ULONG timeout);
ENTRY16(DOSCALLS, 22)
APIRET16 Dos16MuxSemWait(Far16<USHORT> index, Far16<const MUXSEMLIST> list, ULONG timeout);
ENTRY16(DOSCALLS, 23) APIRET16 Dos16CloseSem(HSEM16 semaphore);
ENTRY16(DOSCALLS, 24)
APIRET16 Dos16CreateSem(USHORT isPublic, Far16<HSEM16> semaphore, Far16<const char> name);
ENTRY16(DOSCALLS, 25) APIRET16 Dos16OpenSem(Far16<HSEM16> semaphore, Far16<const char> name);
ENTRY16(DOSCALLS, 140) APIRET16 Dos16SemRequest(HSEM16 semaphore, ULONG timeout);
ENTRY16(DOSCALLS, 141) APIRET16 Dos16SemClear(HSEM16 semaphore);
ENTRY16(DOSCALLS, 142) APIRET16 Dos16SemWait(HSEM16 semaphore, ULONG timeout);
ENTRY16(DOSCALLS, 143) APIRET16 Dos16SemSet(HSEM16 semaphore);
