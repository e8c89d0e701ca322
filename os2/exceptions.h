// Exceptions, and the signals of 16-bit programs.
#pragma once

#include "os2/types.h"

// Describes how an exception reaches a thread's handlers and how they answer it. A report record
// says what happened and a context record holds the registers; both go to the functions in a
// linked chain of registration records, whose return value either resumes the thread or passes the
// exception on. The 32-bit calls deliver signals as one exception, XCPT_SIGNAL, while the 16-bit
// entries set a handler for a signal number.
inline constexpr ULONG CONTEXT_CONTROL = 0x1;
inline constexpr ULONG CONTEXT_INTEGER = 0x2;
inline constexpr ULONG CONTEXT_SEGMENTS = 0x4;
inline constexpr ULONG CONTEXT_FLOATING_POINT = 0x8;

// An 80-bit x87 register: the 64-bit significand in two halves, low half first, then the sign in
// the top bit of signexp above a 15-bit exponent.
struct OS2_PACKED FPREG {
    ULONG losig;
    ULONG hisig;
    USHORT signexp;
};
static_assert(sizeof(FPREG) == 10);

struct OS2_PACKED CONTEXTRECORD {
    // The CONTEXT_ bits set here say which groups of registers are filled in, so test the bit
    // before relying on a group.
    ULONG ContextFlags;
    ULONG ctx_env[7];
    FPREG ctx_stack[8];
    ULONG ctx_SegGs;
    ULONG ctx_SegFs;
    ULONG ctx_SegEs;
    ULONG ctx_SegDs;
    ULONG ctx_RegEdi;
    ULONG ctx_RegEsi;
    ULONG ctx_RegEax;
    ULONG ctx_RegEbx;
    ULONG ctx_RegEcx;
    ULONG ctx_RegEdx;
    ULONG ctx_RegEbp;
    ULONG ctx_RegEip;
    ULONG ctx_SegCs;
    ULONG ctx_EFlags;
    ULONG ctx_RegEsp;
    ULONG ctx_SegSs;
};
static_assert(sizeof(CONTEXTRECORD) == 176);

inline constexpr ULONG EXCEPTION_MAXIMUM_PARAMETERS = 4;

struct OS2_PACKED EXCEPTIONREPORTRECORD {
    ULONG ExceptionNum;
    ULONG fHandlerFlags;
    EXCEPTIONREPORTRECORD* NestedExceptionReportRecord;
    PVOID ExceptionAddress;
    // How many entries of ExceptionInfo are in use; the others carry no meaning.
    ULONG cParameters;
    ULONG ExceptionInfo[EXCEPTION_MAXIMUM_PARAMETERS];
};
static_assert(sizeof(EXCEPTIONREPORTRECORD) == 36);

struct OS2_PACKED EXCEPTIONREGISTRATIONRECORD {
    // The record registered before this one, so the chain runs from newest to oldest. The system
    // walks the records where they lie, so each must stay in place until it is unset.
    EXCEPTIONREGISTRATIONRECORD* prev_structure;
    ULONG(*ExceptionHandler)
    (EXCEPTIONREPORTRECORD*, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*, PVOID);
};
static_assert(sizeof(EXCEPTIONREGISTRATIONRECORD) == 8);

// All ones, not null, ends the chain, so a walk has to compare with this value.
inline constexpr ULONG END_OF_CHAIN = 0xFFFFFFFF;

// fHandlerFlags
inline constexpr ULONG EH_NONCONTINUABLE = 0x1;
// The handler is called because its record is being dropped: this is the time to release things,
// not to resume.
inline constexpr ULONG EH_UNWINDING = 0x2;
inline constexpr ULONG EH_EXIT_UNWIND = 0x4;

// What a handler returns.
inline constexpr ULONG XCPT_CONTINUE_SEARCH = 0;
inline constexpr ULONG XCPT_CONTINUE_EXECUTION = 0xFFFFFFFF;

// An exception without this bit is survived when nobody handles it.
inline constexpr ULONG XCPT_FATAL_BIT = 0x40000000;

// The highest severity, in the top two bits.
inline constexpr ULONG XCPT_FATAL_EXCEPTION = 0xC0000000;

