// Gives files extended attributes and reads them back, in both forms. "write" makes EAS.DAT with
// attributes; "read" shows what a file has; "errors" makes each call fail in its own way.
#include <string>
#include <string_view>
#include <vector>

#include "os2/extended_attributes.h"
#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"

namespace {

struct Value {
    UCHAR flags;
    std::string name;
    std::string value;
};

// A FEA2LIST or GEA2LIST in a buffer of its own, its entries on double words.
struct List {
    // The first four bytes are the length of the whole list, which the entries follow. Nothing
    // here checks the room, so what is added must fit in 512 bytes.
    alignas(4) BYTE bytes[512] = {};
    // Only Add stores the length in the bytes, so a list without entries says 0 there.
    ULONG size = sizeof(ULONG);
    // The offset of the newest entry. 0 means that there is none yet, as the length takes up that
    // place.
    ULONG last = 0;

    // Appends an entry and links the one before it to it. The head comes with a next offset of 0,
    // so the newest entry always ends the chain. GOOD with the value 1 takes 8 + 5 + 1 bytes from
    // 4 to 18; the next entry starts at 20, and GOOD then gets the offset 16.
    void Add(const void* head, ULONG headSize, const std::string& tail) {
        size = (size + 3) & ~3UL;
        if (last)
            *reinterpret_cast<ULONG*>(bytes + last) = size - last;
        last = size;
        __builtin_memcpy(bytes + size, head, headSize);
        __builtin_memcpy(bytes + size + headSize, tail.data(), tail.size());
        size += headSize + tail.size();
        *reinterpret_cast<ULONG*>(bytes) = size;
    }
    void* Data() { return bytes; }
};

// The head is copied only up to szName, since the size of the struct also counts the first
// character of the name and padding. cbName leaves out the zero after the name, and the value has
// none at its end.
List Values(const std::vector<Value>& values) {
    List list;
    for (const Value& v : values) {
        const FEA2 head{0, v.flags, UCHAR(v.name.size()), USHORT(v.value.size()), {}};
        list.Add(&head, offsetof(FEA2, szName), v.name + '\0' + v.value);
    }
    return list;
}

List Names(const std::vector<std::string>& names) {
    List list;
    for (const std::string& name : names) {
        const GEA2 head{0, UCHAR(name.size()), {}};
        list.Add(&head, offsetof(GEA2, szName), name + '\0');
    }
    return list;
}

// An empty list has a length of 4 and no entry to look at, so the loop must not start for it.
// Otherwise the chain is followed until an entry has no next offset.
void ShowFea2(const BYTE* list) {
    const ULONG size = *reinterpret_cast<const ULONG*>(list);
    Print(" list %lu:", size);
    for (ULONG at = sizeof(ULONG); size > sizeof(ULONG);) {
        const auto* entry = reinterpret_cast<const FEA2*>(list + at);
        // The value is not ended by a zero, so it is printed by its length.
        Print(" %s=%02X:%.*s", entry->szName, entry->fEA, entry->cbValue,
              entry->szName + entry->cbName + 1);
        if (!entry->oNextEntryOffset)
            break;
        at += entry->oNextEntryOffset;
    }
    Print("\n");
}

// Shared by the queries and enumerations, each of which overwrites what the last one left.
BYTE output[512];

// On the way in, the first four bytes of the buffer tell the call how much room there is; on
// success they hold the length of the list that came back. The list is shown only then, because
// after an error they need not describe one. With no names, the level has to be the one that
// returns all attributes.
void Query(PCSZ file, ULONG level, const std::vector<std::string>& names, ULONG room = 400) {
    List wanted = Names(names);
    *reinterpret_cast<ULONG*>(output) = room;
    EAOP2 operation{static_cast<GEA2LIST*>(wanted.Data()), reinterpret_cast<FEA2LIST*>(output), 0};
    const APIRET result = DosQueryPathInfo(file, level, &operation, sizeof operation);
    Print("query %lu: %lu oError %lu", level, result, operation.oError);
    if (result == NO_ERROR)
        ShowFea2(output);
    else
        Print("\n");
}

// Goes by path, so the file needs no open handle. An empty value deletes the attribute. The call
// stores oError in the operation, from where it is copied for a caller who wants it.
APIRET Set(PCSZ file, const std::vector<Value>& values, ULONG* oError = nullptr) {
    List list = Values(values);
    EAOP2 operation{nullptr, static_cast<FEA2LIST*>(list.Data()), 0};
    const APIRET result = DosSetPathInfo(file, FIL_QUERYEASIZE, &operation, sizeof operation, 0);
    if (oError)
        *oError = operation.oError;
    return result;
}

// The count goes both ways: it asks for so many entries, 0xFFFFFFFF for as many as there are, and
// comes back as the number returned. After an error it is printed as the call left it, but no
// entry is read. A size below that of the buffer makes the call run out of room.
void Enumerate(PCSZ file, ULONG first, ULONG count, ULONG size = sizeof output) {
    const APIRET result = DosEnumAttribute(ENUMEA_REFTYPE_PATH, file, first, output, size, &count,
                                           ENUMEA_LEVEL_NO_VALUE);
    Print("enumerate from %lu: %lu count %lu:", first, result, count);
    for (ULONG n = 0, at = 0; result == NO_ERROR && n < count; ++n) {
        const auto* entry = reinterpret_cast<const DENA2*>(output + at);
        Print(" %s %02X %u", entry->szName, entry->fEA, entry->cbValue);
        at += entry->oNextEntryOffset;
    }
    Print("\n");
}

// The buffer serves both ways too: the names wanted go in through an EAOP2 at its start, and the
// entries found come after that struct. The size passed is part of the test and may be less than
// the buffer has.
void Find(PCSZ pattern, const std::vector<std::string>& names, ULONG size) {
    List wanted = Names(names);
    alignas(4) BYTE found[512] = {};
    auto* operation = reinterpret_cast<EAOP2*>(found);
    operation->fpGEA2List = static_cast<GEA2LIST*>(wanted.Data());
    HDIR search = HDIR_CREATE;
    ULONG count = 2;
    const APIRET result =
        DosFindFirst(pattern, &search, 0, found, size, &count, FIL_QUERYEASFROMLIST);
    Print("find in %lu: %lu count %lu", size, result, count);
    if (result == NO_ERROR) {
        const BYTE* entry = found + sizeof(EAOP2);
        for (ULONG n = 0; n < count; ++n) {
            // An entry is a link, the file's status, its attributes and its name. The name can be
            // reached only through the length of the list before it, and starts with a byte for
            // its own length, which the printing skips.
            const BYTE* list = entry + sizeof(FindLink) + sizeof(FILESTATUS3);
            const BYTE* name = list + *reinterpret_cast<const ULONG*>(list);
            Print("\n  %s size %lu", name + 1,
                  reinterpret_cast<const FILEFINDBUF3*>(entry)->cbFile);
            ShowFea2(list);
            entry += *reinterpret_cast<const ULONG*>(entry);
        }
    } else if (result == ERROR_EAS_DIDNT_FIT) {
        // When the attributes do not fit, the entry is at the very start of the buffer, not after
        // an EAOP2, and has the size of the attributes in place of the list.
        const auto* entry = reinterpret_cast<const FILEFINDBUF4*>(found);
        Print(": %s needs %lu", entry->achName, entry->cbList);
        count = 1;
        // The search has moved past the file that did not fit, so even with the whole buffer the
        // next call finds no more files.
        Print(", then %lu\n", DosFindNext(search, found, sizeof found, &count));
    } else {
        Print("\n");
    }
    DosFindClose(search);
}

void Read16(PCSZ file) {
    // A GEALIST of one name, and room for the FEALIST that comes back.
    BYTE names[] = {11, 0, 0, 0, 5, 'E', 'X', 'T', 'R', 'A', 0};
    // The first byte sets the length field to 100, the room there is, as the lowest byte comes
    // first and the others are zero.
    BYTE values[100] = {sizeof values};
    EAOP operation{ToFar16(reinterpret_cast<GEALIST*>(names)),
                   ToFar16(reinterpret_cast<FEALIST*>(values)), 0};
    APIRET16 result = Call16(Dos16QPathInfo, ToFar16(file), FIL_QUERYEASFROMLIST,
                             ToFar16<void>(&operation), sizeof operation, 0);
    const auto* entry = reinterpret_cast<const FEA*>(values + sizeof(ULONG));
    // This older form has no field for the name: it starts right after the head, and the value
    // after the zero of the name.
    const char* name = reinterpret_cast<const char*>(entry + 1);
    Print("16-bit query: %u list %lu: %s=%.*s\n", result, *reinterpret_cast<ULONG*>(values), name,
          entry->cbValue, name + entry->cbName + 1);

    ULONG count = 0xFFFFFFFF;
    result = Call16(Dos16EnumAttribute, ENUMEA_REFTYPE_PATH, ToFar16<const void>(file), 1,
                    ToFar16<void>(output), sizeof output, ToFar16(&count), 1, 0);
    Print("16-bit enumerate: %u count %lu:", result, count);
    for (ULONG n = 0, at = 0; result == NO_ERROR && n < count; ++n) {
        const auto* dena = reinterpret_cast<const DENA1*>(output + at);
        Print(" %s %u", dena->szName, dena->cbValue);
        // These entries have no offset to the next. They lie close together, so the step is the
        // head, the name and its zero.
        at += offsetof(DENA1, szName) + dena->cbName + 1;
    }
    Print("\n");
}

// Sets an attribute through the 16-bit form and finds it again with the attributes of the search.
void Write16() {
    // The length is 4 for itself, 4 for the head, 4 for S16 with its zero and 2 for the value, 14
    // in all. The head has no flags, a name of 3 and a value of 2 bytes.
    BYTE values[] = {14, 0, 0, 0, 0, 3, 2, 0, 'S', '1', '6', 0, 'a', 'b'};
    EAOP operation{{}, ToFar16(reinterpret_cast<FEALIST*>(values)), 0};
    APIRET16 result = Call16(Dos16SetPathInfo, ToFar16("EAS.DAT"), FIL_QUERYEASIZE,
                             ToFar16<const void>(&operation), sizeof operation, 0, 0);
    Print("16-bit set: %u\n", result);

    // The length 9 is 4 for itself, 1 for the length of the name and 4 for the name with its zero.
    BYTE names[] = {9, 0, 0, 0, 3, 'S', '1', '6', 0};
    BYTE found[200] = {};
    auto* search = reinterpret_cast<EAOP*>(found);
    search->fpGEAList = ToFar16(reinterpret_cast<GEALIST*>(names));
    // The handle 0xFFFF asks for a new search, and the call puts the real one in its place for the
    // close below.
    USHORT handle = 0xFFFF, count = 1;
    result = Call16(Dos16FindFirst2, ToFar16("EAS.DAT"), ToFar16(&handle), 0, ToFar16<void>(found),
                    sizeof found, ToFar16(&count), FIL_QUERYEASFROMLIST, 0);
    // The entry: a FILESTATUS, the FEALIST, the name.
    const BYTE* list = found + sizeof(EAOP) + sizeof(FILESTATUS);
    const auto* entry = reinterpret_cast<const FEA*>(list + sizeof(ULONG));
    const char* name = reinterpret_cast<const char*>(entry + 1);
    // As in Find, the name lies behind the list, but no link comes before the status here.
    const BYTE* foundName = list + *reinterpret_cast<const ULONG*>(list);
    Print("16-bit find: %u count %u: %s %s=%.*s\n", result, count, foundName + 1, name,
          entry->cbValue, name + entry->cbName + 1);
    Call16(Dos16FindClose, handle);
}

void Write() {
    // The attributes are passed to the open that makes the file. One name is in mixed case to show
    // that names are kept in capitals.
    List values = Values({{FEA_NEEDEA, ".LONGNAME", "A long name"}, {0, "MyApp.Data", "abc"}});
    EAOP2 operation{nullptr, static_cast<FEA2LIST*>(values.Data()), 0};
    HFILE file;
    ULONG action;
    APIRET result = DosOpen("EAS.DAT", &file, &action, 0, 0, OPEN_ACTION_CREATE_IF_NEW,
                            OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, &operation);
    Print("open: %lu action %lu\n", result, action);
    ULONG written;
    DosWrite(file, "data", 4, &written);
    FILESTATUS4 status;
    // Asks through the handle while the file is still open, so the attributes must be there before
    // it is closed.
    result = DosQueryFileInfo(file, FIL_QUERYEASIZE, &status, sizeof status);
    Print("size level: %lu cbList %lu\n", result, status.cbList);
    DosClose(file);
    // One call adds an attribute and deletes another, and names both file and attribute in another
    // case than before. .LONGNAME is not in the list and must stay.
    Print("set: %lu\n", Set("eas.dat", {{0, "Extra", "x"}, {0, "myapp.data", ""}}));

    // An opening that neither makes nor replaces the file leaves its attributes alone.
    List ignored = Values({{0, "IGNORED", "x"}});
    operation.fpFEA2List = static_cast<FEA2LIST*>(ignored.Data());
    result = DosOpen("EAS.DAT", &file, &action, 0, 0, OPEN_ACTION_OPEN_IF_EXISTS,
                     OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, &operation);
    Print("open again: %lu action %lu\n", result, action);
    DosClose(file);
}

void Read(PCSZ file) {
    FILESTATUS4 status;
    const APIRET result = DosQueryPathInfo(file, FIL_QUERYEASIZE, &status, sizeof status);
    Print("size level: %lu cbList %lu\n", result, status.cbList);
    // The answer follows the order of the names asked for, and gives them in capitals.
    Query(file, FIL_QUERYEASFROMLIST, {".longname", "MISSING", "EXTRA"});
    Query(file, FIL_QUERYALLEAS, {});
    // Positions count from 1. The file has two attributes after "write", so a start at 3 is past
    // the end, which is no error but a count of 0.
    Enumerate(file, 1, 0xFFFFFFFF);
    Enumerate(file, 2, 1);
    Enumerate(file, 3, 1);
    // This searches for EAS.* whatever file was passed, so for another file its line still tells
    // of EAS.DAT.
    Find("EAS.*", {".LONGNAME"}, sizeof(EAOP2) + 100);
    Read16(file);
}

// Relies on the EAS.DAT that "write" leaves. The order matters: the read-only mark comes after the
// calls that must fail for other reasons.
void Errors() {
    ULONG oError = 0;
    // The first name is good, so the call must check the whole list before it sets anything.
    APIRET result = Set("EAS.DAT", {{0, "GOOD", "1"}, {0, "BAD*NAME", "2"}}, &oError);
    Print("bad name: %lu oError %lu\n", result, oError);
    List broken = Values({{0, "GOOD", "1"}});
    *reinterpret_cast<ULONG*>(broken.bytes) = 12; // shorter than its entry
    EAOP2 operation{nullptr, static_cast<FEA2LIST*>(broken.Data()), 0};
    result = DosSetPathInfo("EAS.DAT", FIL_QUERYEASIZE, &operation, sizeof operation, 0);
    Print("inconsistent: %lu\n", result);
    HFILE file;
    ULONG action;
    result = DosOpen("NEW.DAT", &file, &action, 0, 0, OPEN_ACTION_CREATE_IF_NEW,
                     OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYNONE, &operation);
    // The failed open must not leave a new file behind: the query that follows has to find none.
    FILESTATUS3 plain;
    Print("open with an inconsistent list: %lu, then %lu\n", result,
          DosQueryPathInfo("NEW.DAT", FIL_STANDARD, &plain, sizeof plain));
    // The size 4 is less than an EAOP2 takes, and must be refused before the list in it is looked
    // at.
    result = DosSetPathInfo("EAS.DAT", FIL_QUERYEASIZE, &operation, 4, 0);
    Print("small buffer: %lu\n", result);
    Query("EAS.DAT", FIL_QUERYEASFROMLIST, {".LONGNAME"}, 8);
    Query("EAS.DAT", FIL_QUERYEASFROMLIST, {"A?"});
    Query("NONE.DAT", FIL_QUERYEASFROMLIST, {".LONGNAME"});
    // The 40 bytes after the EAOP2 are too few for the entry with its attributes, which leads Find
    // into its branch for those that did not fit.
    Find("EAS.DAT", {".LONGNAME"}, sizeof(EAOP2) + 40);
    Enumerate("EAS.DAT", 1, 0xFFFFFFFF, 8);
    Enumerate("EAS.DAT", 0, 1);
    ULONG count = 1;
    HFILE bad = 99;
    // The status is read first so that setting the mark writes back the file's own dates.
    DosQueryPathInfo("EAS.DAT", FIL_STANDARD, &plain, sizeof plain);
    plain.attrFile = FILE_READONLY;
    DosSetPathInfo("EAS.DAT", FIL_STANDARD, &plain, sizeof plain, 0);
    Print("read-only: %lu\n", Set("EAS.DAT", {{0, "GOOD", "1"}}));
    Print("enumerate a bad handle: %lu\n",
          DosEnumAttribute(ENUMEA_REFTYPE_FHANDLE, &bad, 1, output, sizeof output, &count, 1));
    // The host's /proc keeps no extended attributes.
    Print("a file system without them: %lu\n", Set("Z:\\proc\\self\\comm", {{0, "A", "1"}}));
    // Reading from such a file system is no error: the file simply has an empty list, while
    // setting fails.
    Query("Z:\\proc\\self\\comm", FIL_QUERYALLEAS, {});
    Print("enumerate at level 2: %lu\n",
          DosEnumAttribute(ENUMEA_REFTYPE_PATH, "EAS.DAT", 1, output, sizeof output, &count, 2));
}

} // namespace

// The exit code is 0 in every scene, also when calls fail, so the results are to be judged by the
// output. An unknown scene prints nothing.
int main(int argc, char** argv) {
    const std::string_view scene = argc > 1 ? argv[1] : "";
    if (scene == "write")
        Write();
    else if (scene == "read")
        Read(argc > 2 ? argv[2] : "EAS.DAT");
    else if (scene == "errors")
        Errors();
    else if (scene == "16-bit")
        Write16();
    return 0;
}
