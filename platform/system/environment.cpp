// The environment of the process, and the search for a file along a path.
#include "platform/system/environment.h"

#include <cstring>
#include <vector>

#include "os2/files16.h"
#include "os2/system.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/files/paths.h"
#include "platform/system/results.h"

namespace {

// A name with wildcards is handed back as it came.
bool FindIn(std::string directory, PCSZ name, std::string& full) {
    if (!directory.ends_with(':'))
        directory += '\\';
    if (FullPath(directory + name, full) != NO_ERROR)
        return false;

    char pattern[CCHMAXPATH] = {}; // an entry accepts our stack, but not our heap
    full.copy(pattern, full.size());
    HDIR search = HDIR_CREATE;
    FILEFINDBUF3 entry;
    ULONG count = 1;
    if (DosFindFirst(pattern, &search, FILE_DIRECTORY, &entry, sizeof entry, &count, FIL_STANDARD))
        return false;
    DosFindClose(search);
    return true;
}

// The parts of a list of host paths; none if anything else is in it. The OS/2 form of a list, or a
// value that already has one in it, has ';'.
std::vector<std::string_view> HostPaths(std::string_view value) {
    std::vector<std::string_view> paths;
    if (value.find(';') != value.npos)
        return {};
    for (size_t start = 0; start <= value.size();) {
        const size_t end = std::min(value.find(':', start), value.size());
        const std::string_view part = value.substr(start, end - start);
        if (!part.empty() && !part.starts_with('/'))
            return {};
        if (!part.empty()) // as the shell has it, an empty part is the current directory
            paths.push_back(part);
        start = end + 1;
    }
    return paths;
}

} // namespace

std::string InOs2Form(std::string_view variable) {
    const size_t equals = variable.find('=');
    if (equals == variable.npos)
        return std::string(variable);
    const std::vector<std::string_view> paths = HostPaths(variable.substr(equals + 1));
    if (paths.empty())
        return std::string(variable);
    std::string converted(variable.substr(0, equals + 1));
    for (const std::string_view path : paths)
        converted += ToOs2Path(path) + ';';
    converted.pop_back();
    return converted;
}

APIRET DosScanEnv(PCSZ name, PCSZ* value) {
    std::string prefix;
    if (!ReadGuestString(name, prefix))
        return ERROR_INVALID_PARAMETER;
    prefix += '=';
    // The environment lies in the program's memory, which the program may have changed.
    std::string entry;
    for (PCSZ at = ProcessInfoBlock().pib_pchenv; ReadGuestString(at, entry) && !entry.empty();
         at += entry.size() + 1)
        if (entry.starts_with(prefix))
            return StoreValue(at + prefix.size(), value);
    return ERROR_ENVVAR_NOT_FOUND;
}

APIRET DosSearchPath(ULONG flags, PCSZ guestPath, PCSZ guestName, PSZ found, ULONG size) {
    std::string path, name;
    if (!ReadGuestString(guestPath, path) || !ReadGuestString(guestName, name))
        return ERROR_INVALID_PARAMETER;
    if (flags & SEARCH_ENVIRONMENT) {
        PCSZ value = nullptr;
        if (const APIRET error = DosScanEnv(guestPath, &value))
            return error;
        if (!ReadGuestString(value, path))
            return ERROR_INVALID_PARAMETER;
    }

    const std::string directories = (flags & SEARCH_CUR_DIRECTORY ? ".;" : "") + path + ';';
    std::string full;
    for (size_t start = 0, end; (end = directories.find(';', start)) != directories.npos;
         start = end + 1)
        if (end > start && FindIn(directories.substr(start, end - start), name.c_str(), full))
            return StoreString(full, found, size);
    return ERROR_FILE_NOT_FOUND;
}

APIRET16 Dos16GetEnv(Far16<SEL> environment, Far16<USHORT> commandOffset) {
    const PIB& process = ProcessInfoBlock();
    if (const APIRET error =
            StoreValue(SEL(ToFar16(process.pib_pchenv).selector), environment.Flat()))
        return error;
    return StoreValue(USHORT(process.pib_pchcmd - process.pib_pchenv), commandOffset.Flat());
}

APIRET16 Dos16ScanEnv(Far16<const char> name, Far16<Far16<const char>> value) {
    PCSZ flat;
    if (const APIRET error = DosScanEnv(name.Flat(), &flat))
        return error;
    return StoreValue(ToFar16(flat), value.Flat());
}

APIRET16 Dos16SearchPath(USHORT flags, Far16<const char> path, Far16<const char> name,
                         Far16<char> found, USHORT size) {
    return DosSearchPath(flags, path.Flat(), name.Flat(), found.Flat(), size);
}
