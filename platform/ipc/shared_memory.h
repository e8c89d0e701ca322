// Shared memory. Each object is a file of the home folder, mapped at one address by its holders.
#pragma once

#include "platform/ipc/object_table.h"

namespace ipc {

// DosAllocSharedMem for a size that need not be whole pages: selectors reach just that far.
APIRET AllocateSharedMemory(PVOID& base, PCSZ name, ULONG size, ULONG flags);

// These two need the table's lock.
void MapGifts();
void DiscardMemory(const Object& memory);

} // namespace ipc
