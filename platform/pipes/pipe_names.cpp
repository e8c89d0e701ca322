#include "platform/pipes/pipe_names.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/core/home.h"

namespace pipes {
namespace {

constexpr char Prefix[] = "\\PIPE\\";
constexpr off_t GuardOffset = off_t(1) << 40;
constexpr off_t FirstSlotOffset = GuardOffset + 1;

// Names are long and may hold anything, so each folder is named by a hash of one.
std::string FolderName(const std::string& name) {
    unsigned long long hash = 0xCBF29CE484222325ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", hash);
    return text;
}

bool SetLock(int descriptor, short type, off_t start, off_t length, bool wait = false) {
    struct flock lock = {
        .l_type = type, .l_whence = SEEK_SET, .l_start = start, .l_len = length, .l_pid = 0};
    return TEMP_FAILURE_RETRY(fcntl(descriptor, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock)) == 0;
}

bool IsLocked(int descriptor, off_t start, off_t length) {
    struct flock lock = {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = start, .l_len = length, .l_pid = 0};
    return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

} // namespace

std::string PipeName(PCSZ name) {
    std::string text(name);
    for (char& c : text)
        c = c == '/' ? '\\' : std::toupper(static_cast<unsigned char>(c));
    constexpr size_t PrefixLength = sizeof Prefix - 1;
    if (!text.starts_with(Prefix) || text.size() == PrefixLength || text.size() >= CCHMAXPATH)
        return {};
    return text;
}

bool OpenPlace(const std::string& name, bool make, Place& place) {
    const std::string pipes = HomeFolder() + "/pipes";
    place.path = pipes + '/' + FolderName(name);
    if (make) {
        mkdir(pipes.c_str(), S_IRWXU);
        mkdir(place.path.c_str(), S_IRWXU);
    }
    place.folder = open(place.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (place.folder < 0)
        return false;
    place.record = openat(place.folder, "record", O_RDWR | O_CLOEXEC | (make ? O_CREAT : 0),
                          S_IRUSR | S_IWUSR);
    if (place.record < 0) {
        ClosePlace(place);
        return false;
    }
    return true;
}

void ClosePlace(Place& place) {
    for (int* descriptor : {&place.folder, &place.record}) {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
}

bool ReadLivingRecord(const Place& place, Record& record) {
    return IsLocked(place.record, FirstSlotOffset, MostInstances) &&
           pread(place.record, &record, sizeof record, 0) == sizeof record;
}

bool WriteRecord(const Place& place, const Record& record) {
    return pwrite(place.record, &record, sizeof record, 0) == sizeof record;
}

void LockCreation(const Place& place, bool lock) {
    SetLock(place.record, lock ? F_WRLCK : F_UNLCK, GuardOffset, 1, true);
}

int ClaimSlot(const Place& place, ULONG count) {
    for (ULONG slot = 0; slot < count; ++slot)
        if (SetLock(place.record, F_WRLCK, FirstSlotOffset + slot, 1))
            return slot;
    return -1;
}

bool IsSlotTaken(const Place& place, int slot) {
    return IsLocked(place.record, FirstSlotOffset + slot, 1);
}

ULONG CountInstances(const Place& place) {
    ULONG count = 0;
    for (ULONG slot = 0; slot < MostInstances; ++slot)
        count += IsSlotTaken(place, slot);
    return count;
}

// After the record, a pair of handles for each slot.
off_t SemaphoreOffset(int slot, End end) {
    constexpr off_t First = 4096;
    return First + (slot * 2 + int(end)) * off_t(sizeof(LHANDLE));
}

LHANDLE ReadSemaphore(const Place& place, int slot, End end) {
    LHANDLE semaphore = 0;
    return pread(place.record, &semaphore, sizeof semaphore, SemaphoreOffset(slot, end)) ==
                   sizeof semaphore
               ? semaphore
               : 0;
}

void WriteSemaphore(const Place& place, int slot, End end, LHANDLE semaphore) {
    pwrite(place.record, &semaphore, sizeof semaphore, SemaphoreOffset(slot, end));
}

std::string SocketName(int slot) {
    return std::to_string(slot);
}

std::string UnreadySocketName(int slot) {
    return SocketName(slot) + ".new";
}

// A long home gives a path longer than a socket address holds; the folder's descriptor is short.
sockaddr_un SocketAddress(const Place& place, const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = place.path + '/' + name;
    if (path.size() >= sizeof address.sun_path)
        path = "/proc/self/fd/" + std::to_string(place.folder) + '/' + name;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

} // namespace pipes
