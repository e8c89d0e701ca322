// Private memory objects, page attributes and the conversion between the two pointer forms.
#pragma once

#include "os2/types.h"

inline constexpr ULONG PAG_READ = 0x1;
inline constexpr ULONG PAG_WRITE = 0x2;
inline constexpr ULONG PAG_EXECUTE = 0x4;
inline constexpr ULONG PAG_GUARD = 0x8;
inline constexpr ULONG PAG_COMMIT = 0x10;
inline constexpr ULONG PAG_DECOMMIT = 0x20;
inline constexpr ULONG OBJ_TILE = 0x40;
inline constexpr ULONG OBJ_GETTABLE = 0x100;
inline constexpr ULONG OBJ_GIVEABLE = 0x200;
inline constexpr ULONG OBJ_ANY = 0x400;
inline constexpr ULONG PAG_DEFAULT = 0x400;
inline constexpr ULONG PAG_SHARED = 0x2000;
inline constexpr ULONG PAG_FREE = 0x4000;
inline constexpr ULONG PAG_BASE = 0x10000;
inline constexpr ULONG fPERM = PAG_READ | PAG_WRITE | PAG_EXECUTE;

ENTRY(DOSCALLS, 299) APIRET DosAllocMem(PVOID* base, ULONG size, ULONG flags);
ENTRY(DOSCALLS, 304) APIRET DosFreeMem(PVOID base);
ENTRY(DOSCALLS, 305) APIRET DosSetMem(PVOID address, ULONG size, ULONG flags);
ENTRY(DOSCALLS, 306) APIRET DosQueryMem(PCVOID address, ULONG* size, ULONG* flags);

// These two take their argument in EAX and change no other register.
ENTRY(DOSCALLS, 425) [[gnu::regparm(1)]] ULONG DosFlatToSel(ULONG flat);
ENTRY(DOSCALLS, 426) [[gnu::regparm(1)]] ULONG DosSelToFlat(ULONG far16);

// Sub-allocation: a heap whose control information lies inside memory that the caller owns.
inline constexpr ULONG DOSSUB_INIT = 0x1;
inline constexpr ULONG DOSSUB_GROW = 0x2;
inline constexpr ULONG DOSSUB_SPARSE_OBJ = 0x4;
inline constexpr ULONG DOSSUB_SERIALIZE = 0x8;

ENTRY(DOSCALLS, 344) APIRET DosSubSetMem(PVOID base, ULONG flags, ULONG size);
ENTRY(DOSCALLS, 345) APIRET DosSubAllocMem(PVOID base, PVOID* block, ULONG size);
ENTRY(DOSCALLS, 346) APIRET DosSubFreeMem(PVOID base, PVOID block, ULONG size);
ENTRY(DOSCALLS, 347) APIRET DosSubUnsetMem(PVOID base);
