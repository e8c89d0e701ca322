// Dynamic data exchange.
#pragma once

#include "os2/types.h"

struct OS2_PACKED CONVCONTEXT {
    ULONG cb;
    ULONG fsContext;
    ULONG idCountry;
    ULONG usCodepage;
    ULONG usLangID;
    ULONG usSubLangID;
};
static_assert(sizeof(CONVCONTEXT) == 24);

// The head of a block. Both offsets count from its start.
struct OS2_PACKED DDESTRUCT {
    ULONG cbData;
    USHORT fsStatus;
    USHORT usFormat;
    USHORT offszItemName;
    USHORT offabData;
};
static_assert(sizeof(DDESTRUCT) == 12);

// The block that WM_DDE_INITIATE and WM_DDE_INITIATEACK point to, with the names after it.
struct OS2_PACKED DDEINIT {
    ULONG cb;
    PSZ pszAppName;
    PSZ pszTopic;
    ULONG offConvContext;
};
static_assert(sizeof(DDEINIT) == 16);

inline constexpr ULONG WM_DDE_INITIATE = 0x00A0;
inline constexpr ULONG WM_DDE_INITIATEACK = 0x00A9;
inline constexpr ULONG WM_DDE_TERMINATE = 0x00A8;
inline constexpr ULONG DDEPM_RETRY = 0x0001;

ENTRY(PMWIN, 718)
BOOL WinDdeInitiate(LHANDLE client, PCSZ application, PCSZ topic, const CONVCONTEXT* context);
ENTRY(PMWIN, 720)
void* WinDdeRespond(LHANDLE client, LHANDLE server, PCSZ application, PCSZ topic,
                    const CONVCONTEXT* context);
ENTRY(PMWIN, 719)
BOOL WinDdePostMsg(LHANDLE to, LHANDLE from, ULONG message, DDESTRUCT* data, ULONG options);
