// The table is a file of 16-bit slots, one for each id. A slot holds the id of the parent, and its
// lock is the sign of life. Slot 0 holds the id that was given out last.
#include "platform/core/process_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/core/home.h"
#include "platform/core/process.h"

namespace {

using Slot = USHORT;
constexpr PID CounterSlot = 0;

int table = -1;

// These locks belong to the open file, so no other descriptor of it can release them by accident.
flock LockOf(PID slot, short type) {
    return {.l_type = type,
            .l_whence = SEEK_SET,
            .l_start = slot * sizeof(Slot),
            .l_len = sizeof(Slot),
            .l_pid = 0};
}

bool SetLock(PID slot, short type, int command = F_OFD_SETLK) {
    flock lock = LockOf(slot, type);
    return TEMP_FAILURE_RETRY(fcntl(table, command, &lock)) == 0;
}

Slot ReadSlot(PID slot) {
    Slot value;
    return pread(table, &value, sizeof value, slot * sizeof value) == sizeof value ? value : 0;
}

// On a full disk ids come back sooner and parents are unknown, but the locks still keep ids apart.
bool WriteSlot(PID slot, Slot value) {
    return pwrite(table, &value, sizeof value, slot * sizeof value) == sizeof value;
}

template <class Accept>
PID TakeNextId(Accept accept) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (!SetLock(CounterSlot, F_WRLCK, F_OFD_SETLKW))
        AbandonProcess("cannot lock files in %s: %s", HomeFolder().c_str(), std::strerror(errno));
    PID id = ReadSlot(CounterSlot);
    do
        id = id % HighestProcessId + 1;
    while (!accept(id));
    WriteSlot(CounterSlot, id);
    WriteSlot(id, CurrentProcessId());
    SetLock(CounterSlot, F_UNLCK);
    return id;
}

} // namespace

ProcessIds JoinProcessTable(PID reserved) {
    table = OpenHomeFile("processes");
    const auto claim = [](PID id) { return SetLock(id, F_WRLCK); };
    const bool isReserved = reserved != 0 && reserved <= HighestProcessId && claim(reserved);
    const PID own = isReserved ? reserved : TakeNextId(claim);
    return {own, ReadSlot(own)};
}

bool IsProcessAlive(PID id) {
    if (id == CounterSlot || id > HighestProcessId)
        return false;
    flock lock = LockOf(id, F_WRLCK);
    return id == CurrentProcessId() ||
           (fcntl(table, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK);
}

PID ReserveProcessId() {
    return TakeNextId([](PID id) { return !IsProcessAlive(id); });
}
