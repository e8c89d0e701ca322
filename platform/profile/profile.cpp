// The Prf entries, for the user profile.
#include "os2/profile.h"

#include <charconv>
#include <cstring>

#include "os2/pm.h"
#include "platform/core/threads.h"
#include "platform/profile/store.h"
#include "platform/system/results.h"

namespace {

BOOL Fail(USHORT error) {
    LastPmError() = ULONG(SEVERITY_ERROR) << 16 | error;
    return FALSE;
}

bool AreValid(HINI profile, PCSZ application, PCSZ key) {
    if (profile != HINI_USERPROFILE && profile != HINI_PROFILE)
        return Fail(PMERR_INVALID_INI_FILE_HANDLE);
    for (const PCSZ name : {application, key})
        if (name && (!IsReadableString(name) || !*name))
            return Fail(PMERR_INVALID_PARM);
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
std::optional<std::string> Look(PCSZ application, PCSZ key) {
    const std::optional<Profile> profile = LoadProfile();
    if (!profile) {
        Fail(PMERR_OPENING_INI_FILE);
        return std::nullopt;
    }
    if (!application)
        return ListOfNames(*profile);
    if (const auto keys = profile->find(application); keys != profile->end()) {
        if (!key)
            return ListOfNames(keys->second);
        if (const auto value = keys->second.find(key); value != keys->second.end())
            return value->second;
    }
    Fail(PMERR_NOT_IN_IDX);
    return std::nullopt;
}

std::optional<std::string> Query(HINI profile, PCSZ application, PCSZ key) {
    return AreValid(profile, application, key) ? Look(application, key) : std::nullopt;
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
    if (!AreValid(profile, application, key))
        return 0;
    std::optional<std::string> value = Look(application, key);
    if (!value && fallback && IsReadableString(fallback))
        value.emplace(fallback, strlen(fallback) + 1);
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
    if (!IsWritable(size))
        return Fail(PMERR_INVALID_PARM);
    const std::optional<std::string> value = Query(profile, application, key);
    *size = value ? value->size() : 0;
    return value.has_value();
}

BOOL PrfQueryProfileData(HINI profile, PCSZ application, PCSZ key, PVOID buffer, ULONG* size) {
    if (!IsWritable(size))
        return Fail(PMERR_INVALID_PARM);
    const std::optional<std::string> value = Query(profile, application, key);
    if (!value || !Deliver(*value, buffer, *size))
        return FALSE;
    *size = value->size();
    return TRUE;
}

BOOL PrfWriteProfileData(HINI profile, PCSZ application, PCSZ key, PCVOID data, ULONG size) {
    if (!AreValid(profile, application, key))
        return FALSE;
    if (!application || (data && !IsReadable(data, size)))
        return Fail(PMERR_INVALID_PARM);
    const bool stored = UpdateProfile([&](Profile& contents) {
        if (!key)
            contents.erase(application);
        else if (!data)
            contents[application].erase(key);
        else
            contents[application][key].assign(static_cast<const char*>(data), size);
    });
    return stored ? TRUE : Fail(PMERR_INI_WRITE_FAIL);
}

BOOL PrfWriteProfileString(HINI profile, PCSZ application, PCSZ key, PCSZ text) {
    if (text && !IsReadableString(text))
        return Fail(PMERR_INVALID_PARM);
    return PrfWriteProfileData(profile, application, key, text, text ? strlen(text) + 1 : 0);
}
