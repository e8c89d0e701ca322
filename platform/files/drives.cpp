/*
 * Maps the drives C: and Z: to host folders and keeps one position for the process: the current
 * drive, and a current directory for each drive. The position is made from the host's current
 * directory on first use and sits behind positionMutex, which CurrentDrive and CurrentDirectory
 * take themselves. Where a setter has to move the host's directory, it does so before it stores
 * the new position, so a refused move leaves the old one in place. The 16-bit calls run the same
 * code as the 32-bit ones, with templates where the width of a result differs.
 */
#include "platform/files/drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>

#include "os2/files16.h"
#include "platform/core/guest_memory.h"
#include "platform/core/home.h"
#include "platform/files/host_errors.h"
#include "platform/files/paths.h"
#include "platform/system/results.h"

namespace {

struct Position {
    char drive;
    std::map<char, std::string> directories;
};

std::mutex positionMutex;

// Free of symbolic links, like the host's current directory that it is compared with.
std::string MakeBootRoot() {
    const std::string folder = HomePath("drive_c");
    // The result is ignored because the folder may exist already. If it cannot be made, realpath
    // fails too and the unresolved name is used.
    mkdir(folder.c_str(), ACCESSPERMS);
    char resolved[PATH_MAX];
    return realpath(folder.c_str(), resolved) ? resolved : folder;
}

Position StartingPosition() {
    const std::string start = ToOs2Path(".");
    Position position{start[0], {{BootDrive, "C:\\"}, {HostDrive, "Z:\\"}}};
    position.directories[position.drive] = start;
    return position;
}

// Callers hold positionMutex, since the reference gives direct access to the shared state.
Position& CurrentPosition() {
    static Position position = StartingPosition();
    return position;
}

// The host's current directory follows ours, which is how a child process inherits it.
APIRET EnterOnHost(const std::string& directory) {
    std::string host;
    if (const APIRET error = ToHostPath(directory, host))
        return error;
    return chdir(host.c_str()) == 0 ? NO_ERROR : ERROR_PATH_NOT_FOUND;
}

template <class UInt>
APIRET QueryCurrentDirectory(ULONG disk, PSZ buffer, UInt* size) {
    const char drive = disk ? DriveOfNumber(disk) : CurrentDrive();
    if (!drive)
        return ERROR_INVALID_DRIVE;
    UInt capacity;
    if (!ReadGuest(size, capacity))
        return ERROR_INVALID_PARAMETER;
    const std::string directory = CurrentDirectory(drive).substr(RootLength);
    const APIRET error = StoreString(directory, buffer, capacity);
    // Only an overflow writes the size back, counting the final null: for a remaining "tmp" that
    // is 4.
    if (error == ERROR_BUFFER_OVERFLOW && !WriteGuest(size, UInt(directory.size() + 1)))
        return ERROR_INVALID_PARAMETER;
    return error;
}

template <class UInt>
APIRET QueryCurrentDisk(UInt* disk, ULONG* driveMap) {
    // Bit 0 stands for A:, so C: and Z: set bits 2 and 25, which gives 0x2000004.
    const ULONG map = 1 << (BootDrive - 'A') | 1 << (HostDrive - 'A');
    return WriteGuest(disk, UInt(DriveNumber(CurrentDrive()))) && WriteGuest(driveMap, map)
               ? NO_ERROR
               : ERROR_INVALID_PARAMETER;
}

} // namespace

char DriveOfNumber(ULONG number) {
    for (const char drive : {BootDrive, HostDrive})
        if (number == DriveNumber(drive))
            return drive;
    return 0;
}

std::string DriveRoot(char drive) {
    static const std::string bootRoot = MakeBootRoot();
    return drive == BootDrive ? bootRoot : "";
}

char CurrentDrive() {
    const std::lock_guard lock(positionMutex);
    return CurrentPosition().drive;
}

std::string CurrentDirectory(char drive) {
    const std::lock_guard lock(positionMutex);
    // Throws for a drive without an entry, so the letter must be checked first.
    return CurrentPosition().directories.at(drive);
}

APIRET DosSetCurrentDir(PCSZ name) {
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(name, path))
        return error;
    struct stat status;
    if (stat(path.host.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return ERROR_PATH_NOT_FOUND;

    const std::lock_guard lock(positionMutex);
    Position& position = CurrentPosition();
    const char drive = path.full[0];
    // The host follows only the current drive. For another drive the directory is just remembered,
    // and DosSetDefaultDisk enters it later.
    if (drive == position.drive && chdir(path.host.c_str()) != 0)
        return ErrorFromHost();
    position.directories[drive] = path.full;
    return NO_ERROR;
}

APIRET DosSetDefaultDisk(ULONG disk) {
    const char drive = DriveOfNumber(disk);
    if (!drive)
        return ERROR_INVALID_DRIVE;
    // Done before the lock below, because CurrentDirectory takes the same mutex and a thread
    // cannot lock a std::mutex twice.
    if (const APIRET error = EnterOnHost(CurrentDirectory(drive)))
        return error;
    const std::lock_guard lock(positionMutex);
    CurrentPosition().drive = drive;
    return NO_ERROR;
}

APIRET DosQueryCurrentDir(ULONG disk, PSZ buffer, ULONG* size) {
    return QueryCurrentDirectory(disk, buffer, size);
}

APIRET DosQueryCurrentDisk(ULONG* disk, ULONG* driveMap) {
    return QueryCurrentDisk(disk, driveMap);
}

APIRET16 Dos16ChDir(Far16<const char> name, ULONG) {
    return DosSetCurrentDir(name.Flat());
}

APIRET16 Dos16SelectDisk(USHORT disk) {
    return DosSetDefaultDisk(disk);
}

APIRET16 Dos16QCurDir(USHORT disk, Far16<char> buffer, Far16<USHORT> size) {
    return QueryCurrentDirectory(disk, buffer.Flat(), size.Flat());
}

APIRET16 Dos16QCurDisk(Far16<USHORT> disk, Far16<ULONG> driveMap) {
    return QueryCurrentDisk(disk.Flat(), driveMap.Flat());
}
