// The Prf entries, for the user profile.
#include "os2/profile.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "os2/files.h"
#include "os2/pm.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/files/paths.h"
#include "platform/profile/store.h"
#include "platform/system/results.h"

namespace {

// The private profiles that the process opened, by the file that holds each in the home folder.
std::map<HINI, std::string> opened;
HINI lastOpened;
std::mutex openedLock;

BOOL Fail(USHORT error) {
    LastPmError() = ULONG(SEVERITY_ERROR) << 16 | error;
    return FALSE;
}

std::optional<std::string> FileOf(HINI profile) {
    if (profile == HINI_USERPROFILE || profile == HINI_PROFILE)
        return UserProfileFile;
    const std::lock_guard guard(openedLock);
    const auto found = opened.find(profile);
    return found == opened.end() ? std::nullopt : std::optional(found->second);
}

// The names that a call passed, copied in; a null pointer is no name.
struct Names {
    std::optional<std::string> application, key;
};

bool AreValid(HINI profile, PCSZ application, PCSZ key, Names& names) {
    if (!FileOf(profile))
        return Fail(PMERR_INVALID_INI_FILE_HANDLE);
    for (auto [name, copy] : {std::pair{application, &names.application}, {key, &names.key}}) {
        if (!name)
            continue;
        if (!ReadGuestString(name, copy->emplace()) || (*copy)->empty())
            return Fail(PMERR_INVALID_PARM);
    }
    return true;
}

// Each name with its NUL, and one more NUL after the last.
template <class Map>
std::string ListOfNames(const Map& map) {
    std::string list;
    for (const auto& [name, value] : map)
        list += name + '\0';
    return list + '\0';
}

// The value or the list that a query asks for; when there is none, the last error says why.
std::optional<std::string> Look(HINI handle, const Names& names) {
    const std::optional<Profile> profile = LoadProfile(FileOf(handle).value_or(UserProfileFile));
    if (!profile) {
        Fail(PMERR_OPENING_INI_FILE);
        return std::nullopt;
    }
    if (!names.application)
        return ListOfNames(*profile);
    if (const auto keys = profile->find(*names.application); keys != profile->end()) {
        if (!names.key)
            return ListOfNames(keys->second);
        if (const auto value = keys->second.find(*names.key); value != keys->second.end())
            return value->second;
    }
    Fail(PMERR_NOT_IN_IDX);
    return std::nullopt;
}

std::optional<std::string> Query(HINI profile, PCSZ application, PCSZ key) {
    Names names;
    return AreValid(profile, application, key, names) ? Look(profile, names) : std::nullopt;
}

// A value that does not fit is not cut short, lest a part be taken for the whole.
bool Deliver(const std::string& value, PVOID buffer, ULONG size) {
    const APIRET error = StoreBytes(value, buffer, size);
    if (error != NO_ERROR)
        return Fail(error == ERROR_BUFFER_OVERFLOW ? PMERR_BUFFER_TOO_SMALL : PMERR_INVALID_PARM);
    return true;
}

} // namespace

ULONG PrfQueryProfileString(HINI profile, PCSZ application, PCSZ key, PCSZ fallback, PVOID buffer,
                            ULONG size) {
    Names names;
    if (!AreValid(profile, application, key, names))
        return 0;
    std::optional<std::string> value = Look(profile, names);
    if (std::string text; !value && fallback && ReadGuestString(fallback, text))
        value.emplace(text.c_str(), text.size() + 1);
    if (!value)
        return 0;
    return Deliver(*value, buffer, size) ? value->size() : 0;
}

LONG PrfQueryProfileInt(HINI profile, PCSZ application, PCSZ key, LONG fallback) {
    const std::optional<std::string> value = Query(profile, application, key);
    if (!value)
        return fallback;
    LONG number = 0;
    std::from_chars(value->data(), value->data() + value->size(), number);
    return number;
}

BOOL PrfQueryProfileSize(HINI profile, PCSZ application, PCSZ key, ULONG* size) {
    const std::optional<std::string> value = Query(profile, application, key);
    if (!WriteGuest(size, ULONG(value ? value->size() : 0)))
        return Fail(PMERR_INVALID_PARM);
    return value.has_value();
}

BOOL PrfQueryProfileData(HINI profile, PCSZ application, PCSZ key, PVOID buffer, ULONG* size) {
    ULONG room = 0;
    if (!ReadGuest(size, room))
        return Fail(PMERR_INVALID_PARM);
    const std::optional<std::string> value = Query(profile, application, key);
    if (!value || !Deliver(*value, buffer, room))
        return FALSE;
    return WriteGuest(size, ULONG(value->size())) ? TRUE : Fail(PMERR_INVALID_PARM);
}

BOOL PrfWriteProfileData(HINI profile, PCSZ application, PCSZ key, PCVOID data, ULONG size) {
    Names names;
    if (!AreValid(profile, application, key, names))
        return FALSE;
    std::string value;
    if (!application || (data && !ReadGuestBytes(data, size, value)))
        return Fail(PMERR_INVALID_PARM);
    const bool stored = UpdateProfile(
        [&](Profile& contents) {
            if (!names.key)
                contents.erase(*names.application);
            else if (!data)
                contents[*names.application].erase(*names.key);
            else
                contents[*names.application][*names.key] = value;
        },
        FileOf(profile).value_or(UserProfileFile));
    return stored ? TRUE : Fail(PMERR_INI_WRITE_FAIL);
}

BOOL PrfWriteProfileString(HINI profile, PCSZ application, PCSZ key, PCSZ text) {
    std::string copy;
    if (text && !ReadGuestString(text, copy))
        return Fail(PMERR_INVALID_PARM);
    // Read again there, as many bytes as the string had here.
    return PrfWriteProfileData(profile, application, key, text, text ? copy.size() + 1 : 0);
}

// A private profile is kept in the home folder under the full name of its file, which no other
// program touches: a file of that name that came with the program is left as it is.
HINI PrfOpenProfile(HAB, PCSZ name) {
    std::string given;
    if (!name || !ReadGuestString(name, given) || given.empty())
        return Fail(PMERR_INVALID_PARM);
    // The name is the layer's own copy by now, which no entry reads: a long one lies on the heap.
    std::string full, host;
    if (FullPath(given, full) != NO_ERROR || ToHostPath(full, host) == ERROR_INVALID_NAME ||
        full.size() >= CCHMAXPATH)
        return Fail(PMERR_OPENING_INI_FILE);
    std::string file = "profile-";
    for (const char character : full) {
        const unsigned char upper = std::toupper(static_cast<unsigned char>(character));
        if (std::isalnum(upper) || upper == '.' || upper == '_' || upper == '-') {
            file += char(upper);
        } else {
            char escaped[sizeof "%XX"];
            snprintf(escaped, sizeof escaped, "%%%02X", upper);
            file += escaped;
        }
    }
    if (!LoadProfile(file))
        return Fail(PMERR_OPENING_INI_FILE);
    const std::lock_guard guard(openedLock);
    opened[++lastOpened] = file;
    return lastOpened;
}

BOOL PrfCloseProfile(HINI profile) {
    const std::lock_guard guard(openedLock);
    return opened.erase(profile) ? TRUE : Fail(PMERR_INVALID_INI_FILE_HANDLE);
}
