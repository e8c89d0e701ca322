// File handles, paths, directory searches and file information.
#pragma once

#include "os2/errors.h"
#include "os2/types.h"

using HDIR = LHANDLE;

inline constexpr HFILE StandardInput = 0;
inline constexpr HFILE StandardOutput = 1;
inline constexpr HFILE StandardError = 2;

// Attributes.
inline constexpr ULONG FILE_NORMAL = 0x00;
inline constexpr ULONG FILE_READONLY = 0x01;
inline constexpr ULONG FILE_HIDDEN = 0x02;
inline constexpr ULONG FILE_SYSTEM = 0x04;
inline constexpr ULONG FILE_DIRECTORY = 0x10;
inline constexpr ULONG FILE_ARCHIVED = 0x20;
// The same attribute one byte higher, 0x1000. In a search, FILE_DIRECTORY adds directories to the
// ordinary files, whereas this bit leaves out whatever is not a directory.
inline constexpr ULONG MUST_HAVE_DIRECTORY = FILE_DIRECTORY << 8;

// What DosOpen is to do, and what it did.
inline constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x00;
inline constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x01;
inline constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x02;
// The low four bits decide about an existing file and the next four about a new one. To open or
// create is 0x01 | 0x10 = 0x11. Both "fail" values are 0, so they cannot be found with a bit test;
// compare the whole half instead.
inline constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x00;
inline constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x10;
inline constexpr ULONG FILE_EXISTED = 1;
inline constexpr ULONG FILE_CREATED = 2;
// These results are numbers and not bits: 3 would otherwise read as "existed" and "created"
// together.
inline constexpr ULONG FILE_TRUNCATED = 3;

// The open mode.
inline constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
inline constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
inline constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
inline constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
inline constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
// Sharing is a number in a field of its own, not a set of flags: 0x10 | 0x20 is 0x30, which means
// DENYREAD. Mask the field and compare it. The same goes for the access values, where reading is
// 0.
inline constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
inline constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;
inline constexpr ULONG OPEN_FLAGS_NOINHERIT = 0x0080;
inline constexpr ULONG OPEN_FLAGS_NO_CACHE = 0x1000;
inline constexpr ULONG OPEN_FLAGS_FAIL_ON_ERROR = 0x2000;
inline constexpr ULONG OPEN_FLAGS_WRITE_THROUGH = 0x4000;
inline constexpr ULONG OPEN_FLAGS_DASD = 0x8000;

// Origins of DosSetFilePtr.
inline constexpr ULONG FILE_BEGIN = 0;
inline constexpr ULONG FILE_CURRENT = 1;
inline constexpr ULONG FILE_END = 2;

inline constexpr ULONG HANDTYPE_FILE = 0;
inline constexpr ULONG HANDTYPE_DEVICE = 1;
inline constexpr ULONG HANDTYPE_PIPE = 2;

// Information levels.
inline constexpr ULONG FIL_STANDARD = 1;
inline constexpr ULONG FIL_QUERYEASIZE = 2;
inline constexpr ULONG FIL_QUERYEASFROMLIST = 3;
inline constexpr ULONG FIL_QUERYALLEAS = 4;
inline constexpr ULONG FIL_QUERYFULLNAME = 5;
// The levels ending in L return 64-bit file sizes, so their buffers differ: FILESTATUS3L takes 32
// bytes where FILESTATUS3 takes 24.
inline constexpr ULONG FIL_STANDARDL = 11;
inline constexpr ULONG FIL_QUERYEASIZEL = 12;

inline constexpr HDIR HDIR_SYSTEM = 1;
// Passed in to ask for a new search handle, which then replaces it in the caller's variable.
inline constexpr HDIR HDIR_CREATE = 0xFFFFFFFF;

// Flags of DosSearchPath.
inline constexpr ULONG SEARCH_CUR_DIRECTORY = 0x01;
inline constexpr ULONG SEARCH_ENVIRONMENT = 0x02;

// The first field takes the lowest bits. 15 March 1995 is 15 << 9 | 3 << 5 | 15 = 0x1E6F. Seven
// bits of year end at 1980 + 127 = 2107.
struct OS2_PACKED FDATE {
    USHORT day : 5;
    USHORT month : 4;
    USHORT year : 7; // since FileDateEpoch
};
static_assert(sizeof(FDATE) == 2);
inline constexpr int FileDateEpoch = 1980;

// Seconds are halved to fit five bits, so odd ones are lost: 13:45:59 is stored as 13 << 11 | 45
// << 5 | 29 = 0x6DBD and reads back as 13:45:58.
struct OS2_PACKED FTIME {
    USHORT twosecs : 5;
    USHORT minutes : 6;
    USHORT hours : 5;
};
static_assert(sizeof(FTIME) == 2);

