// Processes and threads: their information blocks, their start and end, and sleeping.
#pragma once

#include "os2/types.h"

// Describes processes and threads as the system lays them out, with the calls that start, wait for
// and end them. DosGetInfoBlocks leads to the TIB, its TIB2 and the PIB, while 16-bit code reads
// the global and local information segments. A child's RESULTCODES carry a TC_ reason and the
// value given to DosExit. The ENTRY16 calls mirror part of the 32-bit set with narrower integers
// and 16-bit pointers.
struct OS2_PACKED TIB2 {
    ULONG tib2_ultid;
    ULONG tib2_ulpri;
    ULONG tib2_version;
    USHORT tib2_usMCCount;
    USHORT tib2_fMCForceFlag;
};
static_assert(sizeof(TIB2) == 16);

// FS addresses the running thread's TIB.
struct OS2_PACKED TIB {
    // First in the TIB, so FS:[0] is the head of the thread's chain of exception handlers. Nothing
    // may be put before it.
    PVOID tib_pexchain;
    PVOID tib_pstack;      // the lowest address of the stack
    PVOID tib_pstacklimit; // just above the highest
    TIB2* tib_ptib2;
    ULONG tib_version;
    ULONG tib_ordinal;
};
static_assert(sizeof(TIB) == 24);

struct OS2_PACKED PIB {
    ULONG pib_ulpid;
    ULONG pib_ulppid;
    ULONG pib_hmte;
    char* pib_pchcmd;
    char* pib_pchenv;
    ULONG pib_flstatus;
    ULONG pib_ultype;
};
static_assert(sizeof(PIB) == 28);

inline constexpr ULONG PS_XITLST = 1; // pib_flstatus: the exit list is running

// pib_ultype and typeProcess
inline constexpr ULONG PT_FULLSCREEN = 0;
inline constexpr ULONG PT_WINDOWABLEVIO = 2;
inline constexpr ULONG PT_PM = 3;

struct OS2_PACKED PIDINFO {
    USHORT pid;
    USHORT tid;
    USHORT pidParent;
};
static_assert(sizeof(PIDINFO) == 6);

// Field order and packing set the offsets that 16-bit programs read directly: amecRAS starts at
// byte 38 and ends at 70. Fields cannot be reordered or widened.
struct OS2_PACKED GINFOSEG {
    ULONG time;
    ULONG msecs;
    UCHAR hour;
    UCHAR minutes;
    UCHAR seconds;
    UCHAR hundredths;
    USHORT timezone;
    USHORT cusecTimerInterval;
    UCHAR day;
    UCHAR month;
    USHORT year;
    UCHAR weekday;
    UCHAR uchMajorVersion;
    UCHAR uchMinorVersion;
    UCHAR chRevisionLetter;
    UCHAR sgCurrent;
    UCHAR sgMax;
    UCHAR cHugeShift;
    UCHAR fProtectModeOnly;
    USHORT pidForeground;
    UCHAR fDynamicSched;
    UCHAR csecMaxWait;
    USHORT cmsecMinSlice;
    USHORT cmsecMaxSlice;
    USHORT bootdrive;
    UCHAR amecRAS[32];
    UCHAR csgWindowableVioMax;
    UCHAR csgPMMax;
};
static_assert(sizeof(GINFOSEG) == 72);

struct OS2_PACKED LINFOSEG {
    USHORT pidCurrent;
    USHORT pidParent;
    USHORT prtyCurrent;
    USHORT tidCurrent;
    USHORT sgCurrent;
    UCHAR rfProcStatus;
    UCHAR dummy1;
    BOOL16 fForeground;
    // Takes the same PT_ values as pib_ultype, in one byte.
    UCHAR typeProcess;
    UCHAR dummy2;
    SEL selEnvironment;
    USHORT offCmdLine;
    USHORT cbDataSegment;
    USHORT cbStack;
    USHORT cbHeap;
    USHORT hmod;
    SEL selDS;
};
static_assert(sizeof(LINFOSEG) == 30);

ENTRY(DOSCALLS, 312) APIRET DosGetInfoBlocks(TIB** tib, PIB** pib);
// Gives back two selectors, not pointers. GINFOSEG starts at offset 0 of the first segment and
// LINFOSEG at offset 0 of the second.
ENTRY16(DOSCALLS, 8) APIRET16 Dos16GetInfoSeg(Far16<SEL> global, Far16<SEL> local);
ENTRY16(DOSCALLS, 94) APIRET16 Dos16GetPID(Far16<PIDINFO> ids);

