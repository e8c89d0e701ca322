#include "runtime/own_files.h"

#include <atomic>
#include <limits>

#include "os2/modules.h"

namespace {

// Importing them would keep the runtime from loading on a system without them.
enum ProtectedOrdinal : ULONG {
    ProtectOpen = 637,
    ProtectClose = 638,
    ProtectRead = 641,
    ProtectWrite = 642,
    ProtectSetFilePtr = 621,
    ProtectSetFileSize = 640,
    ProtectOpenL = 982,
    ProtectSetFilePtrL = 984,
    ProtectSetFileSizeL = 985,
};

struct ProtectedEntries {
    decltype(&DosProtectOpen) open;
    decltype(&DosProtectClose) close;
    decltype(&DosProtectRead) read;
    decltype(&DosProtectWrite) write;
    decltype(&DosProtectSetFilePtr) setFilePtr;
    decltype(&DosProtectSetFileSize) setFileSize;

    // Systems before large files have the others. All three or none.
    decltype(&DosProtectOpenL) openL;
    decltype(&DosProtectSetFilePtrL) setFilePtrL;
    decltype(&DosProtectSetFileSizeL) setFileSizeL;
};

template <class Entry>
bool Find(HMODULE system, ULONG ordinal, Entry& entry) {
    PFN found = nullptr;
    if (DosQueryProcAddr(system, ordinal, nullptr, &found) != NO_ERROR)
        return false;
    entry = reinterpret_cast<Entry>(found);
    return true;
}

// All of them or none. The first caller is the thread that starts the process, or one that
// reports an error; were two to race, both would find the same.
const ProtectedEntries* Entries() {
    static ProtectedEntries entries;
    static std::atomic<int> state = 0; // 0 not looked for, 1 found, -1 missing
    if (state == 0) {
        HMODULE system = 0;
        const bool found =
            DosLoadModule(nullptr, 0, "DOSCALLS", &system) == NO_ERROR &&
            Find(system, ProtectOpen, entries.open) && Find(system, ProtectClose, entries.close) &&
            Find(system, ProtectRead, entries.read) && Find(system, ProtectWrite, entries.write) &&
            Find(system, ProtectSetFilePtr, entries.setFilePtr) &&
            Find(system, ProtectSetFileSize, entries.setFileSize);
        if (found && !(Find(system, ProtectOpenL, entries.openL) &&
                       Find(system, ProtectSetFilePtrL, entries.setFilePtrL) &&
                       Find(system, ProtectSetFileSizeL, entries.setFileSizeL)))
            entries.openL = nullptr;
        state = found ? 1 : -1;
    }
    return state == 1 ? &entries : nullptr;
}

const ProtectedEntries* LargeEntries() {
    const ProtectedEntries* entries = Entries();
    return entries && entries->openL ? entries : nullptr;
}

} // namespace

LONGLONG LargestOwnFileOffset() {
    return LargeEntries() ? std::numeric_limits<LONGLONG>::max() : std::numeric_limits<LONG>::max();
}

APIRET OpenOwnFile(PCSZ name, OwnFile& file, ULONG flags, ULONG mode) {
    ULONG action = 0;
    file.lock = 0;
    if (const ProtectedEntries* entries = LargeEntries())
        return entries->openL(name, &file.handle, &action, 0, FILE_NORMAL, flags, mode, nullptr,
                              &file.lock);
    if (const ProtectedEntries* entries = Entries())
        return entries->open(name, &file.handle, &action, 0, FILE_NORMAL, flags, mode, nullptr,
                             &file.lock);
    return DosOpen(name, &file.handle, &action, 0, FILE_NORMAL, flags, mode, nullptr);
}

APIRET CloseOwnFile(const OwnFile& file) {
    if (const ProtectedEntries* entries = Entries())
        return entries->close(file.handle, file.lock);
    return DosClose(file.handle);
}

APIRET ReadOwnFile(const OwnFile& file, PVOID buffer, ULONG size, ULONG& actual) {
    if (const ProtectedEntries* entries = Entries())
        return entries->read(file.handle, buffer, size, &actual, file.lock);
    return DosRead(file.handle, buffer, size, &actual);
}

APIRET WriteOwnFile(const OwnFile& file, PCVOID buffer, ULONG size, ULONG& actual) {
    if (const ProtectedEntries* entries = Entries())
        return entries->write(file.handle, buffer, size, &actual, file.lock);
    return DosWrite(file.handle, buffer, size, &actual);
}

APIRET SeekOwnFile(const OwnFile& file, LONGLONG distance, ULONG origin, LONGLONG& position) {
    if (const ProtectedEntries* entries = LargeEntries())
        return entries->setFilePtrL(file.handle, distance, origin, &position, file.lock);
    if (distance != LONG(distance))
        return ERROR_SEEK;
    ULONG reached = 0;
    const ProtectedEntries* entries = Entries();
    const APIRET error =
        entries ? entries->setFilePtr(file.handle, LONG(distance), origin, &reached, file.lock)
                : DosSetFilePtr(file.handle, LONG(distance), origin, &reached);
    position = reached;
    return error;
}

APIRET ResizeOwnFile(const OwnFile& file, LONGLONG size) {
    if (const ProtectedEntries* entries = LargeEntries())
        return entries->setFileSizeL(file.handle, size, file.lock);
    if (size < 0 || size > std::numeric_limits<ULONG>::max())
        return ERROR_INVALID_PARAMETER;
    if (const ProtectedEntries* entries = Entries())
        return entries->setFileSize(file.handle, ULONG(size), file.lock);
    return DosSetFileSize(file.handle, ULONG(size));
}
