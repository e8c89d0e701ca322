// What VARNOKRT offers the trace libraries, apart from the formatters in runtime/formatters/.
#pragma once

#include "common/api_group_bits.h"
#include "common/trace_flags.h"
#include "common/version.h"
#include "os2/types.h"
#include "runtime/type_id.h"

struct DATETIME;

// Options and facts of this process. Only the runtime writes them.

ENTRY(VARNOKRT, 1) extern ULONG DosGroupMask;
ENTRY(VARNOKRT, 6) extern ULONG GpiGroupMask;
ENTRY(VARNOKRT, 327) extern ULONG WinGroupMask;
ENTRY(VARNOKRT, 324) extern ULONG TraceFlags;
ENTRY(VARNOKRT, 325) extern ULONG InformationLevel; // 0 while paused; steady inside a record
ENTRY(VARNOKRT, 318) extern ULONG OsLevel;          // 0x21E on OS/2 2.30
ENTRY(VARNOKRT, 319) extern ULONG RuntimeVersion;

// By thread id: the last Presentation Manager error that a return code line reported.
inline constexpr ULONG ThreadIdLimit = 4096;
ENTRY(VARNOKRT, 320) extern ULONG LastPmErrorTable[ThreadIdLimit];

ENTRY(VARNOKRT, 5) TID CurrentThreadId();

// Records. Every Log and Format function is called between these two, on the same thread.

ENTRY(VARNOKRT, 326) void BeginRecord();
ENTRY(VARNOKRT, 4) void EndRecord();

// Begins a record once every earlier one is in the file, and lets no other begin until it ends:
// a call that freezes other threads makes it, so that no thread is frozen in the middle of one.
ENTRY(VARNOKRT, 328) void BeginSoleRecord();

// BeginRecord for a record whose fault handler `guard` (an EXCEPTIONREGISTRATIONRECORD) has just
// been put at the head of the thread's chain: what the record shows of the chain is the program's.
ENTRY(VARNOKRT, 331) void BeginGuardedRecordOf(PCVOID guard);

// These two find the return address through EBP, which must point at the wrapper's frame.
ENTRY(VARNOKRT, 9) void LogEntry32(PCSZ label);
ENTRY(VARNOKRT, 10) void LogEntry16(PCSZ label);

ENTRY(VARNOKRT, 11) void LogEntryWithReturn32(PCSZ label, PCVOID returnAddress);
ENTRY(VARNOKRT, 12) void LogEntryWithReturn16(PCSZ label, Pointer16 returnAddress);
ENTRY(VARNOKRT, 16) void LogEntrySavedReturn16(PCSZ label, Pointer16 returnAddress);
ENTRY(VARNOKRT, 13) void LogExit(PCSZ label);

ENTRY(VARNOKRT, 21) void LogApiReturn(APIRET code);
// LogExit and LogApiReturn, the lines that most exit records begin with, in one call.
ENTRY(VARNOKRT, 330) void LogExitWithCode(PCSZ label, APIRET code);
ENTRY(VARNOKRT, 183) void LogPmReturnULong(TypeId type, ULONG value, BOOL passed);
ENTRY(VARNOKRT, 184) void LogPmReturnNoStatus(TypeId type, ULONG value);
ENTRY(VARNOKRT, 185) void LogPmReturnPointer16(TypeId type, Pointer16 value, BOOL passed);
ENTRY(VARNOKRT, 186) void LogPmReturnUChar(TypeId type, ULONG value, BOOL passed);
ENTRY(VARNOKRT, 187) void LogPmReturnUShort(TypeId type, ULONG value, BOOL passed);

// These write whatever the level. A formatter completes the line of a parameter header.
ENTRY(VARNOKRT, 84) void LogParameterHeader(ULONG number, TypeId type);

// The whole line of a parameter that is shown as a bare number or pointer, which most are: one
// call and one Write where a header and a formatter would take two of each.
enum class PlainShape : ULONG { UChar, UShort, ULong, Pointer32, Pointer16 };
ENTRY(VARNOKRT, 329)
void LogPlainParameter(ULONG number, TypeId type, ULONG value, PlainShape shape);
ENTRY(VARNOKRT, 309) void LogTiming(const DATETIME* entry, const DATETIME* exit);
ENTRY(VARNOKRT, 80) [[gnu::format(printf, 1, 2)]] void LogNote(PCSZ format, ...);

// A name, used where there is no ordinal, has the form "#123".
ENTRY(VARNOKRT, 14) void LogInterception32(HMODULE module, ULONG ordinal, PCSZ name);
ENTRY(VARNOKRT, 15) void LogInterception16(USHORT module, Pointer16 ordinalOrName);

// Whether all the bytes can be read without a fault. These two need no record.
ENTRY(VARNOKRT, 7) BOOL IsReadable32(PCVOID pointer, ULONG size);
ENTRY(VARNOKRT, 8) BOOL IsReadable16(Pointer16 pointer, ULONG size);

// Reports, which go to VARNOK.ERR and to standard output.

enum RuntimeMessage : ULONG {
    VersionMismatch,           // library name, its version in three numbers, the runtime's in three
    UnableToLoad,              // library name
    UnableToObtainProcAddress, // 16 or 32, OS/2 version in two numbers, library name, ordinal
    TooManyFindFirst,          // count
};

// A fatal report ends the process.
ENTRY(VARNOKRT, 3) void ReportMessage(BOOL fatal, RuntimeMessage message, ...);

// Which trace library stands in for which system library.

inline constexpr HMODULE NoTraceModule = 0xFFFFFFFF;
ENTRY(VARNOKRT, 321) ULONG RegisterModulePair(HMODULE systemModule, HMODULE traceModule);
ENTRY(VARNOKRT, 2) HMODULE FindTraceModule(HMODULE systemModule);

// 16-bit wrappers.

// What a 16-bit wrapper's entry sequence leaves on the caller's stack. The arguments follow.
struct OS2_PACKED EntryFrame16 {
    ULONG saved[3];
    Pointer16 callerReturn;
};
static_assert(sizeof(EntryFrame16) == 16);

inline constexpr USHORT MaximumArgumentBytes16 = 36;

// What the return stub needs in order to give a 16-bit caller its CX and DX back: the caller's at
// first, and what the real entry left once it has returned.
struct OS2_PACKED ReturnRecord16 {
    USHORT argumentBytes; // set by the wrapper; even, and at most MaximumArgumentBytes16
    USHORT callerCx;
    USHORT callerDx;
    Pointer16 callerReturn;
};
static_assert(sizeof(ReturnRecord16) == 10);

// The wrapper's first call, made with the caller's CX and DX and with EBP at the wrapper's frame:
// [EBP+4] is the address of a variable that holds the 16:16 address of the entry frame. The
// wrapper's far return then leads to a stub of the runtime.
ENTRY(VARNOKRT, 323) EntryFrame16* RedirectReturn16(ReturnRecord16* record);

// The wrapper's last call. The result, the record's 16:16 address, is in EDX too, and must still
// be there when the stub is reached.
ENTRY(VARNOKRT, 322) ULONG PassReturnRecord16(const ReturnRecord16* record);

// These do nothing.
ENTRY(VARNOKRT, 227) void Reserved227();
ENTRY(VARNOKRT, 279) void Reserved279();
ENTRY(VARNOKRT, 280) void Reserved280();
