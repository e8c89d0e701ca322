// What DosQuerySysState and DosQProcStatus report of the system's named objects.
#pragma once

#include <string>
#include <vector>

#include "os2/types.h"

namespace ipc {

struct ListedObject {
    USHORT number; // the same in every process
    std::string name;
    ULONG holders;
    std::vector<PID> processes; // those that hold it
    ULONG address;              // of shared memory
    TID owner;                  // of a system semaphore that a request set; 0 for none
    ULONG requests;
};

struct Inventory {
    std::vector<ListedObject> semaphores16;
    std::vector<ListedObject> sharedMemory;
};

Inventory TakeInventory();

} // namespace ipc
