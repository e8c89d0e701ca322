#include "runtime/formatters/file_info.h"

#include "os2/extended_attributes.h"
#include "os2/files.h"
#include "runtime/fields.h"

namespace {

// Lists of entries that differ in size

// How far a walk may go: a number of entries, or of bytes in which an entry may start.
struct Reach {
    ULONG entries = ImpossibleSize;
    ULONG bytes = ImpossibleSize;
};

// Prints an entry and returns the distance to the next one, or 0 if it is the last.
template <class T>
using EntryPrinter = ULONG (*)(View<T>);

// Each entry is probed by `read` and headed "name[ 3 ] = address". Every step goes forward, so even
// a list that is all noise ends where readable memory does.
template <class T>
void PrintEntries(PCSZ name, Address next, Reach reach, View<T> (*read)(Address),
                  EntryPrinter<T> print) {
    for (ULONG index = 0; index < reach.entries && reach.bytes != 0; ++index) {
        const View<T> entry = read(next);
        if (!entry)
            return;
        PrintDetailPrefix("%s[ %ld ] = ", name, index);
        FormatAddress(entry.address);
        const Indent deeper;
        const ULONG distance = print(entry);
        if (distance == 0)
            return;
        next = entry.address + distance;
        reach.bytes -= std::min(reach.bytes, distance);
    }
}

// Extended attributes

template <class Entry>
constexpr ULONG NameOffset = offsetof(Entry, szName);
template <>
constexpr ULONG NameOffset<FEA> = sizeof(FEA);

// An entry up to the end of its name. The zero need not be there.
template <class Entry>
View<Entry> ReadAttribute(Address entry) {
    return ReadWithTail<Entry>(entry, NameOffset<Entry>,
                               [](View<Entry> head) { return GET(head, cbName); });
}

// Where a value lies in an entry, or else the next packed entry: behind the zero of the name.
template <class Entry>
ULONG PastName(View<Entry> entry) {
    return entry.size + 1;
}

template <class Entry>
void PrintName(PCSZ label, View<Entry> entry) {
    PrintTextField(label, entry.address + NameOffset<Entry>, GET(entry, cbName));
}

template <class Entry>
void PrintValue(View<Entry> entry) {
    if (const ULONG size = GET(entry, cbValue)) {
        PrintDetailPrefix("EA Value:\n");
        FormatHexDump(entry.address + PastName(entry), size);
    }
}

ULONG PrintGEA2(View<GEA2> entry) {
    FIELD(entry, oNextEntryOffset);
    FIELD(entry, cbName);
    PrintName("szName", entry);
    return GET(entry, oNextEntryOffset);
}

ULONG PrintGEA(View<GEA> entry) {
    FIELD(entry, cbName);
    PrintName("szName", entry);
    return PastName(entry);
}

ULONG PrintFEA2(View<FEA2> entry) {
    FIELD(entry, oNextEntryOffset);
    FIELD(entry, fEA);
    FIELD(entry, cbName);
    FIELD(entry, cbValue);
    PrintName("szName", entry);
    return GET(entry, oNextEntryOffset);
}

ULONG PrintFEA2WithValue(View<FEA2> entry) {
    const ULONG distance = PrintFEA2(entry);
    PrintValue(entry);
    return distance;
}

ULONG PrintFEA(View<FEA> entry) {
    FIELD(entry, fEA);
    FIELD(entry, cbName);
    FIELD(entry, cbValue);
    if (GET(entry, cbName) != 0)
        PrintName("EA Name", entry);
    PrintValue(entry);
    return PastName(entry) + GET(entry, cbValue);
}

ULONG PrintDENA1(View<DENA1> entry) {
    FIELD(entry, reserved);
    FIELD(entry, cbName);
    FIELD(entry, cbValue);
    PrintName("szName", entry);
    return PastName(entry);
}

// A 32-bit list ends with its last link, a 16-bit one at its length.
template <class Entry>
void PrintAttributes(PCSZ name, Address address, EntryPrinter<Entry> print) {
    const auto list = Read<AttributeList<Entry>>(address);
    const ULONG size = GET(list, cbList);
    if (!FIELD(list, cbList) || size == 0)
        return;
    Reach reach;
    if (address.Is16())
        reach.bytes = size - std::min<ULONG>(size, MEMBER_OFFSET(list, list));
    PrintEntries(name, PART(list, list).address, reach, ReadAttribute<Entry>, print);
}

ULONG SizeOfList(Address list) {
    return Read<ULONG>(list).Value();
}

template <class Entry>
void PrintAttributesBelow(PCSZ name, Address list, EntryPrinter<Entry> print) {
    const Indent deeper;
    if (SizeOfList(list) != 0)
        PrintAttributes(name, list, print);
}

void PrintEAOP2(View<EAOP2> operation) {
    FIELD_BY(operation, fpGEA2List, FormatAddress);
    PrintAttributesBelow("pGEA2", GET(operation, fpGEA2List), PrintGEA2);
    FIELD_BY(operation, fpFEA2List, FormatAddress);
    PrintAttributesBelow("pFEA2", GET(operation, fpFEA2List), PrintFEA2WithValue);
    FIELD(operation, oError);
}

void PrintEAOP(View<EAOP> operation) {
    FIELD_BY(operation, fpGEAList, FormatAddress);
    PrintAttributesBelow("pGEA", GET(operation, fpGEAList), PrintGEA);
    FIELD_BY(operation, fpFEAList, FormatAddress);
    PrintAttributesBelow("pFEA", GET(operation, fpFEAList), PrintFEA);
    FIELD(operation, oError);
}

void FormatOperation(Address operation) {
    if (operation.Is16())
        FormatContents(operation, PrintEAOP);
    else
        FormatContents(operation, PrintEAOP2);
}

template <class Entry>
void FormatAttributeArray(PCSZ name, Address array, ULONG count, EntryPrinter<Entry> print) {
    const Indent deeper;
    if (ShowsContents() && IsReadable(array, SizeOfArray(count, sizeof(Entry))))
        PrintEntries(name, array, {.entries = count}, ReadAttribute<Entry>, print);
}

// File information

void FormatDate(FDATE date) {
    PrintPlain("%02d/%02d/%04d\n", date.month, date.day, FileDateEpoch + date.year);
}

void FormatTime(FTIME time) {
    PrintPlain("%02d:%02d:%02d\n", time.hours, time.minutes, 2 * time.twosecs);
}

template <class Status>
void PrintStatus(View<Status> status) {
    FIELD_BY(status, fdateCreation, FormatDate);
    FIELD_BY(status, ftimeCreation, FormatTime);
    FIELD_BY(status, fdateLastAccess, FormatDate);
    FIELD_BY(status, ftimeLastAccess, FormatTime);
    FIELD_BY(status, fdateLastWrite, FormatDate);
    FIELD_BY(status, ftimeLastWrite, FormatTime);
    FIELD(status, cbFile);
    FIELD(status, cbFileAlloc);
    FIELD(status, attrFile);
    if constexpr (requires { &Status::cbList; })
        FIELD(status, cbList);
}

template <class Form>
void FormatFileInfo(Address buffer, ULONG level) {
    if (level == FIL_STANDARD)
        FormatContents(buffer, PrintStatus<FileStatus<Form>>);
    else if (level == FIL_QUERYEASIZE)
        FormatContents(buffer, PrintStatus<FileStatusWithEaSize<Form>>);
    else if (level == FIL_QUERYEASFROMLIST)
        FormatOperation(buffer);
}

void PrintFullName(View<char> name) {
    Write(DetailStart{});
    FormatText(name.address);
}

template <class Form>
void FormatPathInfo(Address buffer, ULONG level) {
    constexpr ULONG SmallestBuffer = sizeof(EAOP);
    if (level == FIL_QUERYFULLNAME)
        FormatContents(buffer, PrintFullName, SmallestBuffer);
    else
        FormatFileInfo<Form>(buffer, level);
}

// Here the level that otherwise asks for the size of the attributes sets them.
template <class Form>
void FormatSetFileInfo(Address buffer, ULONG level) {
    if (level == FIL_STANDARD)
        FormatFileInfo<Form>(buffer, level);
    else if (level == FIL_QUERYEASIZE)
        FormatOperation(buffer);
}

// Find buffers

template <class Entry>
View<Entry> ReadFound(Address entry) {
    return ReadWithTail<Entry>(entry, offsetof(Entry, achName),
                               [](View<Entry> head) { return GET(head, cchName); });
}

template <class Entry>
void PrintFoundName(View<Entry> entry) {
    FIELD(entry, cchName);
    PrintTextField("achName", PART(entry, achName).address, GET(entry, cchName));
}

template <class Entry>
ULONG PrintFound32(View<Entry> entry) {
    FIELD(entry, oNextEntryOffset);
    PrintStatus(entry);
    FIELD(entry, cchName);
    const int width = GET(entry, cchName);
    const std::string_view name = TextAt(PART(entry, achName).address, width);
    PrintDetailPrefix("achName = \"%*.*s\"\n", width, int(name.size()), name.data());
    return GET(entry, oNextEntryOffset);
}

template <class Entry>
ULONG PrintFound16(View<Entry> entry) {
    PrintStatus(entry);
    PrintFoundName(entry);
    return PastName(entry);
}

// At the level that returns attributes, their list lies between the status and the name.
// Returns the distance from the list to the byte behind the name's zero, or 0 if it is unreadable.
template <class Entry>
ULONG PrintListAndName(PCSZ entryName, Address list, EntryPrinter<Entry> print) {
    PrintAttributes(entryName, list, print);
    const View<ULONG> size = Read<ULONG>(list);
    const View<FindName> name = size ? ReadFound<FindName>(list + size.Value()) : View<FindName>{};
    if (!name)
        return 0;
    PrintFoundName(name);
    return size.Value() + PastName(name);
}

View<FILEFINDBUF3> ReadAlignedHead32(Address entry) {
    return Read<FILEFINDBUF3>(entry + -entry.Linear() % sizeof(ULONG),
                              offsetof(FILEFINDBUF3, cchName));
}

View<FILESTATUS> ReadHead16(Address entry) {
    return Read<FILESTATUS>(entry);
}

ULONG PrintFoundWithAttributes32(View<FILEFINDBUF3> head) {
    FIELD(head, oNextEntryOffset);
    PrintStatus(head);
    const bool isWhole =
        PrintListAndName("pFEA2", head.address + head.size, PrintFEA2WithValue) != 0;
    return isWhole ? GET(head, oNextEntryOffset) : 0;
}

ULONG PrintFoundWithAttributes16(View<FILESTATUS> head) {
    PrintStatus(head);
    const ULONG rest = PrintListAndName("pFEA", head.address + head.size, PrintFEA);
    return rest != 0 ? head.size + rest : 0;
}

template <class Entry>
void FormatFound(PCSZ name, Address first, ULONG count, View<Entry> (*read)(Address),
                 EntryPrinter<Entry> print) {
    const Indent deeper;
    if (ShowsContents())
        PrintEntries(name, first, {.entries = count}, read, print);
}

} // namespace

