// Loading modules, and asking them for entry points and resources.
#pragma once

#include "os2/types.h"

// DosQueryProcType
inline constexpr ULONG PT_16BIT = 0;
inline constexpr ULONG PT_32BIT = 1;

// DosQueryAppType. The low three bits are a number, the rest are flags.
inline constexpr ULONG FAPPTYP_NOTSPEC = 0x0000;
inline constexpr ULONG FAPPTYP_NOTWINDOWCOMPAT = 0x0001;
inline constexpr ULONG FAPPTYP_WINDOWCOMPAT = 0x0002;
inline constexpr ULONG FAPPTYP_WINDOWAPI = 0x0003;
inline constexpr ULONG FAPPTYP_DLL = 0x0010;
inline constexpr ULONG FAPPTYP_DOS = 0x0020;
inline constexpr ULONG FAPPTYP_PHYSDRV = 0x0040;
inline constexpr ULONG FAPPTYP_VIRTDRV = 0x0080;
inline constexpr ULONG FAPPTYP_PROTDLL = 0x0100;
inline constexpr ULONG FAPPTYP_32BIT = 0x4000;

// The module that a 16-bit code selector belongs to.
struct OS2_PACKED QMRESULT {
    USHORT seg;
    USHORT hmte;
    CHAR name[CCHMAXPATH];
};
static_assert(sizeof(QMRESULT) == 264);

ENTRY(DOSCALLS, 318)
APIRET DosLoadModule(PSZ failedName, ULONG failedNameSize, PCSZ name, HMODULE* module);
ENTRY(DOSCALLS, 319) APIRET DosQueryModuleHandle(PCSZ name, HMODULE* module);
ENTRY(DOSCALLS, 320) APIRET DosQueryModuleName(HMODULE module, ULONG size, PSZ path);
ENTRY(DOSCALLS, 321) APIRET DosQueryProcAddr(HMODULE module, ULONG ordinal, PCSZ name, PFN* entry);
ENTRY(DOSCALLS, 322) APIRET DosFreeModule(HMODULE module);
ENTRY(DOSCALLS, 323) APIRET DosQueryAppType(PCSZ path, ULONG* type);
ENTRY(DOSCALLS, 586) APIRET DosQueryProcType(HMODULE module, ULONG ordinal, PCSZ name, ULONG* type);

// The object number counts from 0.
ENTRY(DOSCALLS, 360)
APIRET DosQueryModFromEIP(HMODULE* module, ULONG* object, ULONG nameSize, PSZ name, ULONG* offset,
                          ULONG address);

// Module 0 is the program.
ENTRY(DOSCALLS, 352) APIRET DosGetResource(HMODULE module, ULONG type, ULONG id, PVOID* data);
ENTRY(DOSCALLS, 353) APIRET DosFreeResource(PVOID data);
ENTRY(DOSCALLS, 572) APIRET DosQueryResourceSize(HMODULE module, ULONG type, ULONG id, ULONG* size);

ENTRY16(DOSCALLS, 44)
APIRET16 Dos16LoadModule(Far16<char> failedName, USHORT failedNameSize, Far16<const char> name,
                         Far16<USHORT> module);

// A name whose selector is 0 stands for the ordinal in its offset.
ENTRY16(DOSCALLS, 45)
APIRET16 Dos16GetProcAddr(USHORT module, Far16<const char> name, Far16<Pointer16> entry);
ENTRY16(DOSCALLS, 46) APIRET16 Dos16FreeModule(USHORT module);
ENTRY16(DOSCALLS, 47) APIRET16 Dos16GetModHandle(Far16<const char> name, Far16<USHORT> module);
ENTRY16(DOSCALLS, 48) APIRET16 Dos16GetModName(USHORT module, USHORT size, Far16<char> path);
ENTRY16(DOSCALLS, 163) APIRET16 Dos16QAppType(Far16<const char> path, Far16<USHORT> type);
ENTRY16(DOSCALLS, 207)
APIRET16 Dos16GetResource2(USHORT module, USHORT type, USHORT id, Far16<Pointer16> data);
ENTRY16(DOSCALLS, 208) APIRET16 Dos16FreeResource(Far16<void> data);
