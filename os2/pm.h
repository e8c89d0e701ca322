// The Presentation Manager: its handles, a thread's anchor block and its last error.
#pragma once

#include "os2/types.h"

using HAB = LHANDLE;
using HMQ = LHANDLE;
using HWND = LHANDLE;
using HDC = LHANDLE;
using HPS = LHANDLE;
using HBITMAP = LHANDLE;
using HPOINTER = LHANDLE;

// The severity in the high word, a PMERR_ code in the low word.
using ERRORID = ULONG;

// offaoffszMsg leads to cDetailLevel offsets of messages. All count from the start of the block.
template <class Form>
struct OS2_PACKED ErrorInfo {
    typename Form::UInt cbFixedErrInfo;
    ERRORID idError;
    typename Form::UInt cDetailLevel;
    typename Form::UInt offaoffszMsg;
    typename Form::UInt offBinaryData;
};
using ERRINFO = ErrorInfo<Form32>;
using ERRINFO16 = ErrorInfo<Form16>;
static_assert(sizeof(ERRINFO) == 20 && sizeof(ERRINFO16) == 12);

inline constexpr USHORT SEVERITY_ERROR = 8;

inline constexpr USHORT PMERR_INVALID_HWND = 0x1001;
inline constexpr USHORT PMERR_INVALID_HMQ = 0x1002;
inline constexpr USHORT PMERR_PARAMETER_OUT_OF_RANGE = 0x1003;
inline constexpr USHORT PMERR_CALL_FROM_WRONG_THREAD = 0x1009;
inline constexpr USHORT PMERR_RESOURCE_NOT_FOUND = 0x100A;
inline constexpr USHORT PMERR_INVALID_STRING_PARM = 0x100B;
inline constexpr USHORT PMERR_INVALID_RESOURCE_FORMAT = 0x1034;
inline constexpr USHORT PMERR_NO_MSG_QUEUE = 0x1036;
inline constexpr USHORT PMERR_NOT_IN_A_PM_SESSION = 0x1051;
inline constexpr USHORT PMERR_MSG_QUEUE_ALREADY_EXISTS = 0x1052;
inline constexpr USHORT PMERR_INVALID_PARAMETERS = 0x1208;
inline constexpr USHORT PMERR_BITMAP_IS_SELECTED = 0x2009;
inline constexpr USHORT PMERR_INV_BITBLT_MIX = 0x2046;
inline constexpr USHORT PMERR_INV_DC_TYPE = 0x2060;
inline constexpr USHORT PMERR_INV_HBITMAP = 0x207B;
inline constexpr USHORT PMERR_INV_HDC = 0x207C;
inline constexpr USHORT PMERR_INV_HPS = 0x207F;
inline constexpr USHORT PMERR_INV_INFO_TABLE = 0x208F;
inline constexpr USHORT PMERR_INV_LENGTH_OR_COUNT = 0x2092;
inline constexpr USHORT PMERR_INV_SETID = 0x20CA;
inline constexpr USHORT PMERR_NO_BITMAP_SELECTED = 0x20E4;
inline constexpr USHORT PMERR_SETID_IN_USE = 0x2102;

// What WinCatch saves for WinThrow.
struct OS2_PACKED CATCHBUF {
    ULONG reserved[4];
};
static_assert(sizeof(CATCHBUF) == 16);

ENTRY(PMWIN, 763) HAB WinInitialize(ULONG options);
ENTRY(PMWIN, 888) BOOL WinTerminate(HAB anchor);

// Reading the error clears it.
ENTRY(PMWIN, 753) ERRORID WinGetLastError(HAB anchor);

ENTRY(PMWIN, 263) ERRORID WinSetErrorInfo(ERRORID error);

inline constexpr USHORT PMERR_WINDOW_NOT_LOCKED = 0x1007;
inline constexpr USHORT PMERR_HEAP_OUT_OF_MEMORY = 0x1011;
inline constexpr USHORT PMERR_INVALID_HATOMTBL = 0x1013;
inline constexpr USHORT PMERR_INVALID_ATOM = 0x1014;
inline constexpr USHORT PMERR_INVALID_ATOM_NAME = 0x1015;
inline constexpr USHORT PMERR_INVALID_INTEGER_ATOM = 0x1016;
inline constexpr USHORT PMERR_ATOM_NAME_NOT_FOUND = 0x1017;
inline constexpr USHORT PMERR_INVALID_FLAG = 0x1019;
inline constexpr USHORT PMERR_INVALID_HACCEL = 0x101A;
inline constexpr USHORT PMERR_INVALID_HPTR = 0x101B;
inline constexpr USHORT PMERR_INVALID_HENUM = 0x101C;
inline constexpr USHORT PMERR_INVALID_SRC_CODEPAGE = 0x101D;
inline constexpr USHORT PMERR_INVALID_DST_CODEPAGE = 0x101E;

// Gives the thread's last error with its text, and clears it; null when there is none.
ENTRY(PMWIN, 751) ERRINFO* WinGetErrorInfo(HAB anchor);
ENTRY(PMWIN, 748) BOOL WinFreeErrorInfo(ERRINFO* info);