// Threads

using PFNTHREAD = void (*)(ULONG argument);

// The CREATE_ and STACK_ flags occupy separate bits and are combined: suspended with a committed
// stack is 1 | 2 = 3.
inline constexpr ULONG CREATE_READY = 0;
inline constexpr ULONG CREATE_SUSPENDED = 1;
inline constexpr ULONG STACK_SPARSE = 0;
inline constexpr ULONG STACK_COMMITTED = 2;

inline constexpr ULONG DCWW_WAIT = 0;
inline constexpr ULONG DCWW_NOWAIT = 1;

inline constexpr ULONG PRTYS_PROCESS = 0;
inline constexpr ULONG PRTYS_THREAD = 2;
// The class numbers do not follow urgency: PRTYC_TIMECRITICAL (3) runs ahead of
// PRTYC_FOREGROUNDSERVER (4). Zero leaves the class as it is.
inline constexpr ULONG PRTYC_NOCHANGE = 0;
inline constexpr ULONG PRTYC_REGULAR = 2;
inline constexpr ULONG PRTYC_TIMECRITICAL = 3;
inline constexpr ULONG PRTYC_FOREGROUNDSERVER = 4;
inline constexpr LONG PRTYD_MAXIMUM = 31;

struct OS2_PACKED THREADCREATE {
    ULONG cbSize;
    TID* pTid;
    PFNTHREAD pfnStart;
    ULONG lParam;
    ULONG lFlag;
    PVOID pStack;
    ULONG cbStack;
};
static_assert(sizeof(THREADCREATE) == 28);

struct OS2_PACKED MPAFFINITY {
    // Two words of 32 bits make room for 64 processors.
    ULONG mask[2]; // a bit for each processor
};
static_assert(sizeof(MPAFFINITY) == 8);

ENTRY(DOSCALLS, 311)
APIRET DosCreateThread(TID* id, PFNTHREAD routine, ULONG argument, ULONG flags, ULONG stackSize);
// id is read and written: zero waits for whichever thread ends next, and the id of the ended
// thread comes back in it.
ENTRY(DOSCALLS, 349) APIRET DosWaitThread(TID* id, ULONG option);
ENTRY(DOSCALLS, 237) APIRET DosResumeThread(TID id);
ENTRY(DOSCALLS, 238) APIRET DosSuspendThread(TID id);
ENTRY(DOSCALLS, 111) APIRET DosKillThread(TID id);
// Halts the other threads of the process until the matching DosExitCritSec. Calls nest, so each
// needs its own exit, and waiting in between for something another thread holds would deadlock.
ENTRY(DOSCALLS, 232) APIRET DosEnterCritSec();
ENTRY(DOSCALLS, 233) APIRET DosExitCritSec();
// delta ranges from -PRTYD_MAXIMUM to PRTYD_MAXIMUM within the class.
ENTRY(DOSCALLS, 236) APIRET DosSetPriority(ULONG scope, ULONG priorityClass, LONG delta, ULONG id);
ENTRY(DOSCALLS, 229) APIRET DosSleep(ULONG milliseconds);

// Words that every thread sees at the same address, each thread its own.
ENTRY(DOSCALLS, 454) APIRET DosAllocThreadLocalMemory(ULONG count, ULONG** words);
ENTRY(DOSCALLS, 455) APIRET DosFreeThreadLocalMemory(ULONG* words);

// The caller supplies the stack and passes its high end, because the stack grows downward.
// DosCreateThread takes a size instead.
ENTRY16(DOSCALLS, 145)
APIRET16 Dos16CreateThread(Pointer16 routine, Far16<USHORT> id, Far16<BYTE> stackTop);
ENTRY16(DOSCALLS, 3) APIRET16 Dos16EnterCritSec();
ENTRY16(DOSCALLS, 6) APIRET16 Dos16ExitCritSec();
ENTRY16(DOSCALLS, 32) APIRET16 Dos16Sleep(ULONG milliseconds);
ENTRY16(DOSCALLS, 11)
APIRET16 Dos16SetPrty(USHORT scope, USHORT priorityClass, SHORT delta, USHORT id);

// The end

inline constexpr ULONG EXIT_THREAD = 0;
inline constexpr ULONG EXIT_PROCESS = 1;

