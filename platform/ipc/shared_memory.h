// Shared memory. Each object is a file of the home folder, mapped at one address by its holders.
#pragma once

#include "platform/ipc/object_table.h"

namespace ipc {

// DosAllocSharedMem for a size that need not be whole pages: selectors reach just that far.
APIRET AllocateSharedMemory(PVOID& base, PCSZ name, ULONG size, ULONG flags);

// These need the table's lock.
void MapGifts();
void DiscardMemory(const Object& memory);

// Has `use` change bytes of shared memory through a mapping of their own, which works whether or
// not this process has the memory mapped, and sleepers on them in other processes see the change.
// False when no shared memory holds them all.
bool ReachSharedBytes(ULONG address, ULONG size, void (*use)(void* bytes));

} // namespace ipc