// Form sets the width of the attributes and Size that of the two file sizes. After 12 bytes of
// dates and times come 8 + 4, 8 + 2 or 16 + 4 bytes, hence 24, 22 and 32.
template <class Form, class Size = ULONG>
struct OS2_PACKED FileStatus {
    FDATE fdateCreation;
    FTIME ftimeCreation;
    FDATE fdateLastAccess;
    FTIME ftimeLastAccess;
    FDATE fdateLastWrite;
    FTIME ftimeLastWrite;
    Size cbFile;
    Size cbFileAlloc;
    typename Form::UInt attrFile;
};
using FILESTATUS3 = FileStatus<Form32>;
using FILESTATUS = FileStatus<Form16>;
using FILESTATUS3L = FileStatus<Form32, LONGLONG>;
static_assert(sizeof(FILESTATUS3) == 24 && sizeof(FILESTATUS) == 22 && sizeof(FILESTATUS3L) == 32);

template <class Form>
struct OS2_PACKED FileStatusWithEaSize : FileStatus<Form> {
    ULONG cbList;
};
using FILESTATUS4 = FileStatusWithEaSize<Form32>;
using FILESTATUS2 = FileStatusWithEaSize<Form16>;
static_assert(sizeof(FILESTATUS4) == 28 && sizeof(FILESTATUS2) == 26);

// An entry of a find buffer is a file status and a name; a 32-bit one starts with a link.
struct OS2_PACKED FindLink {
    // Counted from the start of this entry, and 0 in the last one. Step by it and not by sizeof,
    // because an entry takes only the room that its name needs.
    ULONG oNextEntryOffset;
};

struct OS2_PACKED FindName {
    UCHAR cchName;
    CHAR achName[CCHMAXPATHCOMP];
};

// The order of the bases is the order in memory. Swapping them would break the layout, yet the
// size checks would still pass.
struct OS2_PACKED FILEFINDBUF3 : FindLink, FILESTATUS3, FindName {};
struct OS2_PACKED FILEFINDBUF4 : FindLink, FILESTATUS4, FindName {};
// Without a link, the next entry starts right after the name's zero. For a five-letter name that
// is 22 + 1 + 5 + 1 = 29 bytes on.
struct OS2_PACKED FILEFINDBUF : FILESTATUS, FindName {};
struct OS2_PACKED FILEFINDBUF2 : FILESTATUS2, FindName {};
static_assert(sizeof(FILEFINDBUF3) == 285 && sizeof(FILEFINDBUF4) == 289);
static_assert(sizeof(FILEFINDBUF) == 279 && sizeof(FILEFINDBUF2) == 283);

// Handles.
ENTRY(DOSCALLS, 273)
APIRET DosOpen(PCSZ name, HFILE* file, ULONG* action, ULONG size, ULONG attributes, ULONG flags,
               ULONG mode, PVOID extendedAttributes);
ENTRY(DOSCALLS, 257) APIRET DosClose(HFILE file);
// At the end of the file this succeeds with *actual at 0, so a read loop has to test the count as
// well as the return code.
ENTRY(DOSCALLS, 281) APIRET DosRead(HFILE file, PVOID buffer, ULONG size, ULONG* actual);
// A full disk can show up as success with *actual below size, so compare the two.
ENTRY(DOSCALLS, 282) APIRET DosWrite(HFILE file, PCVOID buffer, ULONG size, ULONG* actual);
ENTRY(DOSCALLS, 256) APIRET DosSetFilePtr(HFILE file, LONG distance, ULONG origin, ULONG* position);
ENTRY(DOSCALLS, 272) APIRET DosSetFileSize(HFILE file, ULONG size);
ENTRY(DOSCALLS, 254) APIRET DosResetBuffer(HFILE file);
// *copy is read first: 0xFFFFFFFF asks for any free handle, and another value names the handle to
// use, which is closed if it was open. Both handles then share one file position.
ENTRY(DOSCALLS, 260) APIRET DosDupHandle(HFILE file, HFILE* copy);
ENTRY(DOSCALLS, 224) APIRET DosQueryHType(HFILE file, ULONG* type, ULONG* deviceAttributes);
ENTRY(DOSCALLS, 276) APIRET DosQueryFHState(HFILE file, ULONG* mode);
ENTRY(DOSCALLS, 221) APIRET DosSetFHState(HFILE file, ULONG mode);
ENTRY(DOSCALLS, 209) APIRET DosSetMaxFH(ULONG count);
// Unlike DosSetMaxFH, this takes a signed change and reports the resulting total; a change of 0
// just asks for it.
ENTRY(DOSCALLS, 382) APIRET DosSetRelMaxFH(LONG* change, ULONG* count);

// The forms for large files, which C runtimes prefer wherever the ordinals resolve.
ENTRY(DOSCALLS, 981)
APIRET DosOpenL(PCSZ name, HFILE* file, ULONG* action, LONGLONG size, ULONG attributes, ULONG flags,
                ULONG mode, PVOID extendedAttributes);
// A LONG distance ends at 2 GB - 1, so positions beyond that need this form.
ENTRY(DOSCALLS, 988)
APIRET DosSetFilePtrL(HFILE file, LONGLONG distance, ULONG origin, LONGLONG* position);
ENTRY(DOSCALLS, 989) APIRET DosSetFileSizeL(HFILE file, LONGLONG size);

