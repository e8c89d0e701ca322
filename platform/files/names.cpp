// Deleting and moving files, making and removing directories.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "os2/files16.h"
#include "platform/files/attribute_lists.h"
#include "platform/files/drives.h"
#include "platform/files/host_errors.h"
#include "platform/files/letter_case.h"
#include "platform/files/paths.h"
#include "platform/files/sharing.h"
#include "platform/files/status.h"

APIRET DosDelete(PCSZ name) {
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(name, path))
        return error;
    struct stat status;
    // The host's unlink asks about rights to the folder, not to the file, so the read-only
    // attribute has to be tested here. When stat fails, the code goes on and lets unlink report
    // the reason.
    if (stat(path.host.c_str(), &status) == 0 && IsReadOnly(status))
        return ERROR_ACCESS_DENIED;
    if (IsInUse(path.host.c_str()))
        return ERROR_SHARING_VIOLATION;
    return HostOutcome(unlink(path.host.c_str()));
}

// DosDelete keeps nothing that could be recovered, so both calls come to the same.
APIRET DosForceDelete(PCSZ name) {
    return DosDelete(name);
}

APIRET DosMove(PCSZ from, PCSZ to) {
    ResolvedPath source, target;
    if (const APIRET error = ResolveArgument(from, source))
        return error;
    if (const APIRET error = ResolveArgument(to, target))
        return error;
    if (source.full[0] != target.full[0])
        return ERROR_NOT_SAME_DEVICE;
    // A root such as "C:\" is exactly RootLength, three characters, and cannot be moved.
    if (source.full.size() == RootLength)
        return ERROR_ACCESS_DENIED;
    if (IsInUse(source.host.c_str()))
        return ERROR_SHARING_VIOLATION;

    // Both names lead to the same file when only the case is to change.
    struct stat status;
    // Moving "C:\readme.txt" to "C:\README.TXT" resolves both to the host's "readme.txt", so the
    // new spelling is taken from the full OS/2 path. Any other target that exists is refused,
    // because rename would silently replace it.
    if (target.host == source.host)
        target.host.replace(target.host.rfind('/') + 1, target.host.npos,
                            LastComponent(target.full));
    else if (lstat(target.host.c_str(), &status) == 0)
        return ERROR_ACCESS_DENIED;
    return HostOutcome(rename(source.host.c_str(), target.host.c_str()));
}

// A directory that cannot have the attributes is not left behind.
APIRET DosCreateDir(PCSZ name, PVOID extendedAttributes) {
    // Checked before mkdir, so that a malformed list is refused with nothing made.
    if (extendedAttributes)
        if (const APIRET error = CheckAttributeOperation<Form32>(extendedAttributes))
            return error;
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(name, path))
        return error;
    if (const APIRET error = HostOutcome(mkdir(path.host.c_str(), ACCESSPERMS)))
        return error;
    const APIRET error =
        extendedAttributes ? ApplyAttributeOperation<Form32>(path.host, extendedAttributes) : 0;
    if (error)
        rmdir(path.host.c_str());
    return error;
}

APIRET DosDeleteDir(PCSZ name) {
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(name, path))
        return error;
    // The full path keeps the caller's spelling, hence the comparison without case. At the root of
    // a drive that is also its current directory, this error comes before the one for roots.
    if (IsSameIgnoringCase(path.full, CurrentDirectory(path.full[0])))
        return ERROR_CURRENT_DIRECTORY;
    if (path.full.size() == RootLength)
        return ERROR_ACCESS_DENIED;
    if (rmdir(path.host.c_str()) == 0)
        return NO_ERROR;
    // errno is still that of rmdir here, and ErrorFromHost reads it through its default argument.
    return errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromHost();
}

APIRET16 Dos16Delete(Far16<const char> name, ULONG) {
    return DosDelete(name.Flat());
}

APIRET16 Dos16Move(Far16<const char> from, Far16<const char> to, ULONG) {
    return DosMove(from.Flat(), to.Flat());
}

APIRET16 Dos16MkDir(Far16<const char> name, ULONG) {
    return DosCreateDir(name.Flat(), nullptr);
}

APIRET16 Dos16RmDir(Far16<const char> name, ULONG) {
    return DosDeleteDir(name.Flat());
}
