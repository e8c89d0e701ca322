// The profiles: values kept by application and key.
#pragma once

#include "os2/types.h"

using HINI = LHANDLE;
inline constexpr HINI HINI_PROFILE = 0; // here the same as the user profile
inline constexpr HINI HINI_USERPROFILE = 0xFFFFFFFF;

// What WinGetLastError tells after a failure.
inline constexpr USHORT PMERR_INVALID_INI_FILE_HANDLE = 0x1115;
inline constexpr USHORT PMERR_BUFFER_TOO_SMALL = 0x110B;
inline constexpr USHORT PMERR_OPENING_INI_FILE = 0x1301;
inline constexpr USHORT PMERR_INVALID_PARM = 0x1303;
inline constexpr USHORT PMERR_NOT_IN_IDX = 0x1304;
inline constexpr USHORT PMERR_INI_WRITE_FAIL = 0x1306;

template <class Form>
struct OS2_PACKED ProfileNames {
    ULONG cchUserName;
    PointerIn<Form, char> pszUserName;
    ULONG cchSysName;
    PointerIn<Form, char> pszSysName;
};
using PRFPROFILE = ProfileNames<Form32>;
using PRFPROFILE16 = ProfileNames<Form16>;
static_assert(sizeof(PRFPROFILE) == 16 && sizeof(PRFPROFILE16) == 16);

// In a query a null application asks for the list of applications, and a null key for the list of
// keys. In a write a null value removes the key, and a null key the whole application.

// Returns the number of bytes stored in the buffer, the final NUL included.
ENTRY(PMSHAPI, 115)
ULONG PrfQueryProfileString(HINI profile, PCSZ application, PCSZ key, PCSZ fallback, PVOID buffer,
                            ULONG size);
ENTRY(PMSHAPI, 114)
LONG PrfQueryProfileInt(HINI profile, PCSZ application, PCSZ key, LONG fallback);
ENTRY(PMSHAPI, 101) BOOL PrfQueryProfileSize(HINI profile, PCSZ application, PCSZ key, ULONG* size);
ENTRY(PMSHAPI, 117)
BOOL PrfQueryProfileData(HINI profile, PCSZ application, PCSZ key, PVOID buffer, ULONG* size);
ENTRY(PMSHAPI, 116) BOOL PrfWriteProfileString(HINI profile, PCSZ application, PCSZ key, PCSZ text);
// A private profile, in a file of the program's choosing.
ENTRY(PMSHAPI, 102) HINI PrfOpenProfile(LHANDLE anchor, PCSZ name);
ENTRY(PMSHAPI, 103) BOOL PrfCloseProfile(HINI profile);
ENTRY(PMSHAPI, 118)
BOOL PrfWriteProfileData(HINI profile, PCSZ application, PCSZ key, PCVOID data, ULONG size);
