/*
 * Translates lists of extended attributes between the guest's two layouts and names and values in
 * C++, and runs queries and changes on a host file with them. `Form` picks the 32-bit or the
 * 16-bit layout at compile time. A request goes through OperationIn, which copies the operation
 * block, then ParseNames or ParseValues, then the host file; a query's answer returns through
 * EncodeList. The parsers work on a private copy of the list and leave in `at` the offset of the
 * entry that failed, which Report passes to the guest.
 */
#include "platform/files/attribute_lists.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "os2/files.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/rounding.h"
#include "platform/system/results.h"

namespace {

using Names = std::vector<std::string>;

template <class Form>
struct Lists;

template <>
struct Lists<Form32> {
    using Operation = EAOP2;
    static GEA2LIST* NamesOf(const Operation& operation) { return operation.fpGEA2List; }
    static FEA2LIST* ValuesOf(const Operation& operation) { return operation.fpFEA2List; }
};

template <>
struct Lists<Form16> {
    using Operation = EAOP;
    static GEALIST* NamesOf(const Operation& operation) { return operation.fpGEAList.Flat(); }
    static FEALIST* ValuesOf(const Operation& operation) { return operation.fpFEAList.Flat(); }
};

// A copy of a list that the caller passed, so that its checked lengths stay true.
struct Passed {
    std::string copy;
    // Points into `copy`, so a Passed must stay where Receive filled it.
    const BYTE* bytes = nullptr;
    ULONG size = 0;

