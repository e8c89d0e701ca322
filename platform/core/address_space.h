// The memory that OS/2 code sees ("guest memory"): the first 512 MB, and what each page allows.
#pragma once

#include <sys/types.h>

#include "os2/memory.h"
#include "platform/core/rounding.h"

// Private objects lie below the shared arena, in which an object has one address in every process.
inline constexpr ULONG PrivateArenaStart = TileSize;
inline constexpr ULONG SharedArenaStart = 0x18000000;
inline constexpr ULONG SharedArenaEnd = TiledLimit;

inline constexpr ULONG ReadWriteMemory = PAG_READ | PAG_WRITE | PAG_COMMIT;

inline ULONG AddressOf(const volatile void* pointer) {
    return reinterpret_cast<ULONG>(pointer);
}

template <class T = void>
T* PointerTo(ULONG address) {
    return reinterpret_cast<T*>(address);
}

void ReserveAddressSpace();

// Whether an object's tiles get 64 KB data selectors at once, or from the caller once it knows what
// they hold: every selector written costs a copy of the whole descriptor table in the kernel.
enum class Tiles { AsData, LeftToCaller };

// Each of these makes one zero-filled object, or returns null. `flags` are PAG_COMMIT, PAG_GUARD
// and the permissions.
void* AllocateMemory(ULONG size, ULONG flags = ReadWriteMemory); // the lowest free tiles
void* AllocateMemoryAt(ULONG address, ULONG size, ULONG flags = ReadWriteMemory,
                       Tiles tiles = Tiles::AsData);

// The highest free tiles, out of the way of programs that must be loaded at their own addresses.
void* AllocateHighMemory(ULONG size, ULONG flags = ReadWriteMemory, Tiles tiles = Tiles::AsData);

// Maps part of a file into the shared arena as one object. DosFreeMem asks `release`, with no lock
// held, and that calls FreeMemory when this process is done with the object.
using SharedMemoryRelease = APIRET (*)(void* base);
bool MapSharedMemory(ULONG address, ULONG size, ULONG flags, int file, off_t offset,
                     SharedMemoryRelease release);

// Another process may have given this one an object that is not mapped yet. `hook` is called, with
// no lock held, whenever a free page of the shared arena is used or asked about.
void OnSharedArenaMiss(void (*hook)());

// Calls that hook if it applies to `address`, and says whether the page is there now.
bool FetchSharedPage(ULONG address);

// Takes any object, private or shared, out of this process. DosSetMem changes an object's pages.
APIRET FreeMemory(void* base);

// The size of the object that starts at `base`, in whole pages; 0 when none does.
ULONG ObjectSize(const void* base);

// Makes an object of the layer's, such as an information block, one that the program can neither
// free nor change with DosSetMem: the layer itself relies on it.
void KeepFromProgram(const void* base);

// DosQueryMem for the layer, whose own variables take the answers.
APIRET QueryPages(PCVOID pointer, ULONG* size, ULONG* flags);

// Makes a guard page an ordinary one; false when it was none.
bool DisarmGuardPage(ULONG address);

// Checks of what a caller passed, without a host system call. An empty range always passes. So do
// the layer's own stack and static data, but not its heap, so that one entry can call another.
bool IsReadable(const void* address, ULONG size);
bool IsWritable(const void* address, ULONG size);
bool IsReadableString(const char* text);

template <class T>
bool IsReadable(const T* object) {
    return IsReadable(object, sizeof(T));
}

template <class T>
bool IsWritable(T* object) {
    return IsWritable(object, sizeof(T));
}