// The fatal bit is clear here: 0x80000001 & 0x40000000 is 0, so the thread survives it unhandled.
// For 0xC0000005 the same test gives 0x40000000, and the exception is fatal.
inline constexpr ULONG XCPT_GUARD_PAGE_VIOLATION = 0x80000001;
inline constexpr ULONG XCPT_UNABLE_TO_GROW_STACK = 0x80010001;
inline constexpr ULONG XCPT_ACCESS_VIOLATION = 0xC0000005;
inline constexpr ULONG XCPT_ILLEGAL_INSTRUCTION = 0xC000001C;
inline constexpr ULONG XCPT_NONCONTINUABLE_EXCEPTION = 0xC0000024;
inline constexpr ULONG XCPT_UNWIND = 0xC0000026;
inline constexpr ULONG XCPT_INVALID_UNWIND_TARGET = 0xC0000028;
inline constexpr ULONG XCPT_ARRAY_BOUNDS_EXCEEDED = 0xC0000093;
inline constexpr ULONG XCPT_FLOAT_DIVIDE_BY_ZERO = 0xC0000095;
inline constexpr ULONG XCPT_FLOAT_INEXACT_RESULT = 0xC0000096;
inline constexpr ULONG XCPT_FLOAT_INVALID_OPERATION = 0xC0000097;
inline constexpr ULONG XCPT_FLOAT_OVERFLOW = 0xC0000098;
inline constexpr ULONG XCPT_FLOAT_UNDERFLOW = 0xC000009A;
inline constexpr ULONG XCPT_INTEGER_DIVIDE_BY_ZERO = 0xC000009B;
inline constexpr ULONG XCPT_INTEGER_OVERFLOW = 0xC000009C;
inline constexpr ULONG XCPT_BREAKPOINT = 0xC000009F;
inline constexpr ULONG XCPT_SINGLE_STEP = 0xC00000A0;
inline constexpr ULONG XCPT_PROCESS_TERMINATE = 0xC0010001;
inline constexpr ULONG XCPT_ASYNC_PROCESS_TERMINATE = 0xC0010002;
inline constexpr ULONG XCPT_SIGNAL = 0xC0010003;

// ExceptionInfo[0] of an access violation; ExceptionInfo[1] is the address.
inline constexpr ULONG XCPT_UNKNOWN_ACCESS = 0;
inline constexpr ULONG XCPT_READ_ACCESS = 1;
inline constexpr ULONG XCPT_WRITE_ACCESS = 2;
inline constexpr ULONG XCPT_DATA_UNKNOWN = 0xFFFFFFFF;

// ExceptionInfo[0] of XCPT_SIGNAL. The 16-bit signals have the same numbers.
inline constexpr ULONG XCPT_SIGNAL_INTR = 1;
inline constexpr ULONG XCPT_SIGNAL_KILLPROC = 3;
inline constexpr ULONG XCPT_SIGNAL_BREAK = 4;

// The three signals that DosFlagProcess raises, and which of them it is asked for.
inline constexpr USHORT SIG_PFLG_A = 5;
// Flags count from 0 and signals from SIG_PFLG_A, so PFLG_C arrives as signal 5 + 2 = 7.
inline constexpr USHORT PFLG_A = 0;
inline constexpr USHORT PFLG_C = 2;
inline constexpr USHORT FLGP_SUBTREE = 0;
inline constexpr USHORT FLGP_PID = 1;

ENTRY(DOSCALLS, 354) APIRET DosSetExceptionHandler(EXCEPTIONREGISTRATIONRECORD* registration);
ENTRY(DOSCALLS, 355) APIRET DosUnsetExceptionHandler(EXCEPTIONREGISTRATIONRECORD* registration);
ENTRY(DOSCALLS, 356) APIRET DosRaiseException(EXCEPTIONREPORTRECORD* report);
ENTRY(DOSCALLS, 357)
APIRET DosUnwindException(EXCEPTIONREGISTRATIONRECORD* target, PVOID continueAt,
                          EXCEPTIONREPORTRECORD* report);
ENTRY(DOSCALLS, 378) APIRET DosSetSignalExceptionFocus(BOOL32 take, ULONG* times);
// Calls nest: signals stay held back until DosExitMustComplete has been called as often as this.
ENTRY(DOSCALLS, 380) APIRET DosEnterMustComplete(ULONG* nesting);
ENTRY(DOSCALLS, 381) APIRET DosExitMustComplete(ULONG* nesting);
ENTRY(DOSCALLS, 418) APIRET DosAcknowledgeSignalException(ULONG signal);
ENTRY(DOSCALLS, 379) APIRET DosSendSignalException(PID process, ULONG signal);

// One more than the highest signal number, 7, so an array of this size can be indexed by the
// number itself.
inline constexpr USHORT SIG_CSIGNALS = 8;

inline constexpr USHORT SIGA_KILL = 0;
inline constexpr USHORT SIGA_IGNORE = 1;
inline constexpr USHORT SIGA_ACCEPT = 2;
inline constexpr USHORT SIGA_ERROR = 3;
inline constexpr USHORT SIGA_ACKNOWLEDGE = 4;

inline constexpr USHORT HLDSIG_ENABLE = 0;
inline constexpr USHORT HLDSIG_DISABLE = 1;

ENTRY16(DOSCALLS, 13) APIRET16 Dos16HoldSignal(USHORT action);
ENTRY16(DOSCALLS, 14)
APIRET16 Dos16SetSigHandler(Pointer16 handler, Far16<Pointer16> previousHandler,
                            Far16<USHORT> previousAction, USHORT action, USHORT signal);
ENTRY16(DOSCALLS, 15)
APIRET16 Dos16FlagProcess(USHORT process, USHORT scope, USHORT flag, USHORT argument);
ENTRY16(DOSCALLS, 89)
APIRET16 Dos16SetVec(USHORT vector, Pointer16 handler, Far16<Pointer16> previousHandler);
