// CHURNING GROUP CALLS: one thread decommits a 64 KB block and commits it again, over and over,
// while the first makes CALLS calls of the group whose buffers lie in it. Each answer must be
// success or the error that the call gives for memory it cannot reach; after the race, with the
// block committed, each call must succeed once more. Prints "GROUP: as expected", or the calls
// that answered otherwise. The window and drawing groups need a display.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "churning_ids.h"
#include "os2/errors.h"
#include "os2/file_systems.h"
#include "os2/files.h"
#include "os2/files16.h"
#include "os2/gpi_bitmaps.h"
#include "os2/gpi_bundles.h"
#include "os2/gpi_drawing.h"
#include "os2/gpi_regions.h"
#include "os2/gpi_text.h"
#include "os2/gpi_transforms.h"
#include "os2/keyboard.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/memory.h"
#include "os2/messages.h"
#include "os2/modules.h"
#include "os2/mouse.h"
#include "os2/nls.h"
#include "os2/pipes.h"
#include "os2/pm_atoms.h"
#include "os2/pm_controls.h"
#include "os2/pm_dialogs.h"
#include "os2/pm_pointers.h"
#include "os2/pm_rectangles.h"
#include "os2/pm_strings.h"
#include "os2/pm_windows.h"
#include "os2/process.h"
#include "os2/profile.h"
#include "os2/queues.h"
#include "os2/semaphores.h"
#include "os2/system.h"
#include "os2/video.h"

