// DosOpen, and its protected form.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os2/files16.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/files/attribute_lists.h"
#include "platform/files/handles.h"
#include "platform/files/host_errors.h"
#include "platform/files/letter_case.h"
#include "platform/files/paths.h"
#include "platform/files/sharing.h"
#include "platform/files/status.h"
#include "platform/pipes/named_pipes.h"

namespace {

// The open flags hold two choices: the low four bits say what to do with a file that exists, the
// next four what to do when there is none. Flags of 0x12 replace an existing file and create a
// missing one.
constexpr ULONG IfExistsMask = 0x0F;
constexpr ULONG IfNewMask = 0xF0;

// The entry points fill this by position, so the order of the fields matters. `isForm16` comes
// last with a default, which lets the 32-bit calls leave it out.
struct Request {
    LONGLONG size; // of a file that is created or replaced
    ULONG attributes;
    ULONG flags;
    ULONG mode;
    PVOID extendedAttributes; // an EAOP2, or an EAOP when `isForm16`
    bool isForm16 = false;

    ULONG IfExists() const { return flags & IfExistsMask; }
    bool MayCreate() const { return (flags & IfNewMask) == OPEN_ACTION_CREATE_IF_NEW; }
    bool Replaces() const { return IfExists() == OPEN_ACTION_REPLACE_IF_EXISTS; }
    // Replacing counts as a change even when the program asks just to read, since the old content
    // is cut off.
    bool Changes() const { return Replaces() || (mode & AccessMask) != OPEN_ACCESS_READONLY; }
};

// What an open has produced so far. The action starts as FILE_EXISTED and moves to FILE_CREATED or
// FILE_TRUNCATED on the way; later steps read it to decide whether the size and the extended
// attributes apply.
struct Opening {
    FileReference file;
    ULONG action = FILE_EXISTED;
};

// Runs before the host is touched, so that a bad argument changes nothing. A share mode of zero is
// refused: the program has to name one.
APIRET Validate(const Request& request) {
    const ULONG share = request.mode & ShareMask;
    if ((request.mode & AccessMask) > OPEN_ACCESS_READWRITE || share == 0 ||
        share > OPEN_SHARE_DENYNONE)
        return ERROR_INVALID_ACCESS;
    // The masked bits keep their place, so each group can be compared with its highest legal
    // value. Flags of 0x20 exceed OPEN_ACTION_CREATE_IF_NEW and are refused.
    if (request.IfExists() > OPEN_ACTION_REPLACE_IF_EXISTS ||
        (request.flags & IfNewMask) > OPEN_ACTION_CREATE_IF_NEW || request.size < 0)
        return ERROR_INVALID_PARAMETER;
    if (request.mode & OPEN_FLAGS_DASD)
        return ERROR_ACCESS_DENIED;
    if (!request.extendedAttributes)
        return NO_ERROR;
    return request.isForm16 ? CheckAttributeOperation<Form16>(request.extendedAttributes)
                            : CheckAttributeOperation<Form32>(request.extendedAttributes);
}

// Only a file that is made or replaced takes the attributes. A new one that cannot have them goes
// again, so that a refused call has made nothing.
APIRET GiveAttributes(const std::string& host, const Request& request, const Opening& opening) {
    if (!request.extendedAttributes || opening.action == FILE_EXISTED)
        return NO_ERROR;
    const APIRET error = request.isForm16
                             ? ApplyAttributeOperation<Form16>(host, request.extendedAttributes)
                             : ApplyAttributeOperation<Form32>(host, request.extendedAttributes);
    if (error && opening.action == FILE_CREATED)
        unlink(host.c_str());
    return error;
}

// Returns a descriptor, or the host's error number negated.
int OpenOnHost(const std::string& host, int flags, mode_t permissions = 0) {
    const BlockingRegion blocking; // a named pipe waits for its other end
    int descriptor;
    // A signal may interrupt the wait, and then the open starts again. O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    do
        descriptor = open(host.c_str(), flags | O_CLOEXEC | O_NOCTTY, permissions);
    while (descriptor < 0 && errno == EINTR);
    // The error number is put into the result before the blocking region ends, so nothing that
    // happens at its end can change it.
    return descriptor < 0 ? -errno : descriptor;
}

// Wraps a descriptor from OpenOnHost, or translates its negated error. A missing file becomes
// ERROR_OPEN_FAILED instead of the general translation; in either failure `opening.file` is left
// as it was.
APIRET Adopt(int descriptor, const Request& request, Opening& opening) {
    if (descriptor == -ENOENT)
        return ERROR_OPEN_FAILED;
    if (descriptor < 0)
        return ErrorFromHost(-descriptor);
    opening.file = std::make_shared<OpenFile>(descriptor, request.mode);
    return NO_ERROR;
}

// Also reached when a create finds the name taken. The tests run in a fixed order, so a directory
// gives ERROR_ACCESS_DENIED even when the flags say to fail on an existing file.
APIRET OpenExisting(const std::string& host, const Request& request, Opening& opening) {
    struct stat status;
    if (stat(host.c_str(), &status) != 0)
        return errno == ENOENT ? ERROR_OPEN_FAILED : ErrorFromHost();
    if (S_ISDIR(status.st_mode))
        return ERROR_ACCESS_DENIED;
    if (request.IfExists() == OPEN_ACTION_FAIL_IF_EXISTS)
        return ERROR_OPEN_FAILED;
    if (request.Changes() && IsReadOnly(status))
        return ERROR_ACCESS_DENIED;

    // The marks of ClaimSharing need a descriptor that can read, even for a file only written.
    int access = request.mode & AccessMask;
    // Replacing needs a writable descriptor too, for ftruncate, whatever access was asked for. In
    // the other cases the OS/2 access value goes to the host unchanged: 0, 1 and 2 mean read,
    // write and both on either side.
    if (S_ISREG(status.st_mode) && request.Changes())
        access = O_RDWR;
    return Adopt(OpenOnHost(host, access), request, opening);
}

APIRET OpenOrCreate(const std::string& host, const Request& request, Opening& opening) {
    if (request.MayCreate()) {
        // The permissions count for later openings. The descriptor that creates the file can write
        // even when the file is made read-only, so its size can still be set.
        const mode_t permissions =
            DEFFILEMODE & ~(request.attributes & FILE_READONLY ? WriteBits : 0);
        // O_EXCL makes the test for the name and the creation one step. If another program makes
        // the file first, the host answers EEXIST and the open goes on as for an existing file.
        const int descriptor = OpenOnHost(host, O_RDWR | O_CREAT | O_EXCL, permissions);
        if (descriptor != -EEXIST) {
            opening.action = FILE_CREATED;
            return Adopt(descriptor, request, opening);
        }
    }
    return OpenExisting(host, request, opening);
}

APIRET OpenDiskFile(const std::string& host, const Request& request, Opening& opening) {
    if (const APIRET error = OpenOrCreate(host, request, opening))
        return error;
    // Devices and the like have no sharing marks, size or extended attributes to deal with.
    if (opening.file->kind != FileKind::Disk)
        return NO_ERROR;

    // Nothing is cut off before the claim succeeds: the file may be another program's.
    const int descriptor = opening.file->descriptor;
    if (!ClaimSharing(descriptor, request.mode))
        return ERROR_SHARING_VIOLATION;
    // The new action has to be set before the next two steps, which treat a truncated file like a
    // created one.
    if (opening.action == FILE_EXISTED && request.Replaces()) {
        opening.action = FILE_TRUNCATED;
        if (ftruncate(descriptor, 0) != 0)
            return ErrorFromHost();
    }
    // Replacing a file of 500 bytes with a size of 100 first cuts it to 0 and then extends it to
    // 100 zero bytes, so none of the old content shows through.
    if (opening.action != FILE_EXISTED && request.size != 0)
        if (const APIRET error = HostOutcome(ftruncate(descriptor, request.size)))
            return error;
    return GiveAttributes(host, request, opening);
}

// Pipes and devices are recognised before the name is looked up on the host. NUL and CON count in
// any directory, even one that does not exist: "C:\none\nul" opens the null device, while
// "nul.txt" is an ordinary name.
APIRET OpenNamed(const std::string& name, const Request& request, Opening& opening) {
    if (IsPipeName(name.c_str()))
        return OpenNamedPipe(name.c_str(), request.mode, opening.file);
    std::string full;
    if (const APIRET error = FullPath(name, full))
        return error;
    if (IsSameIgnoringCase(LastComponent(full), "NUL"))
        return Adopt(OpenOnHost("/dev/null", O_RDWR), request, opening);
    if (IsSameIgnoringCase(LastComponent(full), "CON")) {
        // The console shares the standard output descriptor of the process, and its kind is set by
        // hand.
        opening.file = std::make_shared<OpenFile>(STDOUT_FILENO, request.mode);
        opening.file->kind = FileKind::Console;
        return NO_ERROR;
    }
    ResolvedPath path;
    if (const APIRET error = ResolveName(name, path))
        return error;
    return OpenDiskFile(path.host, request, opening);
}

// `UInt` is the width of the program's variables: ULONG for the 32-bit calls, USHORT for the
// 16-bit ones. The results are narrowed to it before they are written.
template <class UInt>
APIRET Open(PCSZ guestName, UInt* file, UInt* action, const Request& request) {
    std::string name;
    if (!ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    if (const APIRET error = Validate(request))
        return error;
    if (!HasFreeHandle()) // asked first, so that a refused call has replaced nothing
        return ERROR_TOO_MANY_OPEN_FILES;

    Opening opening;
    if (const APIRET error = OpenNamed(name, request, opening))
        return error;
    HFILE handle;
    // The file reference moves into the handle table; from here on just the action in `opening` is
    // still of use.
    if (const APIRET error = AddHandle(std::move(opening.file), request.mode, handle))
        return error;
    // OS/2 checks the pointers before it opens; here a fault comes afterwards, and undoes it.
    if (!WriteGuest(file, UInt(handle)) || !WriteGuest(action, UInt(opening.action))) {
        DosClose(handle);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

// Like Open, but the handle comes with a key, which later protected calls have to present along
// with it. Closing after a failed write needs the key as well.
APIRET ProtectOpen(PCSZ guestName, HFILE* file, ULONG* action, FHLOCK* lock,
                   const Request& request) {
    std::string name;
    if (!ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    if (const APIRET error = Validate(request))
        return error;
    Opening opening;
    if (const APIRET error = OpenNamed(name, request, opening))
        return error;
    HFILE handle;
    FHLOCK key;
    if (const APIRET error = AddProtectedHandle(std::move(opening.file), request.mode, handle, key))
        return error;
    if (!WriteGuest(file, handle) || !WriteGuest(action, opening.action) ||
        !WriteGuest(lock, key)) {
        DosProtectClose(handle, key);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

} // namespace

APIRET DosOpenL(PCSZ name, HFILE* file, ULONG* action, LONGLONG size, ULONG attributes, ULONG flags,
                ULONG mode, PVOID extendedAttributes) {
    return Open(name, file, action, {size, attributes, flags, mode, extendedAttributes});
}

APIRET DosOpen(PCSZ name, HFILE* file, ULONG* action, ULONG size, ULONG attributes, ULONG flags,
               ULONG mode, PVOID extendedAttributes) {
    // Widening an unsigned size cannot make it negative: 0xFFFFFFFF arrives as 4294967295 and
    // passes the size test in Validate.
    return DosOpenL(name, file, action, size, attributes, flags, mode, extendedAttributes);
}

APIRET DosProtectOpen(PCSZ name, HFILE* file, ULONG* action, ULONG size, ULONG attributes,
                      ULONG flags, ULONG mode, PVOID extendedAttributes, FHLOCK* lock) {
    return ProtectOpen(name, file, action, lock,
                       {size, attributes, flags, mode, extendedAttributes});
}

APIRET DosProtectOpenL(PCSZ name, HFILE* file, ULONG* action, LONGLONG size, ULONG attributes,
                       ULONG flags, ULONG mode, PVOID extendedAttributes, FHLOCK* lock) {
    return ProtectOpen(name, file, action, lock,
                       {size, attributes, flags, mode, extendedAttributes});
}

APIRET16 Dos16Open2(Far16<const char> name, Far16<USHORT> file, Far16<USHORT> action, ULONG size,
                    USHORT attributes, USHORT flags, ULONG mode, Far16<void> extendedAttributes,
                    ULONG) {
    // The final `true` selects the 16-bit layout for the extended attributes.
    return Open(name.Flat(), file.Flat(), action.Flat(),
                {size, attributes, flags, mode, extendedAttributes.Flat(), true});
}

APIRET16 Dos16Open(Far16<const char> name, Far16<USHORT> file, Far16<USHORT> action, ULONG size,
                   USHORT attributes, USHORT flags, USHORT mode, ULONG reserved) {
    return Dos16Open2(name, file, action, size, attributes, flags, mode, {}, reserved);
}
