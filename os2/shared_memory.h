// Shared memory, which lies at the same address in every process that has access to it.
#pragma once

#include "os2/memory.h"

// Each process gives up its own access with DosFreeMem.
ENTRY(DOSCALLS, 300) APIRET DosAllocSharedMem(PVOID* base, PCSZ name, ULONG size, ULONG flags);
ENTRY(DOSCALLS, 301) APIRET DosGetNamedSharedMem(PVOID* base, PCSZ name, ULONG access);
ENTRY(DOSCALLS, 302) APIRET DosGetSharedMem(PVOID base, ULONG access);
ENTRY(DOSCALLS, 303) APIRET DosGiveSharedMem(PVOID base, PID receiver, ULONG access);