// Protected handles, which only a caller that knows the lock can use. OS/2 2.00 lacks them.
using FHLOCK = ULONG;
ENTRY(DOSCALLS, 637)
APIRET DosProtectOpen(PCSZ name, HFILE* file, ULONG* action, ULONG size, ULONG attributes,
                      ULONG flags, ULONG mode, PVOID extendedAttributes, FHLOCK* lock);
// The lock is the one that DosProtectOpen stored; the other protected calls on the handle need it
// too.
ENTRY(DOSCALLS, 638) APIRET DosProtectClose(HFILE file, FHLOCK lock);
ENTRY(DOSCALLS, 641)
APIRET DosProtectRead(HFILE file, PVOID buffer, ULONG size, ULONG* actual, FHLOCK lock);
ENTRY(DOSCALLS, 642)
APIRET DosProtectWrite(HFILE file, PCVOID buffer, ULONG size, ULONG* actual, FHLOCK lock);
ENTRY(DOSCALLS, 621)
APIRET DosProtectSetFilePtr(HFILE file, LONG distance, ULONG origin, ULONG* position, FHLOCK lock);
ENTRY(DOSCALLS, 640) APIRET DosProtectSetFileSize(HFILE file, ULONG size, FHLOCK lock);
ENTRY(DOSCALLS, 645) APIRET DosProtectQueryFHState(HFILE file, ULONG* mode, FHLOCK lock);
ENTRY(DOSCALLS, 644) APIRET DosProtectSetFHState(HFILE file, ULONG mode, FHLOCK lock);
ENTRY(DOSCALLS, 646)
APIRET DosProtectQueryFileInfo(HFILE file, ULONG level, PVOID buffer, ULONG size, FHLOCK lock);
ENTRY(DOSCALLS, 982)
APIRET DosProtectOpenL(PCSZ name, HFILE* file, ULONG* action, LONGLONG size, ULONG attributes,
                       ULONG flags, ULONG mode, PVOID extendedAttributes, FHLOCK* lock);
ENTRY(DOSCALLS, 984)
APIRET DosProtectSetFilePtrL(HFILE file, LONGLONG distance, ULONG origin, LONGLONG* position,
                             FHLOCK lock);
ENTRY(DOSCALLS, 985) APIRET DosProtectSetFileSizeL(HFILE file, LONGLONG size, FHLOCK lock);

// Information.
ENTRY(DOSCALLS, 279) APIRET DosQueryFileInfo(HFILE file, ULONG level, PVOID buffer, ULONG size);
ENTRY(DOSCALLS, 218) APIRET DosSetFileInfo(HFILE file, ULONG level, PCVOID buffer, ULONG size);
ENTRY(DOSCALLS, 223) APIRET DosQueryPathInfo(PCSZ name, ULONG level, PVOID buffer, ULONG size);
ENTRY(DOSCALLS, 219)
APIRET DosSetPathInfo(PCSZ name, ULONG level, PCVOID buffer, ULONG size, ULONG options);

// Names and directories.
ENTRY(DOSCALLS, 259) APIRET DosDelete(PCSZ name);
ENTRY(DOSCALLS, 110) APIRET DosForceDelete(PCSZ name);
ENTRY(DOSCALLS, 271) APIRET DosMove(PCSZ from, PCSZ to);
ENTRY(DOSCALLS, 261)
APIRET DosEditName(ULONG level, PCSZ source, PCSZ edit, PSZ target, ULONG size);
ENTRY(DOSCALLS, 270) APIRET DosCreateDir(PCSZ name, PVOID extendedAttributes);
ENTRY(DOSCALLS, 226) APIRET DosDeleteDir(PCSZ name);
ENTRY(DOSCALLS, 255) APIRET DosSetCurrentDir(PCSZ name);
// The path comes back without drive letter or leading backslash, so the root gives an empty
// string. Disk 0 means the current one and 1 means A.
ENTRY(DOSCALLS, 274) APIRET DosQueryCurrentDir(ULONG disk, PSZ buffer, ULONG* size);
ENTRY(DOSCALLS, 220) APIRET DosSetDefaultDisk(ULONG disk);
// Disks count from 1 but the map's bits from 0: C is disk 3 and bit 2, value 4.
ENTRY(DOSCALLS, 275) APIRET DosQueryCurrentDisk(ULONG* disk, ULONG* driveMap);

// Searches.
ENTRY(DOSCALLS, 264)
APIRET DosFindFirst(PCSZ pattern, HDIR* search, ULONG attributes, PVOID buffer, ULONG size,
                    ULONG* count, ULONG level);
// *count goes in as the most entries wanted and comes back as the number found.
ENTRY(DOSCALLS, 265) APIRET DosFindNext(HDIR search, PVOID buffer, ULONG size, ULONG* count);
ENTRY(DOSCALLS, 263) APIRET DosFindClose(HDIR search);
// SEARCH_ENVIRONMENT changes what path means: the name of an environment variable that holds the
// list of directories, instead of the list itself.
ENTRY(DOSCALLS, 228) APIRET DosSearchPath(ULONG flags, PCSZ path, PCSZ name, PSZ found, ULONG size);