namespace {

// Races system calls against a thread that takes their buffers away, and judges each by its
// answer, not by what it wrote. main finds the group, opens the shared handles, makes the group's
// windows if it needs them, and sets the block before it starts the churning thread. It then goes
// through the group's table in rotation and counts the answers that IsExpected refuses. Once that
// thread has ended, the block is filled with usable input and each call is made again. The rows
// reach block and handles through file-scope variables, which must be set before the first row
// runs.
constexpr ULONG BlockSize = 0x10000;
constexpr char Self[] = "CHURNING.EXE";

// Null until main allocates it. The rows add their offsets when they are called, so the tables can
// exist before there is a block.
BYTE* block = nullptr;
std::atomic<bool> isDone = false;

// Only computes an address and touches nothing, so it works while the block is decommitted. Offset
// and size are not checked: the whole buffer has to end within 0x10000. The groups reuse the same
// offsets for different things, which works because a process runs one group.
template <class T = BYTE>
T* In(ULONG offset) {
    return reinterpret_cast<T*>(block + offset);
}

template <class T = BYTE>
Far16<T> In16(ULONG offset) {
    return ToFar16(In<T>(offset));
}

// The flag is tested only before a decommit, so a round once begun ends with the block committed.
// Decommitting drops the contents: each new round offers zeros, which is why calls that read from
// the block can meet empty structures and strings during the race. PAG_DEFAULT brings back the
// access given at allocation.
void Churn(ULONG) {
    while (!isDone) {
        DosSetMem(block, BlockSize, PAG_DECOMMIT);
        DosSetMem(block, BlockSize, PAG_COMMIT | PAG_DEFAULT);
    }
}

// One row of a table. A lambda without captures turns into the plain function pointer make; it
// therefore gets its handles from the variables below and keeps whatever should stay reachable in
// locals of its own.
struct Call {
    const char* name;
    APIRET (*make)();
    // Besides NO_ERROR and the errors of memory that cannot be reached; what a call that reads
    // from the block may answer when it finds it zero.
    std::initializer_list<APIRET> others = {};
};

// Opened once by SetUp and shared by all rounds; the rows query, read and write through them but
// do not close them.
HFILE self = 0, nul = 0, readEnd = 0, writeEnd = 0;
HEV event = 0;
HMTX mutex = 0;
HQUEUE queue = 0;
HPIPE pipe = 0;
HMODULE doscalls = 0;
USHORT mouse = 0;
// All zero, which selects the default country and code page. The row of WinQueryPresParam also
// uses its first four bytes as a LONG of 0.
constexpr COUNTRYCODE Country{};

// 0x1FF8 puts the 24 bytes of a FILESTATUS3 across the page boundary at 0x2000, 8 before it and 16
// after, so that both pages have to be reachable. DosSetFilePtr stands before DosRead and rewinds
// the file for it.
const Call Files[] = {
    {"DosQueryPathInfo",
     [] { return DosQueryPathInfo(Self, FIL_STANDARD, In(0x100), sizeof(FILESTATUS3)); }},
    {"DosQueryFileInfo",
     [] { return DosQueryFileInfo(self, FIL_STANDARD, In(0x1FF8), sizeof(FILESTATUS3)); }},
    {"DosQueryCurrentDir",
     [] {
         // A local, so that the path buffer is the only part of this call that can be missing. It
         // is set anew each time because the call may change it.
         ULONG size = CCHMAXPATH;
         return DosQueryCurrentDir(0, In<char>(0x300), &size);
     }},
    {"DosQueryFHState", [] { return DosQueryFHState(self, In<ULONG>(0x500)); }},
    {"DosQueryHType", [] { return DosQueryHType(self, In<ULONG>(0x504), In<ULONG>(0x508)); }},
    {"DosQueryCurrentDisk", [] { return DosQueryCurrentDisk(In<ULONG>(0x50C), In<ULONG>(0x510)); }},
    {"DosSetFilePtr", [] { return DosSetFilePtr(self, 0, FILE_BEGIN, In<ULONG>(0x514)); }},
    {"DosRead", [] { return DosRead(self, In(0x600), 64, In<ULONG>(0x518)); }},
    {"DosWrite", [] { return DosWrite(nul, In(0x600), 64, In<ULONG>(0x51C)); }},
    {"DosQueryFSInfo", [] { return DosQueryFSInfo(0, FSIL_ALLOC, In(0x700), sizeof(FSALLOCATE)); }},
    {"DosFindFirst",
     [] {
         // HDIR_CREATE asks for a new search handle in every round; it is closed again below, or
         // thousands of rounds would use the handles up.
         HDIR search = HDIR_CREATE;
         ULONG count = 4;
         const APIRET error =
             DosFindFirst("*", &search, FILE_DIRECTORY, In(0x1000), 0x1000, &count, FIL_STANDARD);
         if (!error)
             DosFindClose(search);
         return error;
     }},
    {"DosSetPathInfo",
     [] {
         return DosSetPathInfo("CHURNING.TMP", FIL_STANDARD, In(0x530), sizeof(FILESTATUS3), 0);
     }},
    {"DosOpen",
     [] {
         HFILE file = 0;
         const APIRET error =
             DosOpen(Self, &file, In<ULONG>(0x520), 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                     OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr);
         if (!error)
             DosClose(file);
         return error;
     }},
};

// These rows depend on their order: the pool at 0x8000 is set up, used and given up within each
// rotation. Its bookkeeping lies in the block as well, so a decommit between two rows wipes it and
// the next row finds no valid pool; hence the extra errors. The 64 bytes that the second
// allocation takes are not freed, but vanish when the pool is initialised again.
const Call Memory[] = {
    {"DosQueryMem",
     [] { return DosQueryMem(&self, In<ULONG>(0x100), In<ULONG>(0x104)); },
     {ERROR_INVALID_PARAMETER}},
    {"DosGetInfoBlocks", [] { return DosGetInfoBlocks(In<TIB*>(0x108), In<PIB*>(0x10C)); }},
    {"DosSubSetMem", [] { return DosSubSetMem(In(0x8000), DOSSUB_INIT, 0x1000); }},
    {"DosSubAllocMem",
     [] {
         PVOID allocated = nullptr;
         const APIRET error = DosSubAllocMem(In(0x8000), &allocated, 64);
         if (!error)
             DosSubFreeMem(In(0x8000), allocated, 64);
         return error;
     },
     {ERROR_DOSSUB_CORRUPTED, ERROR_DOSSUB_NOMEM, ERROR_DOSSUB_OVERLAP}},
    {"DosSubAllocMem into the block",
     [] { return DosSubAllocMem(In(0x8000), In<PVOID>(0x110), 64); },
     {ERROR_DOSSUB_CORRUPTED, ERROR_DOSSUB_NOMEM}},
    {"DosSubUnsetMem", [] { return DosSubUnsetMem(In(0x8000)); }},
};

const Call Queries[] = {
    {"DosQuerySysInfo", [] { return DosQuerySysInfo(1, QSV_MAX, In(0x100), QSV_MAX * 4); }},
    {"DosGetDateTime", [] { return DosGetDateTime(In<DATETIME>(0x1FFC)); }},
    {"DosQueryCp",
     [] { return DosQueryCp(4 * sizeof(ULONG), In<ULONG>(0x300), In<ULONG>(0x310)); }},
    {"DosQueryCtryInfo",
     [] {
         return DosQueryCtryInfo(sizeof(COUNTRYINFO), &Country, In<COUNTRYINFO>(0x400),
                                 In<ULONG>(0x4F0));
     }},
    {"DosQueryDBCSEnv", [] { return DosQueryDBCSEnv(16, &Country, In<char>(0x500)); }},
    {"DosMapCase", [] { return DosMapCase(64, &Country, In<char>(0x600)); }},
    {"DosScanEnv", [] { return DosScanEnv("CHURNING", In<PCSZ>(0x700)); }},
};

const Call Names[] = {
    {"DosEditName", [] { return DosEditName(1, "NOTES.TXT", "*.BAK", In<char>(0x100), 260); }},
    {"DosQueryPathInfo",
     [] { return DosQueryPathInfo(Self, FIL_QUERYFULLNAME, In(0x1F00), CCHMAXPATH); }},
    {"DosSearchPath",
     [] { return DosSearchPath(SEARCH_CUR_DIRECTORY, ".", Self, In<char>(0x400), CCHMAXPATH); }},
    {"DosQueryModuleName",
     [] { return DosQueryModuleName(doscalls, CCHMAXPATH, In<char>(0x600)); }},
    {"DosInsertMessage",
     [] {
         static char first[] = "one";
         static PSZ table[] = {first};
         return DosInsertMessage(table, 1, In<char>(0x900), 8, In<char>(0xA00), 64,
                                 In<ULONG>(0xB00));
     },
     {ERROR_MR_UN_PERFORM}},
    {"PrfQueryProfileString",
     [] {
         // If the key does not exist, the fallback is stored. The call gives a length and no error
         // code; 0 stands for failure and becomes an error that IsExpected accepts during the
         // race, while the last round reports it.
         const ULONG stored = PrfQueryProfileString(HINI_USERPROFILE, "CHURNING", "ABSENT",
                                                    "fallback", In(0xC00), 64);
         return stored ? NO_ERROR : ERROR_INVALID_PARAMETER;
     }},
    {"DosQueryModuleHandle", [] { return DosQueryModuleHandle("DOSCALLS", In<HMODULE>(0x800)); }},
};

// DosWriteQueue comes before DosReadQueue so that there is an element to take. If the write has
// failed, the read may find the queue empty; if reads fail, elements can pile up until the queue
// runs out of memory. Both errors are therefore allowed.
const Call Exchanges[] = {
    {"DosQueryEventSem", [] { return DosQueryEventSem(event, In<ULONG>(0x100)); }},
    {"DosQueryMutexSem",
     [] { return DosQueryMutexSem(mutex, In<PID>(0x104), In<TID>(0x108), In<ULONG>(0x10C)); }},
    {"DosWriteQueue",
     [] { return DosWriteQueue(queue, 1, 16, In(0x200), 0); },
     {ERROR_QUE_NO_MEMORY}},
    {"DosReadQueue",
     [] {
         // Without DCWW_NOWAIT an empty queue would stop the race for good, as no other thread
         // writes to it.
         return DosReadQueue(queue, In<REQUESTDATA>(0x300), In<ULONG>(0x310), In<PVOID>(0x314), 0,
                             DCWW_NOWAIT, In<BYTE>(0x318), 0);
     },
     {ERROR_QUE_EMPTY}},
    {"DosQueryQueue", [] { return DosQueryQueue(queue, In<ULONG>(0x320)); }},
    {"DosPeekNPipe",
     [] {
         return DosPeekNPipe(pipe, In(0x400), 16, In<ULONG>(0x410), In<AVAILDATA>(0x414),
                             In<ULONG>(0x418));
     }},
    {"DosQueryNPHState", [] { return DosQueryNPHState(pipe, In<ULONG>(0x420)); }},
    {"DosQueryNPipeInfo", [] { return DosQueryNPipeInfo(pipe, PipeInfoLevel, In(0x500), 64); }},
    {"DosRead of a pipe",
     [] {
         // One byte goes in first, or the read would wait forever. The read asks for 4096, the
         // size given to the pipe, so it also takes the bytes that earlier failed reads left
         // behind.
         ULONG written = 0, read = 0;
         DosWrite(writeEnd, "x", 1, &written);
         return DosRead(readEnd, In(0x600), 4096, &read);
     }},
};

// Several of these structures begin with a length that the caller fills in. After a decommit it is
// 0, hence the invalid length errors.
const Call Screen[] = {
    {"Vio16GetMode",
     [] { return APIRET(Call16(Vio16GetMode, In16<VIOMODEINFO>(0x100), 0)); },
     {ERROR_VIO_INVALID_LENGTH, ERROR_VIO_INVALID_PARMS}},
    {"Vio16GetCurPos",
     [] { return APIRET(Call16(Vio16GetCurPos, In16<USHORT>(0x200), In16<USHORT>(0x202), 0)); },
     {ERROR_VIO_INVALID_PARMS}},
    {"Vio16GetCurType",
     [] { return APIRET(Call16(Vio16GetCurType, In16<VIOCURSORINFO>(0x210), 0)); },
     {ERROR_VIO_INVALID_PARMS}},
    {"Vio16ReadCellStr",
     [] {
         USHORT size = 160;
         return APIRET(Call16(Vio16ReadCellStr, In16<char>(0x300), ToFar16(&size), 0, 0, 0));
     },
     {ERROR_VIO_INVALID_PARMS}},
    {"Vio16WrtCharStr",
     [] { return APIRET(Call16(Vio16WrtCharStr, In16<const char>(0x400), 10, 0, 0, 0)); },
     {ERROR_VIO_INVALID_PARMS}},
    {"Vio16GetConfig",
     [] { return APIRET(Call16(Vio16GetConfig, 0, In16<VIOCONFIGINFO>(0x500), 0)); },
     {ERROR_VIO_INVALID_LENGTH, ERROR_VIO_INVALID_PARMS}},
    {"Kbd16GetStatus",
     [] { return APIRET(Call16(Kbd16GetStatus, In16<KBDINFO>(0x600), 0)); },
     {ERROR_KBD_INVALID_LENGTH, ERROR_KBD_PARAMETER}},
    {"Kbd16Peek",
     [] { return APIRET(Call16(Kbd16Peek, In16<KBDKEYINFO>(0x700), 0)); },
     {ERROR_KBD_PARAMETER}},
    {"Mou16GetNumButtons",
     [] { return APIRET(Call16(Mou16GetNumButtons, In16<USHORT>(0x800), mouse)); },
     {ERROR_MOUSE_INV_PARMS}},
    {"Mou16GetEventMask",
     [] { return APIRET(Call16(Mou16GetEventMask, In16<USHORT>(0x802), mouse)); },
     {ERROR_MOUSE_INV_PARMS}},
    {"Mou16GetPtrPos",
     [] { return APIRET(Call16(Mou16GetPtrPos, In16<PTRLOC>(0x804), mouse)); },
     {ERROR_MOUSE_INV_PARMS}},
    {"Mou16GetNumQueEl",
     [] { return APIRET(Call16(Mou16GetNumQueEl, In16<MOUQUEINFO>(0x808), mouse)); },
     {ERROR_MOUSE_INV_PARMS}},
};

// The semaphore rows use doublewords in the block as RAM semaphores, where 0 means free. The one
// at 0x424 is requested and then cleared, so the next rotation can have it; if the clear fails,
// the next request may find it taken and, with a timeout of 0, answers ERROR_SEM_TIMEOUT at once.
// The one at 0x428 is never set, so waiting for it does not block.
const Call Sixteen[] = {
    {"Dos16QPathInfo",
     [] {
         return APIRET(Call16(Dos16QPathInfo, ToFar16(Self), USHORT(FIL_STANDARD),
                              In16<void>(0x100), USHORT(sizeof(FILESTATUS)), 0ul));
     }},
    {"Dos16QCurDir",
     [] {
         USHORT size = CCHMAXPATH;
         return APIRET(Call16(Dos16QCurDir, 0, In16<char>(0x200), ToFar16(&size)));
     }},
    {"Dos16GetDateTime", [] { return APIRET(Call16(Dos16GetDateTime, In16<DATETIME>(0x1FFE))); }},
    {"Dos16QFHandState",
     [] { return APIRET(Call16(Dos16QFHandState, USHORT(self), In16<USHORT>(0x400))); }},
    {"Dos16QCurDisk",
     [] { return APIRET(Call16(Dos16QCurDisk, In16<USHORT>(0x404), In16<ULONG>(0x408))); }},
    {"Dos16Read",
     [] {
         // The position goes to a local, and the rewind keeps every read at the same first 64
         // bytes instead of running on to the end of the file.
         ULONG position = 0;
         DosSetFilePtr(self, 0, FILE_BEGIN, &position);
         return APIRET(
             Call16(Dos16Read, USHORT(self), In16<void>(0x500), USHORT(64), In16<USHORT>(0x40C)));
     }},
    {"Dos16GetVersion", [] { return APIRET(Call16(Dos16GetVersion, In16<USHORT>(0x410))); }},
    {"Dos16GetMachineMode", [] { return APIRET(Call16(Dos16GetMachineMode, In16<BYTE>(0x412))); }},
    {"Dos16SemSet",
     [] { return APIRET(Call16(Dos16SemSet, In16<ULONG>(0x420))); },
     {ERROR_INVALID_HANDLE}},
    {"Dos16SemRequest",
     [] { return APIRET(Call16(Dos16SemRequest, In16<ULONG>(0x424), 0ul)); },
     {ERROR_INVALID_HANDLE, ERROR_SEM_TIMEOUT}},
    {"Dos16SemClear",
     [] { return APIRET(Call16(Dos16SemClear, In16<ULONG>(0x424))); },
     {ERROR_INVALID_HANDLE}},
    {"Dos16SemWait",
     [] { return APIRET(Call16(Dos16SemWait, In16<ULONG>(0x428), 0ul)); },
     {ERROR_INVALID_HANDLE}},
    {"Dos16QSysInfo",
     [] { return APIRET(Call16(Dos16QSysInfo, 0, In16<void>(0x414), USHORT(2))); }},
};

HAB anchor = 0;
HMQ messages = 0;
HWND frame = 0, client = 0;
HPS space = 0;
// A device context; main has a local of the same name, for the block, which hides this one there.
HDC memory = 0;
ATOM atom = 0;
HWND list = 0, spin = 0, mle = 0;

// A window or graphics call gives its failure value and sets its last error; the answer is folded
// into an error code here, so that it fits the table. A failure that sets no error is Pm(0).
constexpr APIRET Pm(USHORT error) {
    // Bit 16 lies above every USHORT, so these values cannot be mistaken for plain error codes:
    // ERROR_INVALID_PARAMETER is 87, Pm(87) is 65623.
    return 0x10000 | error;
}

// What the window and graphics calls answer for memory that they cannot reach, as each documents.
constexpr APIRET OutOfRange = Pm(PMERR_PARAMETER_OUT_OF_RANGE);
constexpr APIRET Coordinate = Pm(PMERR_INV_COORDINATE);
constexpr APIRET LengthOrCount = Pm(PMERR_INV_LENGTH_OR_COUNT);

// For a call whose answer may be 0 or FALSE without failing.
APIRET UnlessFailed() {
    // The cast drops the severity in the upper half and keeps the code. Reading the error also
    // resets it, so the next row starts without this one's.
    const USHORT error = USHORT(WinGetLastError(anchor));
    // Invalid parameters become the Dos error of the same meaning, which IsExpected accepts in
    // every row, so the tables need not list it.
    return error == 0                          ? NO_ERROR
           : error == PMERR_INVALID_PARAMETERS ? ERROR_INVALID_PARAMETER
                                               : Pm(error);
}

APIRET Answered(bool succeeded) {
    // Read even after success, so that an error set on the way is not blamed on the next row.
    // Success outranks such an error; a failure without one gives Pm(0), which is in no table and
    // so counts as unexpected.
    const APIRET error = UnlessFailed();
    return succeeded ? NO_ERROR : error ? error : Pm(0);
}

// Lengths are compared with known texts: 7 for the class name "Churner" and 5 for the atom
// "Atoms", both made in SetUpWindows. Rows that read text at 0x5A0 find none during the race, and
// "Churning" in the last round. The RECTL at 0x1FF8 has 8 bytes on either side of a page boundary.
const Call Windows[] = {
    {"WinQueryWindowText",
     [] {
         // The length is not judged: WinSetWindowText below copies whatever is at 0x5A0, so the
         // title may well be empty and 0 a correct answer.
         WinQueryWindowText(frame, 64, In<char>(0x100));
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinSetWindowText",
     [] { return Answered(WinSetWindowText(frame, In<const char>(0x5A0))); },
     {Pm(PMERR_INVALID_STRING_PARM)}},
    {"WinQueryWindowRect",
     [] { return Answered(WinQueryWindowRect(client, In<RECTL>(0x1FF8))); },
     {OutOfRange}},
    {"WinQueryWindowPos",
     [] { return Answered(WinQueryWindowPos(frame, In<SWP>(0x210))); },
     {OutOfRange}},
    {"WinLoadString",
     [] { return Answered(WinLoadString(anchor, 0, Greeting, 64, In<char>(0x300)) == 11); },
     {OutOfRange}},
    {"WinMapWindowPoints",
     [] { return Answered(WinMapWindowPoints(client, HWND_DESKTOP, In<POINTL>(0x400), 2)); },
     {OutOfRange}},
    {"WinQueryClassName",
     [] { return Answered(WinQueryClassName(client, 32, In<char>(0x440)) == 7); },
     {OutOfRange}},
    {"WinQueryClassInfo",
     [] { return Answered(WinQueryClassInfo(anchor, "Churner", In<CLASSINFO>(0x480))); },
     {OutOfRange}},
    {"WinQueryPointerPos",
     [] { return Answered(WinQueryPointerPos(HWND_DESKTOP, In<POINTL>(0x4C0))); },
     {OutOfRange}},
    {"WinQueryWindowProcess",
     [] { return Answered(WinQueryWindowProcess(client, In<PID>(0x4D0), In<TID>(0x4D4))); },
     {OutOfRange}},
    {"WinQueryPresParam",
     [] {
         WinSetPresParam(client, PP_FOREGROUNDCOLORINDEX, sizeof(LONG), &Country);
         return Answered(WinQueryPresParam(client, PP_FOREGROUNDCOLORINDEX, 0, In<ULONG>(0x4E0),
                                           sizeof(LONG), In(0x4E4), QPF_NOINHERIT) == 4);
     },
     {OutOfRange}},
    {"WinSetPresParam",
     [] {
         return Answered(WinSetPresParam(client, PP_FOREGROUNDCOLORINDEX, sizeof(LONG), In(0x4F0)));
     },
     {OutOfRange}},
    {"WinPeekMsg",
     [] {
         WinPeekMsg(anchor, In<QMSG>(0x500), NULLHANDLE, 0, 0, PM_NOREMOVE);
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinUnionRect",
     [] {
         // Two empty rectangles, as they are during the race, have an empty union, for which the
         // call gives FALSE.
         WinUnionRect(anchor, In<RECTL>(0x540), In<RECTL>(0x550), In<RECTL>(0x560));
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinCalcFrameRect",
     [] {
         WinCalcFrameRect(frame, In<RECTL>(0x5C0), TRUE);
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinQueryUpdateRect",
     [] {
         WinQueryUpdateRect(client, In<RECTL>(0x610));
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinInvalidateRect",
     [] { return Answered(WinInvalidateRect(client, In<RECTL>(0x620), FALSE)); },
     {OutOfRange}},
    {"WinWindowFromPoint",
     [] {
         WinWindowFromPoint(client, In<POINTL>(0x630), TRUE);
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinAddAtom",
     [] {
         const HATOMTBL table = WinQuerySystemAtomTable();
         const ATOM added = WinAddAtom(table, In<const char>(0x5A0));
         // Taken before the clean-up, whose own outcome could otherwise change the last error. The
         // atom is deleted so that its use count does not climb with every round.
         const APIRET error = Answered(added != 0);
         if (added)
             WinDeleteAtom(table, added);
         return error;
     },
     {Pm(PMERR_INVALID_ATOM_NAME)}},
    {"WinQueryAtomName",
     [] {
         return Answered(WinQueryAtomName(WinQuerySystemAtomTable(), atom, In<char>(0x680), 32) ==
                         5);
     },
     {OutOfRange}},
    {"WinCompareStrings",
     [] {
         return Answered(WinCompareStrings(anchor, 0, 0, In<const char>(0x5A0), "Churning", 0) !=
                         WCS_ERROR);
     },
     {Pm(PMERR_INVALID_STRING_PARM)}},
    {"WinUpper",
     [] {
         WinUpper(anchor, 0, 0, In<char>(0x6C0));
         return UnlessFailed();
     },
     {Pm(PMERR_INVALID_STRING_PARM)}},
    {"WinQueryQueueInfo",
     [] { return Answered(WinQueryQueueInfo(messages, In<MQINFO>(0x700), sizeof(MQINFO))); },
     {OutOfRange}},
    {"WinCreateWindow",
     [] {
         const HWND made = WinCreateWindow(client, "Churner", In<const char>(0x5A0), 0, 0, 0, 10,
                                           10, client, HWND_TOP, 9, In(0x720), nullptr);
         const APIRET error = Answered(made != NULLHANDLE);
         if (made)
             WinDestroyWindow(made);
         return error;
     },
     {Pm(PMERR_INVALID_STRING_PARM)}},
    {"WinSetRect",
     [] { return Answered(WinSetRect(anchor, In<RECTL>(0x740), 1, 2, 3, 4)); },
     {OutOfRange}},
    {"WinCopyRect",
     [] { return Answered(WinCopyRect(anchor, In<RECTL>(0x750), In<RECTL>(0x550))); },
     {OutOfRange}},
    {"WinInflateRect",
     [] { return Answered(WinInflateRect(anchor, In<RECTL>(0x760), 1, 1)); },
     {OutOfRange}},
    {"WinPtInRect",
     [] {
         WinPtInRect(anchor, In<RECTL>(0x550), In<POINTL>(0x770));
         return UnlessFailed();
     },
     {OutOfRange}},
    {"WinMapDlgPoints",
     [] { return Answered(WinMapDlgPoints(client, In<POINTL>(0x780), 2, TRUE)); },
     {OutOfRange}},
};

// Several rows share their input, such as the eight letters at 0x120 and the RECTL at 0x210. The
// POINTL at 0x1FFC has x in one page and y in the next. While the block is zero, points lie at the
// origin and texts consist of null characters.
const Call Drawing[] = {
    {"GpiMove", [] { return Answered(GpiMove(space, In<POINTL>(0x100))); }, {Coordinate}},
    {"GpiQueryCurrentPosition",
     [] { return Answered(GpiQueryCurrentPosition(space, In<POINTL>(0x1FFC))); },
     {Coordinate}},
    {"GpiCharStringAt",
     [] {
         return Answered(GpiCharStringAt(space, In<POINTL>(0x110), 8, In<const char>(0x120)) ==
                         GPI_OK);
     },
     {LengthOrCount}},
    {"GpiQueryTextBox",
     [] {
         return Answered(
             GpiQueryTextBox(space, 8, In<const char>(0x120), TXTBOX_COUNT, In<POINTL>(0x140)));
     },
     {LengthOrCount}},
    {"GpiBox",
     [] { return Answered(GpiBox(space, DRO_OUTLINE, In<POINTL>(0x180), 0, 0) == GPI_OK); },
     {Coordinate}},
    {"GpiPolyLine",
     [] { return Answered(GpiPolyLine(space, 4, In<POINTL>(0x1A0)) == GPI_OK); },
     {Coordinate}},
    {"WinDrawText",
     [] {
         WinDrawText(space, 8, In<const char>(0x120), In<RECTL>(0x200), CLR_BLACK, CLR_WHITE,
                     DT_LEFT | DT_ERASERECT);
         return UnlessFailed();
     },
     {OutOfRange, Pm(PMERR_INVALID_STRING_PARM)}},
    {"WinFillRect",
     [] { return Answered(WinFillRect(space, In<RECTL>(0x210), CLR_RED)); },
     {OutOfRange}},
    {"GpiSetArcParams",
     [] { return Answered(GpiSetArcParams(space, In<ARCPARAMS>(0x220))); },
     {LengthOrCount}},
    {"GpiQueryArcParams",
     [] { return Answered(GpiQueryArcParams(space, In<ARCPARAMS>(0x230))); },
     {LengthOrCount}},
    {"GpiQueryFontMetrics",
     [] {
         return Answered(GpiQueryFontMetrics(space, sizeof(FONTMETRICS), In<FONTMETRICS>(0x300)));
     },
     {LengthOrCount}},
    {"GpiQueryCharBox",
     [] { return Answered(GpiQueryCharBox(space, In<SIZEF>(0x400))); },
     {OutOfRange}},
    {"GpiQueryModelTransformMatrix",
     [] { return Answered(GpiQueryModelTransformMatrix(space, 9, In<MATRIXLF>(0x420))); },
     {LengthOrCount}},
    {"GpiCreateRegion",
     [] {
         const HRGN region = GpiCreateRegion(space, 1, In<RECTL>(0x480));
         // Settled before the region is destroyed, as with the atom; without that, regions would
         // pile up.
         const APIRET error = Answered(region != NULLHANDLE);
         if (region != NULLHANDLE)
             GpiDestroyRegion(space, region);
         return error;
     },
     {OutOfRange}},
    {"GpiQueryLogColorTable",
     [] { return Answered(GpiQueryLogColorTable(space, 0, 0, 16, In<LONG>(0x500)) != QLCT_ERROR); },
     {LengthOrCount}},
    {"GpiQueryPageViewport",
     [] { return Answered(GpiQueryPageViewport(space, In<RECTL>(0x600))); },
     {Pm(PMERR_INV_PAGE_VIEWPORT)}},
    {"GpiConvert",
     [] { return Answered(GpiConvert(space, CVTC_WORLD, CVTC_DEVICE, 2, In<POINTL>(0x610))); },
     {LengthOrCount}},
    {"GpiQueryAttrs",
     [] { return Answered(GpiQueryAttrs(space, PRIM_LINE, LBB_WIDTH, In(0x620)) != GPI_ALTERROR); },
     {LengthOrCount}},
    {"GpiSetAttrs",
     [] { return Answered(GpiSetAttrs(space, PRIM_LINE, LBB_WIDTH, 0, In(0x620))); },
     {LengthOrCount}},
    {"GpiPolyMarker",
     [] { return Answered(GpiPolyMarker(space, 2, In<POINTL>(0x660)) == GPI_OK); },
     {Coordinate}},
    {"GpiCharStringPosAt",
     [] {
         return Answered(GpiCharStringPosAt(space, In<POINTL>(0x110), In<RECTL>(0x210), CHS_OPAQUE,
                                            8, In<const char>(0x120), nullptr) == GPI_OK);
     },
     {LengthOrCount, Coordinate, Pm(PMERR_INV_RECT)}},
    {"GpiQueryWidthTable",
     [] { return Answered(GpiQueryWidthTable(space, 0, 16, In<LONG>(0x680))); },
     {LengthOrCount}},
    {"GpiQueryFonts",
     [] {
         // The count at 0x6C0 is both input and output. It starts as 0 during the race and as 1 in
         // the last round, so at most one FONTMETRICS is written at 0x700.
         return Answered(GpiQueryFonts(space, QF_PUBLIC, nullptr, In<LONG>(0x6C0),
                                       sizeof(FONTMETRICS),
                                       In<FONTMETRICS>(0x700)) != GPI_ALTERROR);
     },
     {LengthOrCount}},
    {"GpiSetPel",
     [] { return Answered(GpiSetPel(space, In<POINTL>(0x810)) != GPI_ERROR); },
     {Coordinate}},
    {"GpiQueryPel",
     [] {
         GpiQueryPel(space, In<POINTL>(0x810));
         return UnlessFailed();
     },
     {Coordinate}},
    {"GpiLine", [] { return Answered(GpiLine(space, In<POINTL>(0x820)) == GPI_OK); }, {Coordinate}},
    {"GpiBitBlt",
     [] {
         GpiBitBlt(space, space, 3, In<POINTL>(0x840), ROP_SRCCOPY, BBO_IGNORE);
         return UnlessFailed();
     },
     {LengthOrCount}},
    {"DevQueryCaps",
     [] { return Answered(DevQueryCaps(memory, 0, 4, In<LONG>(0x900))); },
     {LengthOrCount}},
};

// Controls answer messages, which set no last error: a failure is their own answer.
APIRET Sent(bool succeeded) {
    // IsExpected accepts this error from every row, so a refused message passes during the race;
    // the last round reports it.
    return succeeded ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

const Call Controls[] = {
    {"LM_SETITEMTEXT",
     [] { return Sent(WinSendMsg(list, LM_SETITEMTEXT, MPFROMLONG(1), In(0x5A0)) != nullptr); }},
    {"LM_QUERYITEMTEXT",
     [] {
         return Sent(
             LONGFROMMP(WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, 32), In(0x100))) == 5);
     }},
    {"LM_SEARCHSTRING",
     [] {
         // The answer is in the low 16 bits, so it is cut to a SHORT before it is compared with
         // LIT_ERROR, which is negative. Finding nothing is not a failure.
         return Sent(SHORT(LONGFROMMP(WinSendMsg(list, LM_SEARCHSTRING,
                                                 MPFROM2SHORT(0, USHORT(LIT_FIRST)), In(0x140)))) !=
                     LIT_ERROR);
     }},
    {"LM_INSERTITEM",
     [] {
         const SHORT at = SHORT(
             LONGFROMMP(WinSendMsg(list, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), In(0x5A0))));
         // Takes the added line out again, so that the list keeps its two lines. A negative answer
         // means that nothing was inserted.
         if (at >= 0)
             WinSendMsg(list, LM_DELETEITEM, MPFROMLONG(at), nullptr);
         return Sent(at >= 0);
     }},
    {"SPBM_SETARRAY",
     [] { return Sent(WinSendMsg(spin, SPBM_SETARRAY, In(0x880), MPFROMLONG(2)) != nullptr); }},
    {"SPBM_QUERYVALUE",
     [] {
         return Sent(WinSendMsg(spin, SPBM_QUERYVALUE, In(0x8C0), MPFROM2SHORT(0, 0)) != nullptr);
     }},
    {"MLM_IMPORT",
     [] {
         // Names the 4 bytes at 0x300 as the transfer buffer; the import then reads from there and
         // takes its insertion point from 0x340.
         WinSendMsg(mle, MLM_SETIMPORTEXPORT, In(0x300), MPFROMLONG(4));
         return Sent(LONGFROMMP(WinSendMsg(mle, MLM_IMPORT, In(0x340), MPFROMLONG(4))) == 4);
     }},
};

// The predefined classes go by number.
constexpr ULONG PredefinedClass = 0xFFFF0000;
// Or-ed with PredefinedClass, 7 gives 0xFFFF0007, which goes to WinCreateWindow in place of a
// pointer to a name.
constexpr ULONG ListBoxClass = 7;
constexpr ULONG MleClass = 10;
constexpr ULONG SpinButtonClass = 32;

// A window that is never shown will do: its space draws all the same.
void SetUpWindows() {
    // The order matters: the queue needs the anchor, and the windows need both the queue and the
    // registered class.
    anchor = WinInitialize(0);
    messages = WinCreateMsgQueue(anchor, 0);
    WinRegisterClass(anchor, "Churner", WinDefWindowProc, 0, 0);
    ULONG parts = FCF_TITLEBAR;
    frame = WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Churner", "Churning", 0, 0, 1, &client);
    WinSetWindowPos(frame, HWND_TOP, 10, 10, 200, 100, SWP_SIZE | SWP_MOVE);
    space = WinGetPS(client);
    memory = DevOpenDC(anchor, OD_MEMORY, "*", 0, nullptr, NULLHANDLE);
    atom = WinAddAtom(WinQuerySystemAtomTable(), "Atoms");
}

// A list with a line to read and one to write, a spin button and an MLE, in the client.
void SetUpControls() {
    SetUpWindows();
    const auto control = [](ULONG kind, ULONG id) {
        return WinCreateWindow(client, reinterpret_cast<PCSZ>(PredefinedClass | kind), "",
                               WS_VISIBLE, 0, 0, 50, 50, client, HWND_TOP, id, nullptr, nullptr);
    };
    list = control(ListBoxClass, 1);
    WinSendMsg(list, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), MPFROMP("Fixed"));
    WinSendMsg(list, LM_INSERTITEM, MPFROMLONG(USHORT(LIT_END)), MPFROMP("Changed"));
    spin = control(SpinButtonClass, 2);
    mle = control(MleClass, 3);
}

// The span refers to a table that lives as long as the program. A null setUp means that the group
// needs no windows.
struct Group {
    std::string_view name;
    std::span<const Call> calls;
    void (*setUp)() = nullptr;
};

// A table may have at most 32 rows, the size of main's counters; Windows, the longest, has 29.
constexpr Group Groups[] = {{"files", Files},
                            {"memory", Memory},
                            {"queries", Queries},
                            {"names", Names},
                            {"exchanges", Exchanges},
                            {"screen", Screen},
                            {"sixteen", Sixteen},
                            {"windows", Windows, SetUpWindows},
                            {"drawing", Drawing, SetUpWindows},
                            {"controls", Controls, SetUpControls}};

void SetUp() {
    ULONG action = 0;
    DosOpen(Self, &self, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
            OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr);
    DosOpen("NUL", &nul, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
            OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr);
    HFILE scratch = 0;
    DosOpen("CHURNING.TMP", &scratch, &action, 0, FILE_NORMAL, OPEN_ACTION_CREATE_IF_NEW,
            OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, nullptr);
    DosClose(scratch);
    DosCreatePipe(&readEnd, &writeEnd, 4096);
    DosCreateEventSem(nullptr, &event, 0, FALSE);
    DosCreateMutexSem(nullptr, &mutex, 0, FALSE);
    DosCreateQueue(&queue, QUE_FIFO, "\\QUEUES\\CHURNING");
    DosCreateNPipe("\\PIPE\\CHURNING", &pipe, NP_ACCESS_DUPLEX, NP_WAIT | NP_TYPE_BYTE | 1, 512,
                   512, 0);
    DosQueryModuleHandle("DOSCALLS", &doscalls);
    Call16(Mou16Open, Far16<const char>{}, ToFar16(&mouse));
}

// What the calls read from the block, for their last round.
void FillIn() {
    // All this must wait until the churning thread has ended, or a decommit would wipe it. Each
    // value lies at the offset where its rows read it; inputs left out here, such as the points at
    // 0x1A0, are used as zeros.
    In<VIOMODEINFO>(0x100)->cb = sizeof(VIOMODEINFO);
    In<VIOCONFIGINFO>(0x500)->cb = sizeof(VIOCONFIGINFO);
    In<KBDINFO>(0x600)->cb = sizeof(KBDINFO);
    *In<ULONG>(0x100) = PageSize;
    std::strcpy(In<char>(0x120), "Churning");
    std::strcpy(In<char>(0x5A0), "Churning");
    *In<POINTL>(0x180) = {50, 50};
    *In<RECTL>(0x200) = {0, 0, 100, 20};
    *In<RECTL>(0x210) = {0, 0, 10, 10};
    *In<ARCPARAMS>(0x220) = {1, 1, 0, 0};
    *In<LONG>(0x4F0) = CLR_RED;
    *In<RECTL>(0x550) = {0, 0, 10, 10};
    *In<RECTL>(0x560) = {5, 5, 20, 20};
    *In<RECTL>(0x5C0) = {0, 0, 100, 100};
    *In<POINTL>(0x660) = {5, 5};
    *In<LONG>(0x6C0) = 1;
    *In<POINTL>(0x820) = {20, 20};
    std::strcpy(In<char>(0x140), "Fixed");
    // Static, because the block receives only the two pointers, and the strings must still be
    // there when the spin button reads them.
    static const char* const names[] = {"one", "two"};
    std::memcpy(In(0x880), names, sizeof names);
    // Four letters, matching the 4 that MLM_IMPORT is told to take and expected to report.
    std::strcpy(In<char>(0x300), "abcd");
}

// Used during the race alone. The two memory errors are accepted from every call, anything else
// only if its row lists it, so a call that may stumble over zeros needs an entry in others.
bool IsExpected(const Call& call, APIRET error) {
    return error == NO_ERROR || error == ERROR_INVALID_PARAMETER ||
           error == ERROR_INVALID_ADDRESS || std::ranges::count(call.others, error);
}

} // namespace

int main(int count, char** arguments) {
    const Group* group = nullptr;
    // Without exactly two arguments no group matches, and the program ends with 2 before it opens
    // anything.
    for (const Group& each : Groups)
        group = count == 3 && each.name == arguments[1] ? &each : group;
    if (!group)
        return 2;
    const std::string_view text = arguments[2];
    ULONG calls = 0;
    // Text that is no number leaves calls at 0: the race is skipped and only the last round is
    // made.
    std::from_chars(text.data(), text.data() + text.size(), calls);

    SetUp();
    if (group->setUp)
        group->setUp();
    PVOID memory = nullptr;
    DosAllocMem(&memory, BlockSize, PAG_COMMIT | PAG_READ | PAG_WRITE);
    block = static_cast<BYTE*>(memory);
    TID churning = 0;
    DosCreateThread(&churning, Churn, 0, CREATE_READY, 0x4000);

    constexpr size_t Most = 32;
    ULONG unexpected[Most] = {};
    APIRET answer[Most] = {};
    const size_t size = group->calls.size();
    // Rotation keeps the order of rows that depend on each other. With 3000 calls and the 13 rows
    // of Files, each row runs 230 times and the first ten once more.
    for (ULONG call = 0; call < calls; ++call) {
        const Call& each = group->calls[call % size];
        if (const APIRET error = each.make(); !IsExpected(each, error)) {
            ++unexpected[call % size];
            // Only the latest unexpected answer is kept, while the count covers them all.
            answer[call % size] = error;
        }
    }
    isDone = true;
    // Without this wait FillIn could write into a decommitted block, or lose what it wrote.
    DosWaitThread(&churning, DCWW_WAIT);

    // The churning thread commits last.
    bool isAsExpected = true;
    FillIn();
    for (size_t i = 0; i < size; ++i) {
        const Call& each = group->calls[i];
        if (unexpected[i])
            Print("%s answered %lu, %lu times\n", each.name, answer[i], unexpected[i]);
        if (const APIRET error = each.make())
            Print("%s answered %lu afterwards\n", each.name, error);
        else
            isAsExpected &= !unexpected[i];
        isAsExpected &= !unexpected[i];
    }
    if (isAsExpected)
        Print("%.*s: as expected\n", int(group->name.size()), group->name.data());
    // Also 0 after unexpected answers; those are told by the output alone.
    return 0;
}