    template <class T>
    T At(ULONG offset) const {
        T value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    }
};

APIRET Receive(const void* list, Passed& passed) {
    // The first double word is the length of the whole list, itself included.
    if (!ReadGuest(static_cast<const ULONG*>(list), passed.size))
        return ERROR_INVALID_PARAMETER;
    if (passed.size < sizeof(ULONG))
        return ERROR_EA_LIST_INCONSISTENT;
    passed.copy.resize(passed.size);
    if (!ReadGuest(passed.copy.data(), list, passed.size))
        return ERROR_INVALID_PARAMETER;
    passed.bytes = reinterpret_cast<const BYTE*>(passed.copy.data());
    // Another thread may have changed the length meanwhile.
    passed.size = std::min(passed.size, passed.At<ULONG>(0));
    // A length that was 100 at first and is 60 in the copy counts as 60; one that grew to 200
    // counts as 100, all that was copied. It may also have shrunk below the length word, hence the
    // second check.
    return passed.size < sizeof(ULONG) ? ERROR_EA_LIST_INCONSISTENT : NO_ERROR;
}

// A name of `length` bytes at `offset`, followed by its zero, all within the list.
APIRET TakeName(const Passed& list, ULONG offset, ULONG length, std::string& name) {
    // The zero after the name must fit as well: in a list of 20 bytes, a name at 9 may have 10
    // bytes, with its zero at 19, but not 11.
    if (offset + length >= list.size)
        return ERROR_EA_LIST_INCONSISTENT;
    name.assign(reinterpret_cast<const char*>(list.bytes + offset), length);
    if (name.find('\0') != name.npos || list.bytes[offset + length] != '\0')
        return ERROR_EA_LIST_INCONSISTENT;
    return CheckAttributeName(name);
}

// Each step of a walk reports where its entry lies, for oError.
APIRET ParseNames(const GEA2LIST* passed, Names& names, ULONG& at) {
    Passed list;
    if (const APIRET error = Receive(passed, list))
        return error;
    constexpr ULONG Head = offsetof(GEA2, szName);
    // A list of just its length word is empty. Until here `at` keeps the caller's 0, so a list
    // that cannot be received points to no entry.
    for (at = sizeof(ULONG); list.size > sizeof(ULONG);) {
        if (at + Head > list.size)
            return ERROR_EA_LIST_INCONSISTENT;
        const auto next = list.At<ULONG>(at);
        const ULONG length = list.bytes[at + offsetof(GEA2, cbName)];
        if (const APIRET error = TakeName(list, at + Head, length, names.emplace_back()))
            return error;
        if (next == 0)
            break;
        // The link must reach past this entry, so the walk moves on and ends, and must stay in the
        // list. A name of 3 bytes needs 5 + 3 + 1, so 9 at least, or 12 when the next entry is
        // aligned.
        if (next < Head + length + 1 || next > list.size - at)
            return ERROR_EA_LIST_INCONSISTENT;
        at += next;
    }
    return NO_ERROR;
}

APIRET ParseNames(const GEALIST* passed, Names& names, ULONG& at) {
    Passed list;
    if (const APIRET error = Receive(passed, list))
        return error;
    // Entries have no links: each is a length byte, the name and its zero, so a name of 3 bytes
    // takes 5. TakeName has made sure of the zero, so `at` cannot pass the end.
    for (at = sizeof(ULONG); at < list.size;) {
        const ULONG length = list.bytes[at];
        if (const APIRET error = TakeName(list, at + sizeof(UCHAR), length, names.emplace_back()))
            return error;
        at += sizeof(UCHAR) + length + 1;
    }
    return NO_ERROR;
}

APIRET TakeValue(const Passed& list, ULONG offset, ULONG length, std::string& value) {
    if (offset > list.size || length > list.size - offset)
        return ERROR_EA_LIST_INCONSISTENT;
    value.assign(reinterpret_cast<const char*>(list.bytes + offset), length);
    return NO_ERROR;
}

APIRET ParseValues(const FEA2LIST* passed, Attributes& attributes, ULONG& at) {
    Passed list;
    if (const APIRET error = Receive(passed, list))
        return error;
    constexpr ULONG Head = offsetof(FEA2, szName);
    for (at = sizeof(ULONG); list.size > sizeof(ULONG);) {
        if (at + Head > list.size)
            return ERROR_EA_LIST_INCONSISTENT;
        const auto entry = list.At<FEA2>(at);
        Attribute& attribute = attributes.emplace_back();
        attribute.flags = entry.fEA;
        if (const APIRET error = TakeName(list, at + Head, entry.cbName, attribute.name))
            return error;
        const ULONG valueAt = at + Head + entry.cbName + 1;
        if (const APIRET error = TakeValue(list, valueAt, entry.cbValue, attribute.value))
            return error;
        if (entry.oNextEntryOffset == 0)
            break;
        // The link must cover the whole entry: 3 bytes of name and 10 of value need 8 + 3 + 1 +
        // 10, so 22, and a smaller one would overlap them.
        if (entry.oNextEntryOffset < valueAt + entry.cbValue - at ||
            entry.oNextEntryOffset > list.size - at)
            return ERROR_EA_LIST_INCONSISTENT;
        at += entry.oNextEntryOffset;
    }
    return NO_ERROR;
}

APIRET ParseValues(const FEALIST* passed, Attributes& attributes, ULONG& at) {
    Passed list;
    if (const APIRET error = Receive(passed, list))
        return error;
    for (at = sizeof(ULONG); at < list.size;) {
        if (at + sizeof(FEA) > list.size)
            return ERROR_EA_LIST_INCONSISTENT;
        const auto entry = list.At<FEA>(at);
        Attribute& attribute = attributes.emplace_back();
        attribute.flags = entry.fEA;
        if (const APIRET error = TakeName(list, at + sizeof(FEA), entry.cbName, attribute.name))
            return error;
        const ULONG valueAt = at + sizeof(FEA) + entry.cbName + 1;
        if (const APIRET error = TakeValue(list, valueAt, entry.cbValue, attribute.value))
            return error;
        at = valueAt + entry.cbValue;
    }
    return NO_ERROR;
}

// The names come out as OS/2 keeps them; one without a value has a size of 0.
std::string EncodeEntry(Form32, const Attribute& attribute) {
    // The link stays 0, which ends a list; EncodeList fills it in when another entry follows.
    const FEA2 head{
        0, attribute.flags, UCHAR(attribute.name.size()), USHORT(attribute.value.size()), {}};
    // The structure's own size counts its szName member, so only the bytes before that are taken.
    return std::string(reinterpret_cast<const char*>(&head), offsetof(FEA2, szName)) +
           attribute.name + '\0' + attribute.value;
}

std::string EncodeEntry(Form16, const Attribute& attribute) {
    const FEA head{attribute.flags, UCHAR(attribute.name.size()), USHORT(attribute.value.size())};
    return BytesOf(head) + attribute.name + '\0' + attribute.value;
}

// 32-bit entries start on double words and are linked; 16-bit ones follow each other.
template <class Form>
std::string EncodeList(const Attributes& attributes) {
    std::string list = BytesOf(ULONG(0));
    // Where the last entry starts; 0 for none yet, as the length word is there.
    size_t last = 0;
    for (const Attribute& attribute : attributes) {
        if constexpr (std::is_same_v<Form, Form32>) {
            if (last != 0) {
                // An entry of 22 bytes at 4 ends at 26, so the next starts at 28 after two zeros,
                // and the link is 24.
                const ULONG start = RoundUp(list.size(), sizeof(ULONG));
                list.resize(start);
                const ULONG link = start - last;
                list.replace(last, sizeof link, BytesOf(link));
            }
            last = list.size();
        }
        list += EncodeEntry(Form{}, attribute);
    }
    // The length word counts itself, so an empty list is 4 bytes.
    const ULONG size = list.size();
    list.replace(0, sizeof size, BytesOf(size));
    return list;
}

template <class Form>
std::optional<typename Lists<Form>::Operation> OperationIn(PCVOID buffer) {
    typename Lists<Form>::Operation operation;
    if (!ReadGuest(static_cast<const typename Lists<Form>::Operation*>(buffer), operation))
        return {};
    return operation;
}

// oError is set only where the caller can take it.
template <class Form>
APIRET Report(APIRET error, PVOID buffer, ULONG at) {
    using Operation = typename Lists<Form>::Operation;
    auto* oError = reinterpret_cast<BYTE*>(buffer) + offsetof(Operation, oError);
    // ERROR_INVALID_PARAMETER is what guest memory that could not be read gives, so nothing is
    // written there then. A write that fails here does not replace the error.
    if (error && error != ERROR_INVALID_PARAMETER)
        WriteGuest(oError, &at, sizeof at);
    return error;
}

} // namespace