// The low byte of DosExitList's first parameter. The next byte is the order: lowest first.
inline constexpr ULONG EXLST_ADD = 1;
// Goes in the low byte, like EXLST_ADD. Adding a routine with order 0x20 passes 0x2001.
inline constexpr ULONG EXLST_REMOVE = 2;
// An exit-list routine finishes by calling DosExitList with this value, which lets the next
// routine run; a plain return does not.
inline constexpr ULONG EXLST_EXIT = 3;

// Why the process ends, as an exit-list routine is told.
inline constexpr ULONG TC_EXIT = 0;
inline constexpr ULONG TC_TRAP = 2;
inline constexpr ULONG TC_KILLPROCESS = 3;
inline constexpr ULONG TC_EXCEPTION = 4;

template <class Form>
struct OS2_PACKED ResultCodes {
    // Holds a TC_ value once the child has ended. After an asynchronous DosExecPgm it holds the
    // child's process id instead.
    typename Form::UInt codeTerminate;
    typename Form::UInt codeResult;
};
using RESULTCODES = ResultCodes<Form32>;
using RESULTCODES16 = ResultCodes<Form16>;
static_assert(sizeof(RESULTCODES) == 8 && sizeof(RESULTCODES16) == 4);

using PFNEXITLIST = void (*)(ULONG reason);

ENTRY(DOSCALLS, 234) void DosExit(ULONG action, ULONG result);
ENTRY(DOSCALLS, 296) APIRET DosExitList(ULONG function, PFNEXITLIST routine);

ENTRY16(DOSCALLS, 5) void Dos16Exit(USHORT action, USHORT result);
ENTRY16(DOSCALLS, 7) APIRET16 Dos16ExitList(USHORT function, Pointer16 routine);

// Children

inline constexpr ULONG EXEC_SYNC = 0;
inline constexpr ULONG EXEC_ASYNC = 1;
// Keeps the child's result until DosWaitChild collects it; with EXEC_ASYNC the result is
// discarded.
inline constexpr ULONG EXEC_ASYNCRESULT = 2;
inline constexpr ULONG EXEC_TRACE = 3;
inline constexpr ULONG EXEC_BACKGROUND = 4;
inline constexpr ULONG EXEC_LOAD = 5;
inline constexpr ULONG EXEC_ASYNCRESULTDB = 6;

inline constexpr ULONG DCWA_PROCESS = 0;
inline constexpr ULONG DCWA_PROCESSTREE = 1;

// Numbered the other way round from the DCWA_ values: zero means the whole tree here but a single
// process in DosWaitChild. Mixing them up compiles and acts on the wrong set.
inline constexpr ULONG DKP_PROCESSTREE = 0;
inline constexpr ULONG DKP_PROCESS = 1;

inline constexpr ULONG TC_HARDERROR = 1;

// The arguments are the program's name, a zero, the rest of the command line and two zeros; the
// environment is zero-ended strings and one more zero.
ENTRY(DOSCALLS, 283)
APIRET DosExecPgm(char* failingObject, LONG objectSize, ULONG flags, PCSZ arguments,
                  PCSZ environment, RESULTCODES* results, PCSZ program);
// option takes the DCWW_ values that DosWaitThread uses. A child of zero means any child, and
// ended receives the id of the one that finished.
ENTRY(DOSCALLS, 280)
APIRET DosWaitChild(ULONG action, ULONG option, RESULTCODES* results, PID* ended, PID child);
ENTRY(DOSCALLS, 235) APIRET DosKillProcess(ULONG action, PID process);

ENTRY16(DOSCALLS, 144)
APIRET16 Dos16ExecPgm(Far16<char> failingObject, SHORT objectSize, USHORT flags,
                      Far16<const char> arguments, Far16<const char> environment,
                      Far16<RESULTCODES16> results, Far16<const char> program);
// Both outputs are 16 bits wide here: the results are a four-byte RESULTCODES16 and ended is a
// USHORT, so 32-bit variables cannot be passed in their place.
ENTRY16(DOSCALLS, 2)
APIRET16 Dos16CWait(USHORT action, USHORT option, Far16<RESULTCODES16> results, Far16<USHORT> ended,
                    USHORT child);
ENTRY16(DOSCALLS, 10) APIRET16 Dos16KillProcess(USHORT action, USHORT process);
