// The file systems that are attached to the drives and devices, and the volumes of the drives.

#include <sys/statvfs.h>

#include <iterator>
#include <string>
#include <string_view>

#include "os2/file_systems.h"
#include "platform/core/guest_memory.h"
#include "platform/files/drives.h"
#include "platform/files/host_errors.h"
#include "platform/files/letter_case.h"
#include "platform/system/results.h"

namespace {

// A drive is a folder of the host, which keeps long names and their case as HPFS does; programs
// decide by the name of the file system whether to shorten names or fold their case.
constexpr char DriveFileSystem[] = "HPFS";

// In the order of the lists that the ordinals step through.
constexpr char Drives[] = {BootDrive, HostDrive};
constexpr const char* Devices[] = {"CON", "NUL"}; // those that DosOpen knows

constexpr std::string_view DevicePrefix = "\\DEV\\";

struct Attachment {
    USHORT type;
    std::string name;
    std::string fileSystem; // none for a device
};

Attachment OfDrive(char drive) {
    return {FSAT_LOCALDRV, {drive, ':'}, DriveFileSystem};
}

APIRET FindByName(std::string_view name, Attachment& found) {
    if (name.size() == 2 && name[1] == ':') {
        const char drive = char(FoldCase(name[0]));
        if (!IsDrive(drive))
            return ERROR_INVALID_DRIVE;
        found = OfDrive(drive);
        return NO_ERROR;
    }
    if (name.size() > DevicePrefix.size() &&
        IsSameIgnoringCase(name.substr(0, DevicePrefix.size()), DevicePrefix))
        name.remove_prefix(DevicePrefix.size());
    for (const char* device : Devices)
        if (IsSameIgnoringCase(name, device)) {
            found = {FSAT_CHARDEV, device, {}};
            return NO_ERROR;
        }
    return ERROR_INVALID_DRIVE;
}

// The ordinal only steps through a list, from 1.
APIRET Find(PCSZ name, ULONG ordinal, ULONG level, Attachment& found) {
    switch (level) {
    case FSAIL_QUERYNAME:
        if (std::string text; ReadGuestString(name, text))
            return FindByName(text.c_str(), found);
        return ERROR_INVALID_PARAMETER;
    case FSAIL_DEVNUMBER:
        if (ordinal == 0)
            return ERROR_INVALID_PARAMETER;
        if (ordinal > std::size(Devices))
            return ERROR_NO_MORE_ITEMS;
        found = {FSAT_CHARDEV, Devices[ordinal - 1], {}};
        return NO_ERROR;
    case FSAIL_DRVNUMBER:
        if (ordinal == 0)
            return ERROR_INVALID_PARAMETER;
        if (ordinal > std::size(Drives))
            return ERROR_NO_MORE_ITEMS;
        found = OfDrive(Drives[ordinal - 1]);
        return NO_ERROR;
    }
    return ERROR_INVALID_LEVEL;
}

std::string Word(size_t value) {
    return BytesOf(USHORT(value));
}

std::string Zeroed(const std::string& text) {
    return text + '\0';
}

// FSQBUFFER2 gives the three lengths first, FSQBUFFER each before its field. There is never any
// data of the file system.
std::string Layout(const Attachment& attachment, bool is32Bit) {
    const std::string& name = attachment.name;
    const std::string& fileSystem = attachment.fileSystem;
    if (is32Bit)
        return Word(attachment.type) + Word(name.size()) + Word(fileSystem.size()) + Word(0) +
               Zeroed(name) + Zeroed(fileSystem);
    return Word(attachment.type) + Word(name.size()) + Zeroed(name) + Word(fileSystem.size()) +
           Zeroed(fileSystem) + Word(0);
}

template <class UInt>
APIRET QueryAttachment(PCSZ name, ULONG ordinal, ULONG level, PVOID buffer, UInt* size,
                       bool is32Bit) {
    Attachment found;
    if (const APIRET error = Find(name, ordinal, level, found))
        return error;
    UInt capacity;
    if (!ReadGuest(size, capacity))
        return ERROR_INVALID_PARAMETER;
    const std::string bytes = Layout(found, is32Bit);
    if (const APIRET error = StoreBytes(bytes, buffer, capacity))
        return error;
    return WriteGuest(size, UInt(bytes.size())) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// Sectors of 512 bytes, in allocation units of as many as make the count of units fit.
FSALLOCATE AllocationOf(const struct statvfs& volume) {
    constexpr ULONG SectorSize = 512;
    FSALLOCATE allocation{0, ULONG(std::max<uint64_t>(volume.f_frsize / SectorSize, 1)), 0, 0,
                          SectorSize};
    uint64_t units = volume.f_blocks, available = volume.f_bavail;
    for (; units > ULONG(-1); units /= 2, available /= 2)
        allocation.cSectorUnit *= 2;
    allocation.cUnit = ULONG(units);
    allocation.cUnitAvail = ULONG(available);
    return allocation;
}

APIRET QueryVolume(ULONG disk, ULONG level, PVOID buffer, ULONG size) {
    const char drive = disk ? DriveOfNumber(disk) : CurrentDrive();
    if (!drive)
        return ERROR_INVALID_DRIVE;
    if (level != FSIL_ALLOC && level != FSIL_VOLSER)
        return ERROR_INVALID_LEVEL;
    struct statvfs volume;
    const std::string root = DriveRoot(drive);
    if (statvfs(root.empty() ? "/" : root.c_str(), &volume) != 0)
        return ErrorFromHost();
    if (level == FSIL_ALLOC)
        return StoreBytes(BytesOf(AllocationOf(volume)), buffer, size);
    // No label, and the serial number that the host gives the file system.
    const FSINFO information{ULONG(volume.f_fsid), {0, {}}};
    return StoreBytes(BytesOf(information), buffer, size);
}

} // namespace

APIRET DosQueryFSAttach(PCSZ name, ULONG ordinal, ULONG level, FSQBUFFER2* buffer, ULONG* size) {
    return QueryAttachment(name, ordinal, level, buffer, size, true);
}

APIRET16 Dos16QFSAttach(Far16<const char> name, USHORT ordinal, USHORT level, Far16<BYTE> buffer,
                        Far16<USHORT> size, ULONG) {
    return QueryAttachment(name.Flat(), ordinal, level, buffer.Flat(), size.Flat(), false);
}

APIRET DosQueryFSInfo(ULONG disk, ULONG level, PVOID buffer, ULONG size) {
    return QueryVolume(disk, level, buffer, size);
}

// The 16-bit volume information has the date and time of the volume's making where the other has
// its serial number, in the same four bytes.
APIRET16 Dos16QFSInfo(USHORT disk, USHORT level, Far16<BYTE> buffer, USHORT size) {
    return QueryVolume(disk, level, buffer.Flat(), size);
}