// clang-format off
void FormatEAOP2_32(PCVOID operation)                  { FormatOperation(operation); }
void FormatEAOP16(Pointer16 operation)                 { FormatOperation(operation); }
void FormatFileInfo32(PCVOID info, ULONG level)        { FormatFileInfo<Form32>(info, level); }
void FormatFileInfo16(Pointer16 info, USHORT level)    { FormatFileInfo<Form16>(info, level); }
void FormatPathInfo32(PCVOID info, ULONG level)        { FormatPathInfo<Form32>(info, level); }
void FormatPathInfo16(Pointer16 info, USHORT level)    { FormatPathInfo<Form16>(info, level); }
void FormatSetFileInfo32(PCVOID info, ULONG level)     { FormatSetFileInfo<Form32>(info, level); }
void FormatSetFileInfo16(Pointer16 info, USHORT level) { FormatSetFileInfo<Form16>(info, level); }
// clang-format on

void FormatFEA2Array32(PCVOID array, ULONG count) {
    FormatAttributeArray("pFEA2", array, count, PrintFEA2);
}

void FormatDENA1Array16(Pointer16 array, ULONG count) {
    FormatAttributeArray("pDENA1", array, count, PrintDENA1);
}

void FormatFILEFINDBUFArray32(PCVOID buffer, ULONG count, ULONG level) {
    if (level == FIL_STANDARD) {
        FormatFound("pFILEFINDBUF3", buffer, count, ReadFound<FILEFINDBUF3>,
                    PrintFound32<FILEFINDBUF3>);
    } else if (level == FIL_QUERYEASIZE) {
        FormatFound("pFILEFINDBUF4", buffer, count, ReadFound<FILEFINDBUF4>,
                    PrintFound32<FILEFINDBUF4>);
    } else if (level == FIL_QUERYEASFROMLIST && IsReadable(buffer, sizeof(EAOP2))) {
        FormatOperation(buffer);
        FormatFound("pFILEFINDBUF3", Address(buffer) + sizeof(EAOP2), count, ReadAlignedHead32,
                    PrintFoundWithAttributes32);
    }
}

void FormatFILEFINDBUFArray16(Pointer16 buffer, USHORT count, USHORT level) {
    if (level == FIL_STANDARD) {
        FormatFound("pFILEFINDBUF", buffer, count, ReadFound<FILEFINDBUF>,
                    PrintFound16<FILEFINDBUF>);
    } else if (level == FIL_QUERYEASIZE) {
        FormatFound("pFILEFINDBUF2", buffer, count, ReadFound<FILEFINDBUF2>,
                    PrintFound16<FILEFINDBUF2>);
    } else if (level == FIL_QUERYEASFROMLIST && IsReadable(buffer, sizeof(EAOP))) {
        FormatOperation(buffer);
        FormatFound("pFILEFINDBUF", Address(buffer) + sizeof(EAOP), count, ReadHead16,
                    PrintFoundWithAttributes16);
    }
}
