/*
 * Reads and writes OS/2 extended attributes as host attributes, whose bytes are one of flags and
 * then the value. Reading everything lists the host's names, sorts them and fetches each through
 * ReadOne; reading by name goes to ReadOne directly. Names are folded to upper case on the way in,
 * so that reads and writes meet at the same host attribute. An empty value means "absent" in
 * results and "remove" in WriteAttributes. Nothing is cached or locked, so another process may
 * change the attributes between two host calls.
 */
#include "platform/files/extended_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/files/host_errors.h"
#include "platform/files/letter_case.h"

namespace {

constexpr std::string_view UserPrefix = "user.";
constexpr size_t MaximumValueSize = 0xFFFF;
constexpr std::string_view RefusedInNames = "\"*+,/:;<=>?[\\]|";

std::string HostName(const std::string& name) {
    return std::string(UserPrefix) + name;
}

// A file system that keeps no attributes holds none, as OS/2's FAT does. Any other failure is one
// that OS/2 would report too: the file may well have attributes that could not be read.
bool MeansNone(int error) {
    return error == ENODATA || error == ENOTSUP || error == EOPNOTSUPP;
}

// `found` is false when the file has no such attribute, or one that is not OS/2's.
APIRET ReadOne(const std::string& host, const std::string& name, Attribute& attribute,
               bool& found) {
    // Set before the first return, so an attribute that is not found still comes back with its
    // name and no value, as ReadAttributes needs.
    attribute = {name, 0, {}};
    found = false;
    for (;;) {
        const ssize_t size = getxattr(host.c_str(), HostName(name).c_str(), nullptr, 0);
        if (size < 0)
            return MeansNone(errno) ? NO_ERROR : ErrorFromHost();
        // Without even a flags byte, it is not in the form that WriteAttributes stores.
        if (size == 0)
            return NO_ERROR;
        std::string bytes(size, '\0');
        const ssize_t read = getxattr(host.c_str(), HostName(name).c_str(), bytes.data(), size);
        if (read < 0 && errno == ERANGE)
            continue; // it grew meanwhile
        if (read < 0)
            return MeansNone(errno) ? NO_ERROR : ErrorFromHost();
        bytes.resize(read);
        // The limit is one above that of a value because of the flags byte: 65536 bytes hold a
        // value of 65535.
        if (bytes.empty() || bytes.size() > MaximumValueSize + 1)
            return NO_ERROR;
        attribute.flags = bytes[0];
        attribute.value = bytes.substr(1);
        found = true;
        return NO_ERROR;
    }
}

// A file that the host can tell nothing of, such as a pipe, has none.
APIRET ListNames(const std::string& host, std::vector<std::string>& names) {
    std::string list;
    for (;;) {
        const ssize_t size = listxattr(host.c_str(), nullptr, 0);
        if (size < 0)
            return MeansNone(errno) ? NO_ERROR : ErrorFromHost();
        list.resize(size);
        const ssize_t listed = listxattr(host.c_str(), list.data(), list.size());
        if (listed >= 0) {
            list.resize(listed);
            break;
        }
        if (errno != ERANGE)
            return MeansNone(errno) ? NO_ERROR : ErrorFromHost();
    }
    // The host gives the names one after another, each ended by a null. Those of other namespaces,
    // such as "security.", are dropped, and the rest lose their prefix.
    for (size_t start = 0, end; (end = list.find('\0', start)) != list.npos; start = end + 1) {
        const std::string_view name = std::string_view(list).substr(start, end - start);
        if (name.starts_with(UserPrefix) && name.size() > UserPrefix.size())
            names.emplace_back(name.substr(UserPrefix.size()));
    }
    return NO_ERROR;
}

} // namespace

std::string AttributeName(std::string_view name) {
    std::string upper(name);
    std::ranges::transform(upper, upper.begin(), FoldCase);
    return upper;
}

APIRET CheckAttributeName(std::string_view name) {
    const bool isRefused = std::ranges::any_of(name, [](char c) {
        // Where char is signed, the cast keeps characters from 0x80 up from comparing as negative
        // and being refused as control characters.
        return UCHAR(c) < ' ' || RefusedInNames.find(c) != RefusedInNames.npos;
    });
    return name.empty() || isRefused ? ERROR_INVALID_EA_NAME : NO_ERROR;
}

APIRET ReadAllAttributes(const std::string& host, Attributes& attributes) {
    std::vector<std::string> names;
    if (const APIRET error = ListNames(host, names))
        return error;
    std::ranges::sort(names);
    for (const std::string& name : names) {
        Attribute attribute;
        bool found = false;
        // Lookups fold the name, so one that a host program stored as "user.Comment" could not be
        // read back by name and is left out.
        if (name != AttributeName(name))
            continue;
        if (const APIRET error = ReadOne(host, name, attribute, found))
            return error;
        // The attribute may have been removed since it was listed.
        if (found)
            attributes.push_back(std::move(attribute));
    }
    return NO_ERROR;
}

APIRET ReadAttributes(const std::string& host, const std::vector<std::string>& names,
                      Attributes& attributes) {
    for (const std::string& name : names) {
        Attribute attribute;
        bool found = false;
        if (const APIRET error = ReadOne(host, AttributeName(name), attribute, found))
            return error;
        // Added even if not found, which keeps the results in step with `names`.
        attributes.push_back(std::move(attribute));
    }
    return NO_ERROR;
}

// Stops at the first failure, and the changes made before it stay.
APIRET WriteAttributes(const std::string& host, const Attributes& attributes) {
    for (const Attribute& attribute : attributes) {
        const std::string name = HostName(AttributeName(attribute.name));
        int result;
        if (attribute.value.empty()) {
            result = removexattr(host.c_str(), name.c_str());
            // Removing an attribute that the file lacks counts as done.
            if (result != 0 && errno == ENODATA)
                result = 0;
        } else {
            const std::string bytes = char(attribute.flags) + attribute.value;
            result = setxattr(host.c_str(), name.c_str(), bytes.data(), bytes.size(), 0);
        }
        if (result == 0)
            continue;
        if (errno == ENOTSUP || errno == EOPNOTSUPP)
            return ERROR_EAS_NOT_SUPPORTED;
        // The host holds less than OS/2's 64 KB for a file.
        if (errno == ENOSPC || errno == E2BIG)
            return ERROR_EA_LIST_TOO_LONG;
        return ErrorFromHost();
    }
    return NO_ERROR;
}

// Starts with the 4 bytes of the list's own length. One attribute with a name of 5 characters and
// a value of 10 bytes adds 4 + 5 + 1 + 10, for 24 in all.
ULONG SizeAsList16(const Attributes& attributes) {
    ULONG size = sizeof(ULONG);
    for (const Attribute& attribute : attributes)
        if (!attribute.value.empty())
            size += sizeof(FEA) + attribute.name.size() + 1 + attribute.value.size();
    return size;
}

APIRET SizeOfAttributes(const std::string& host, ULONG& size) {
    Attributes attributes;
    const APIRET error = ReadAllAttributes(host, attributes);
    // Set even after a failure, from what was read until then, so the size counts only with
    // NO_ERROR.
    size = SizeAsList16(attributes);
    return error;
}
