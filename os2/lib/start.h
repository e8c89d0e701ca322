// The start and the end of a module.
//
// A program just defines main(int, char**). Objects with static storage are constructed before it
// runs, but never destroyed: other threads may use them until the process is gone.
#pragma once

#include "os2/types.h"

// A library's entry routine calls this first, to construct its statics...
void StartLibrary();

// ...and this last, if the library uses the heap, to give the heap's memory back.
void StopLibrary();

// Where the heap takes memory from the system, freed with DosFreeMem: committed private memory,
// unless the module defines its own.
void* HeapMemory(ULONG size);

// Committed private memory above the program's blocks, so that it moves none of them, or among
// them on a system too old to place memory anywhere it likes. Null when there is none.
void* AllocateOutOfTheWay(ULONG size);

// Says why on standard error and ends the process, where a hosted program would throw.
[[noreturn]] void AbortProcess(const char* reason);
