// DosEnumAttribute: the names and sizes of a file's extended attributes, without their values.
#include <sys/stat.h>

#include "os2/files16.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/rounding.h"
#include "platform/files/extended_attributes.h"
#include "platform/files/handles.h"
#include "platform/files/host_errors.h"
#include "platform/files/paths.h"
#include "platform/system/results.h"

namespace {

// As the count passed in, asks for as many entries as the buffer takes.
constexpr ULONG AllThatFit = 0xFFFFFFFF;

template <class Form>
APIRET FindSubject(ULONG type, PCVOID file, std::string& host) {
    if (type == ENUMEA_REFTYPE_FHANDLE) {
        typename Form::UInt handle;
        if (!ReadGuest(static_cast<const typename Form::UInt*>(file), handle))
            return ERROR_INVALID_PARAMETER;
        const FileReference opened = FindFile(handle);
        if (!opened)
            return ERROR_INVALID_HANDLE;
        // This link leads to the open file itself, so attribute calls that take a path reach it
        // even after a rename or deletion.
        host = "/proc/self/fd/" + std::to_string(opened->descriptor);
        return NO_ERROR;
    }
    if (type != ENUMEA_REFTYPE_PATH)
        return ERROR_INVALID_PARAMETER;
    ResolvedPath path;
    if (const APIRET error = ResolveArgument(static_cast<PCSZ>(file), path))
        return error;
    host = path.host;
    struct stat status;
    return HostOutcome(stat(host.c_str(), &status));
}

std::string EncodeEntry(Form32, const Attribute& attribute) {
    // The link stays 0, which marks the last entry, until Add fills it in because another follows.
    // The value's size fits its field, as ReadOne passes over values of more than 0xFFFF bytes.
    const DENA2 head{
        0, attribute.flags, UCHAR(attribute.name.size()), USHORT(attribute.value.size()), {}};
    // Cut at szName because sizeof would also count the placeholder for the name and any padding.
    return std::string(reinterpret_cast<const char*>(&head), offsetof(DENA2, szName)) +
           attribute.name + '\0';
}

// This form has no link and does not carry the attribute's flags.
std::string EncodeEntry(Form16, const Attribute& attribute) {
    const DENA1 head{0, UCHAR(attribute.name.size()), USHORT(attribute.value.size()), {}};
    return std::string(reinterpret_cast<const char*>(&head), offsetof(DENA1, szName)) +
           attribute.name + '\0';
}

// 32-bit entries start on double words and are linked; 16-bit ones follow each other.
template <class Form>
bool Add(std::string& bytes, size_t& last, const Attribute& attribute, ULONG capacity) {
    constexpr bool isLinked = std::is_same_v<Form, Form32>;
    const size_t start = isLinked && !bytes.empty() ? RoundUp(bytes.size(), sizeof(ULONG)) : 0;
    const std::string entry = EncodeEntry(Form{}, attribute);
    // Checked with the padding and before anything changes, so a refused entry leaves the list
    // whole.
    if ((isLinked ? start : bytes.size()) + entry.size() > capacity)
        return false;
    if (isLinked) {
        if (!bytes.empty()) {
            bytes.resize(start);
            // Links the previous entry to this one by the distance between their starts. After an
            // entry of 11 bytes at 0, the next starts at 12 and the link becomes 12.
            bytes.replace(last, sizeof(ULONG), BytesOf(ULONG(start - last)));
        }
        last = start;
    }
    bytes += entry;
    return true;
}

// `count` brings in the number wanted and takes out the number stored. As the names are sorted, a
// caller can go on from `first` plus that number while the attributes stay the same.
template <class Form>
APIRET Enumerate(ULONG type, PCVOID file, ULONG first, PVOID buffer, ULONG size, ULONG* count,
                 ULONG level) {
    if (level != ENUMEA_LEVEL_NO_VALUE)
        return ERROR_INVALID_LEVEL;
    ULONG wanted;
    if (!ReadGuest(count, wanted) || first == 0)
        return ERROR_INVALID_PARAMETER;
    std::string host;
    if (const APIRET error = FindSubject<Form>(type, file, host))
        return error;
    Attributes attributes;
    if (const APIRET error = ReadAllAttributes(host, attributes))
        return error;

    std::string bytes;
    size_t last = 0;
    ULONG added = 0;
    // A break skips the increments, so `added` counts just the entries stored.
    for (size_t n = first - 1; n < attributes.size() && (wanted == AllThatFit || added < wanted);
         ++n, ++added)
        if (!Add<Form>(bytes, last, attributes[n], size))
            break;
    // A small buffer is an error only if not even one entry fits. With 3 attributes and `first` at
    // 4 nothing is left, and the call succeeds with a count of 0.
    if (added == 0 && first - 1 < attributes.size() && wanted != 0)
        return WriteGuest(count, 0ul) ? ERROR_BUFFER_OVERFLOW : ERROR_INVALID_PARAMETER;
    if (const APIRET error = StoreBytes(bytes, buffer, size))
        return error;
    return WriteGuest(count, added) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

} // namespace

APIRET DosEnumAttribute(ULONG referenceType, PCVOID file, ULONG first, PVOID buffer, ULONG size,
                        ULONG* count, ULONG level) {
    return Enumerate<Form32>(referenceType, file, first, buffer, size, count, level);
}

APIRET16 Dos16EnumAttribute(USHORT referenceType, Far16<const void> file, ULONG first,
                            Far16<void> buffer, ULONG size, Far16<ULONG> count, ULONG level,
                            ULONG) {
    return Enumerate<Form16>(referenceType, file.Flat(), first, buffer.Flat(), size, count.Flat(),
                             level);
}
