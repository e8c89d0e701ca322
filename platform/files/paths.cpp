/*
 * Turns the names that OS/2 programs use into host paths, and host paths back into OS/2 ones. A
 * name first becomes an absolute OS/2 path by work on the text alone, with the current drive and
 * directory filled in. That path is then walked from the drive's root on the host, one component
 * at a time, to find the spelling the host has. ResolveName runs both steps and keeps both
 * results, since callers need the OS/2 form for drive and root tests and the host form for system
 * calls.
 */
#include "platform/files/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/guest_memory.h"
#include "platform/files/drives.h"
#include "platform/files/host_errors.h"
#include "platform/files/letter_case.h"
#include "platform/system/results.h"

namespace {

constexpr std::string_view Separators = "\\/";

// Removes the first component from `rest`, and its separator with it.
std::string_view TakeComponent(std::string_view& rest) {
    // "tmp\a.txt" gives "tmp" and leaves "a.txt". The last component has no separator after it, so
    // the length to remove is held to what is left.
    const std::string_view component = rest.substr(0, rest.find_first_of(Separators));
    rest.remove_prefix(std::min(component.size() + 1, rest.size()));
    return component;
}

// Wildcards pass here, as ResolveName deals with them. The bytes are taken as unsigned, so those
// above 127 are not mistaken for control characters.
bool IsLegalName(std::string_view component) {
    return std::ranges::none_of(component, [](unsigned char c) {
        return c < ' ' || std::string_view("\"<>|:").find(c) != std::string_view::npos;
    });
}

// lstat makes a symbolic link count as present even when its target is gone.
bool Exists(const std::string& host) {
    struct stat status;
    return lstat(host.c_str(), &status) == 0;
}

// Appends the host's spelling of `component` to `host`, or the given one when the folder has no
// such name. The exact spelling wins, so names that differ only in case can each be reached.
bool Descend(std::string& host, std::string_view component) {
    host += '/';
    const std::string folder = host;
    if (Exists(host.append(component)))
        return true;

    // "NAME." is how OS/2 says "NAME without an extension".
    if (const size_t last = component.find_last_not_of('.'); last != component.npos)
        component = component.substr(0, last + 1);
    // A folder that cannot be listed leaves `names` empty, which reads as "not found".
    std::vector<std::string> names;
    ListHostFolder(folder, names);
    std::erase_if(names,
                  [&](const std::string& name) { return !IsSameIgnoringCase(name, component); });
    // The smallest name in byte order wins, so the choice does not hang on the order of the
    // listing: of "Readme" and "README" it is "README".
    host = folder + (names.empty() ? std::string(component) : std::ranges::min(names));
    return !names.empty();
}

// A name that the host already has is accepted even if OS/2 would not let a program create it.
APIRET HostPathOfFull(std::string_view full, std::string& host) {
    std::string_view rest = full.substr(RootLength);
    host = DriveRoot(full[0]);
    // Descend puts a slash before each component, so just the bare root needs one here.
    if (rest.empty())
        host += '/';
    while (!rest.empty()) {
        const std::string_view component = TakeComponent(rest);
        if (Descend(host, component))
            continue;
        if (!IsLegalName(component))
            return ERROR_INVALID_NAME;
        // More components follow the missing one, so a directory is lacking. If it was the last,
        // the loop ends and the path stands for a file yet to be made.
        if (!rest.empty())
            return ERROR_PATH_NOT_FOUND;
    }
    return NO_ERROR;
}

} // namespace

APIRET FullPath(std::string_view name, std::string& full) {
    if (name.empty())
        return ERROR_PATH_NOT_FOUND;
    const bool hasDrive = name.size() > 1 && name[1] == ':';
    const char drive = hasDrive ? FoldCase(name[0]) : CurrentDrive();
    if (!IsDrive(drive))
        return ERROR_INVALID_DRIVE;
    if (hasDrive)
        name.remove_prefix(2);

    // While it grows, the path of a root has no backslash.
    std::string path = {drive, ':'};
    // No leading separator means a relative name, also after a drive: "C:a.txt" starts from the
    // current directory of C:.
    if (name.find_first_of(Separators) != 0)
        path = CurrentDirectory(drive);
    if (path.ends_with('\\'))
        path.pop_back();
    // From "C:\work", the name "..\a\.\b.txt" goes through "C:", "C:\a" and "C:\a\b.txt". A ".."
    // at "C:" has nowhere to go and fails. Empty components, from doubled or trailing separators,
    // are dropped.
    while (!name.empty()) {
        const std::string_view component = TakeComponent(name);
        if (component == "..") {
            if (path.size() < RootLength)
                return ERROR_PATH_NOT_FOUND;
            path.erase(path.rfind('\\'));
        } else if (!component.empty() && component != ".") {
            path.append(1, '\\').append(component);
        }
    }
    if (path.size() < RootLength)
        path += '\\';
    // CCHMAXPATH counts the terminating zero, so a path of exactly that length is already too
    // long.
    if (path.size() >= CCHMAXPATH)
        return ERROR_FILENAME_EXCED_RANGE;
    full = std::move(path);
    return NO_ERROR;
}

APIRET ToHostPath(std::string_view name, std::string& host) {
    std::string full;
    if (const APIRET error = FullPath(name, full))
        return error;
    return HostPathOfFull(full, host);
}

std::string ToOs2Path(std::string_view host) {
    std::error_code unreachable; // as when the current directory has been removed
    const auto absolute = std::filesystem::absolute(host, unreachable).lexically_normal();
    std::string path = absolute.string();
    // The closing slash lets the prefix test below match whole folder names: a boot drive in
    // "/x/c" must not claim "/x/cd". It is taken off again unless the path is a root.
    if (!path.ends_with('/'))
        path += '/';

    const char drive = path.starts_with(DriveRoot(BootDrive) + '/') ? BootDrive : HostDrive;
    path.replace(0, DriveRoot(drive).size(), {drive, ':'});
    if (path.size() > RootLength)
        path.pop_back();
    std::ranges::replace(path, '/', '\\');
    return path;
}

APIRET ResolveArgument(PCSZ name, ResolvedPath& path) {
    std::string text;
    if (!ReadGuestString(name, text))
        return ERROR_INVALID_PARAMETER;
    return ResolveName(text, path);
}

APIRET ResolveName(const std::string& name, ResolvedPath& path) {
    if (const APIRET error = FullPath(name, path.full))
        return error;
    if (const APIRET error = HostPathOfFull(path.full, path.host))
        return error;
    // A name with "*" or "?" is accepted when the host has a file spelled that way.
    return HasWildcard(name) && !Exists(path.host) ? ERROR_INVALID_NAME : NO_ERROR;
}

APIRET ListHostFolder(const std::string& folder, std::vector<std::string>& names) {
    DIR* const directory = opendir(folder.c_str());
    if (!directory)
        return errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorFromHost();
    while (const dirent* entry = readdir(directory))
        names.emplace_back(entry->d_name);
    closedir(directory);
    return NO_ERROR;
}
