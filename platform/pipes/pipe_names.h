// Where the named pipes of one system meet: a folder of the home for each name, with a record of
// the pipe and a socket for each instance that listens. Every instance holds a lock in the record,
// so a pipe exists exactly while some process has one of its instances open.
#pragma once

#include <sys/un.h>

#include <string>

#include "os2/pipes.h"

namespace pipes {

inline constexpr ULONG MostInstances = 255;

// What the first instance settles for all of them.
struct Record {
    ULONG openMode;
    ULONG pipeMode;
    ULONG outSize;
    ULONG inSize;
    ULONG timeout;
    char name[CCHMAXPATH];
};

// The form in which names are compared; empty when `name` is no pipe's name.
std::string PipeName(PCSZ name);

struct Place {
    int folder = -1; // an open descriptor of the pipe's folder
    int record = -1; // the record file, opened for this one use
    std::string path;
};

// Opens the place of a name, making it when `make`. False when it cannot.
bool OpenPlace(const std::string& name, bool make, Place& place);
void ClosePlace(Place& place);

// Needs the place's record open. True with `record` filled in when any instance lives.
bool ReadLivingRecord(const Place& place, Record& record);
bool WriteRecord(const Place& place, const Record& record);

// Serialises the creation of instances of one name.
void LockCreation(const Place& place, bool lock);

// Takes a free slot below `count` with a lock of the record descriptor; -1 when all are taken.
int ClaimSlot(const Place& place, ULONG count);
ULONG CountInstances(const Place& place);
bool IsSlotTaken(const Place& place, int slot);

// The event semaphores that the two ends of an instance have set, 0 for none.
enum class End { Server, Client };
LHANDLE ReadSemaphore(const Place& place, int slot, End end);
void WriteSemaphore(const Place& place, int slot, End end, LHANDLE semaphore);

// The socket of an instance that listens is bound under another name, and takes its own only once
// it listens.
std::string SocketName(int slot);
std::string UnreadySocketName(int slot);
sockaddr_un SocketAddress(const Place& place, const std::string& name);

} // namespace pipes