template <class Form>
APIRET QueryAttributeLevel(const std::string& host, ULONG level, PVOID buffer, ULONG size) {
    const auto operation = OperationIn<Form>(buffer);
    // sizeof looks only at the type, so an empty `operation` is not read here.
    if (size < sizeof *operation)
        return ERROR_BUFFER_OVERFLOW;
    if (!operation)
        return ERROR_INVALID_PARAMETER;
    Attributes attributes;
    if (level == FIL_QUERYALLEAS) {
        if (const APIRET error = ReadAllAttributes(host, attributes))
            return error;
    } else {
        Names names;
        ULONG at = 0;
        if (const APIRET error = ParseNames(Lists<Form>::NamesOf(*operation), names, at))
            return Report<Form>(error, buffer, at);
        if (const APIRET error = ReadAttributes(host, names, attributes))
            return error;
    }
    // The list of values is both input and output: its length word says how much room there is,
    // and the answer goes to the same place.
    void* target = Lists<Form>::ValuesOf(*operation);
    ULONG capacity;
    if (!ReadGuest(static_cast<const ULONG*>(target), capacity))
        return ERROR_INVALID_PARAMETER;
    return StoreBytes(EncodeList<Form>(attributes), target, capacity);
}

template <class Form>
APIRET CheckAttributeOperation(PVOID buffer) {
    const auto operation = OperationIn<Form>(buffer);
    if (!operation)
        return ERROR_INVALID_PARAMETER;
    // Only the list is checked: the parsed values are dropped, and no file is touched.
    Attributes attributes;
    ULONG at = 0;
    return Report<Form>(ParseValues(Lists<Form>::ValuesOf(*operation), attributes, at), buffer, at);
}

template <class Form>
APIRET ApplyAttributeOperation(const std::string& host, PVOID buffer) {
    const auto operation = OperationIn<Form>(buffer);
    if (!operation)
        return ERROR_INVALID_PARAMETER;
    Attributes changes, all;
    ULONG at = 0;
    if (const APIRET error = ParseValues(Lists<Form>::ValuesOf(*operation), changes, at))
        return Report<Form>(error, buffer, at);
    if (const APIRET error = ReadAllAttributes(host, all))
        return error;
    // `all` becomes what the file would have, merely to measure it; WriteAttributes gets `changes`
    // alone. Of two changes to one name, the later counts in `all`.
    for (Attribute& change : changes) {
        change.name = AttributeName(change.name);
        const auto same = std::ranges::find(all, change.name, &Attribute::name);
        if (same != all.end())
            *same = change;
        else
            all.push_back(change);
    }
    // Measured in the 16-bit layout for both forms, and before the write, so a list that is too
    // long changes nothing.
    if (SizeAsList16(all) > MaximumAttributeListSize)
        return ERROR_EA_LIST_TOO_LONG;
    return WriteAttributes(host, changes);
}

template <class Form>
APIRET ReadNamedAttributes(PCVOID buffer, const std::string& host, std::string& list) {
    const auto operation = OperationIn<Form>(buffer);
    if (!operation)
        return ERROR_INVALID_PARAMETER;
    Names names;
    Attributes attributes;
    ULONG at = 0;
    if (const APIRET error = ParseNames(Lists<Form>::NamesOf(*operation), names, at))
        return error;
    if (const APIRET error = ReadAttributes(host, names, attributes))
        return error;
    list = EncodeList<Form>(attributes);
    return NO_ERROR;
}

// The templates are defined only here, so other files can link to just these forms.
template APIRET QueryAttributeLevel<Form32>(const std::string&, ULONG, PVOID, ULONG);
template APIRET QueryAttributeLevel<Form16>(const std::string&, ULONG, PVOID, ULONG);
template APIRET ApplyAttributeOperation<Form32>(const std::string&, PVOID);
template APIRET ApplyAttributeOperation<Form16>(const std::string&, PVOID);
template APIRET CheckAttributeOperation<Form32>(PVOID);
template APIRET CheckAttributeOperation<Form16>(PVOID);
template APIRET ReadNamedAttributes<Form32>(PCVOID, const std::string&, std::string&);
template APIRET ReadNamedAttributes<Form16>(PCVOID, const std::string&, std::string&);
