/*
 * Maps the table file into this process and guards it against other threads and processes.
 * AttachTable does the mapping once and has to run before `table` is used; TableLock calls it
 * before locking. Taking the lock rolls back what a dead holder left half done, and releasing it
 * commits, so a holder starts from a whole state.
 */
#include "platform/ipc/object_table.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/core/address_space.h"
#include "platform/core/home.h"
#include "platform/core/process.h"
#include "platform/ipc/futex.h"
#include "platform/ipc/objects.h"

namespace ipc {

namespace {

constexpr char TableFileName[] = "objects";

int tableFile = -1;
std::mutex threadLock;

[[noreturn]] void FailOnTable() {
    const int error = errno;
    AbandonProcess("cannot use %s: %s", HomePath(TableFileName).c_str(), std::strerror(error));
}

void LockFile(int operation) {
    while (flock(tableFile, operation) != 0)
        if (errno != EINTR)
            FailOnTable();
}

// The file lock belongs to the open file, which all threads here share, so it cannot keep them
// apart; threadLock does that. RollBack has to wait for both, or it could undo a change still
// under way.
void Lock() {
    threadLock.lock();
    LockFile(LOCK_EX);
    RollBack();
}

// Commits while the file is still locked; otherwise the next holder would roll these changes back.
void Unlock() {
    Commit();
    LockFile(LOCK_UN);
    threadLock.unlock();
}

// The journal makes up for a process that dies, but not for a machine that does, with only some of
// the table's pages written. Nothing in the table outlives a boot anyway.
ObjectTable::Stamp CurrentStamp() {
    ObjectTable::Stamp stamp{};
    const int length = std::snprintf(stamp.data(), stamp.size(), "%zu ", sizeof(ObjectTable));
    if (const int file = open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC); file >= 0) {
        [[maybe_unused]] const auto count = read(file, &stamp[length], stamp.size() - length);
        close(file);
    }
    return stamp;
}

void StartAfreshUnlessCurrent() {
    const ObjectTable::Stamp current = CurrentStamp();
    ObjectTable::Stamp found{};
    if (pread(tableFile, &found, sizeof found, 0) == sizeof found && found == current)
        return;
    // Cutting the file to nothing makes all of it read as zeros once it grows again, the old stamp
    // included. The new stamp is written last, so if this process dies on the way, the next one
    // finds no match and starts over.
    if (ftruncate(tableFile, 0) != 0 || ftruncate(tableFile, sizeof(ObjectTable)) != 0 ||
        !ReserveTableSpace(table, AddressOf(&table->objects) - AddressOf(table)) ||
        !table->objects.Clear() || !table->holdings.Clear() || !table->waiters.Clear() ||
        !table->elements.Clear())
        FailOnTable();
    Commit();
    table->stamp = current;
}

void MapTable() {
    tableFile = OpenHomeFile(TableFileName);
    void* const mapping =
        mmap(nullptr, sizeof(ObjectTable), PROT_READ | PROT_WRITE, MAP_SHARED, tableFile, 0);
    if (mapping == MAP_FAILED)
        FailOnTable();
    table = static_cast<ObjectTable*>(mapping);
}

} // namespace

bool ReserveTableSpace(const void* start, ULONG size) {
    // Whole pages, because that is how the kernel fills in a mapping.
    const ULONG offset = AddressOf(start) - AddressOf(table);
    // With pages of 4096, 100 bytes at offset 5000 reserve the page from 4096 to 8192.
    const ULONG first = offset / PageSize * PageSize;
    int result;
    do
        result = fallocate(tableFile, 0, first, RoundUp(offset + size, PageSize) - first);
    while (result != 0 && errno == EINTR);
    // A file system that cannot reserve space counts as success, and its pages are then filled in
    // on first write.
    return result == 0 || errno == EOPNOTSUPP;
}

// Locks the file directly, because TableLock would call back into this initializer while it runs.
// Other threads wait for the initializer to end. The stamp is checked before RollBack, as the
// journal of an outdated table means nothing.
void AttachTable() {
    [[maybe_unused]] static const bool isAttached = [] {
        MapTable();
        LockFile(LOCK_EX);
        StartAfreshUnlessCurrent();
        RollBack();
        StartUsingObjects();
        Commit();
        LockFile(LOCK_UN);
        return true;
    }();
}

TableLock::TableLock() {
    AttachTable();
    Lock();
}

TableLock::~TableLock() {
    Unlock();
}

// The lock is given up before the sleep, but the sleep compares the word with `value` first, so a
// change in between is not missed. What the caller read from the table earlier may be outdated on
// return.
void TableLock::SleepWhileEqual(const void* word, ULONG value, ULONG timeout) {
    Unlock();
    ipc::SleepWhileEqual(word, value, timeout);
    Lock();
}

} // namespace ipc
