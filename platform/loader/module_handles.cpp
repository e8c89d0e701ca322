// The table is a file of paths, one to a slot. A process holds a read lock on each slot it uses, so
// a slot is free again when its last user has gone, in whatever way.

#include "platform/loader/module_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bitset>
#include <cerrno>
#include <cstring>

#include "platform/core/home.h"
#include "platform/core/process.h"
#include "platform/core/process_status.h"

namespace {

constexpr ULONG SlotCount = 0x4000;
constexpr ULONG WholeTable = SlotCount; // the lock on this slot is held while any is looked at

using Slot = std::array<char, CCHMAXPATH>;

// The locks of one process never exclude each other, so it has to remember them.
std::bitset<SlotCount> ownSlots;

// Never closed, as that would drop the locks.
int TableFile() {
    static const int file = [] {
        const std::string path = HomePath("modules");
        const int opened = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (opened < 0)
            AbandonProcess("cannot open %s: %s", path.c_str(), std::strerror(errno));
        return opened;
    }();
    return file;
}

bool Lock(ULONG slot, short type, int command = F_SETLK) {
    flock range{.l_type = type, .l_whence = SEEK_SET, .l_start = slot, .l_len = 1, .l_pid = 0};
    return TEMP_FAILURE_RETRY(fcntl(TableFile(), command, &range)) == 0;
}

struct TableLock {
    TableLock() { Lock(WholeTable, F_WRLCK, F_SETLKW); }
    ~TableLock() { Lock(WholeTable, F_UNLCK); }
};

std::string ReadSlot(ULONG slot) {
    Slot text{};
    const ssize_t count = pread(TableFile(), text.data(), text.size() - 1, slot * sizeof text);
    return count > 0 ? text.data() : "";
}

// Fails when another process uses the slot, or the disk has no room for it.
bool Overwrite(ULONG slot, const std::string& path) {
    Slot text{};
    path.copy(text.data(), text.size() - 1);
    if (!Lock(slot, F_WRLCK))
        return false;
    const ssize_t written = pwrite(TableFile(), text.data(), text.size(), slot * sizeof text);
    Lock(slot, F_UNLCK);
    return written == sizeof text;
}

} // namespace

HMODULE AcquireModuleHandle(const std::string& path) {
    const TableLock lock;
    const ULONG first = std::hash<std::string>()(path) % SlotCount;
    for (ULONG step = 0; step < SlotCount; ++step) {
        const ULONG slot = (first + step) % SlotCount;
        if (ownSlots[slot] || (ReadSlot(slot) != path && !Overwrite(slot, path)))
            continue;
        Lock(slot, F_RDLCK);
        ownSlots[slot] = true;
        NoteModuleInUse(FirstFileHandle + slot, true);
        return FirstFileHandle + slot;
    }
    return NULLHANDLE;
}

void ReleaseModuleHandle(HMODULE handle) {
    const TableLock lock;
    const ULONG slot = handle - FirstFileHandle;
    Overwrite(slot, "");
    Lock(slot, F_UNLCK);
    ownSlots[slot] = false;
    NoteModuleInUse(handle, false);
}

std::string PathOfModuleHandle(HMODULE handle) {
    const ULONG slot = handle - FirstFileHandle;
    if (slot >= SlotCount)
        return {};
    const TableLock lock;
    return ReadSlot(slot);
}
