// Checks the 16-bit and the large-file forms, and what a C runtime asks at its start. Prints each
// check that fails.
#include <string_view>

#include "os2/file_systems.h"
#include "os2/files16.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/nls.h"
#include "os2/system.h"

// Groups of checks run one after another, each calling the system directly or through `Call16` and
// comparing the answers with fixed values; `CHECK` prints a failed condition and goes on. The
// order matters: the first group expects the first free handle to be 3, and the handle limit group
// leaves its handles open, so groups that open files come before it. The expected values also fix
// the surroundings: drives C: and Z:, an environment with COLOUR set to red, and code page 437.
#define CHECK(condition) ((condition) || Print("line %d: %s\n", __LINE__, #condition))

using namespace std::string_view_literals;

namespace {

constexpr ULONG Create = OPEN_ACTION_CREATE_IF_NEW;
constexpr ULONG Exclusive = OPEN_ACCESS_READWRITE | OPEN_SHARE_DENYREADWRITE;

// A 16-bit result must leave the word after it alone.
struct Word {
    USHORT value;
    // It lies right behind `value`, so a call that stores 32 bits instead of 16 changes it and
    // `Is` fails.
    USHORT guard = 0xAAAA;

    // This lets a `Word` be passed straight to `Call16` where a call stores a result; where a call
    // takes a number, `value` is passed instead.
    operator Far16<USHORT>() { return ToFar16(&value); }
    bool Is(USHORT expected) const { return value == expected && guard == 0xAAAA; }
};

void CheckFiles16() {
    Word file{}, word{};
    char text[8] = "";
    ULONG position;
    CHECK(Call16(Dos16MkDir, ToFar16("sub"), 0) == NO_ERROR);
    // Handles 0 to 2 are the standard ones, so the first opened is 3. The new file is given 9
    // bytes, which the search below finds again, as writing 4 does not lengthen it.
    CHECK(Call16(Dos16Open, ToFar16("sub\\a"), file, word, 9, 0, Create, Exclusive, 0) == NO_ERROR);
    CHECK(file.Is(3) && word.Is(FILE_CREATED));
    CHECK(Call16(Dos16Write, file.value, ToFar16("abcd"), 4, word) == NO_ERROR && word.Is(4));
    // After 4 bytes were written, going back 3 leaves the position at 1, so the next two bytes
    // read are "bc".
    CHECK(Call16(Dos16ChgFilePtr, file.value, -3, FILE_CURRENT, ToFar16(&position)) == NO_ERROR);
    CHECK(Call16(Dos16Read, file.value, ToFar16<void>(text), 2, word) == NO_ERROR &&
          text == "bc"sv);
    CHECK(Call16(Dos16QFHandState, file.value, word) == NO_ERROR && word.Is(Exclusive));
    CHECK(Call16(Dos16BufReset, 0xFFFF) == NO_ERROR);
    CHECK(Call16(Dos16Close, file.value) == NO_ERROR);
    // Capitals and a forward slash must lead to the same file, and the attribute set here shows up
    // in the search.
    CHECK(Call16(Dos16SetFileMode, ToFar16("SUB/A"), FILE_READONLY, 0) == NO_ERROR);

    char buffer[100];
    // 0xFFFF asks for a new search handle. Nine entries are wanted, but only ".", ".." and "a"
    // exist, so the count comes back as 3.
    Word search{0xFFFF}, count{9};
    CHECK(Call16(Dos16FindFirst, ToFar16("sub\\*.*"), search, FILE_DIRECTORY, ToFar16<void>(buffer),
                 sizeof buffer, count, 0) == NO_ERROR);
    // An entry takes 23 bytes before its name and one for the zero after it. Entries are packed
    // without offsets, so "." takes 25 bytes, ".." takes 26, and the third starts at 51.
    constexpr size_t EntryOverhead = 24;
    const auto* third =
        reinterpret_cast<FILEFINDBUF*>(buffer + EntryOverhead + 1 + EntryOverhead + 2);
    CHECK(count.Is(3) && third->achName == "a"sv && third->cbFile == 9);
    CHECK(third->attrFile == (FILE_ARCHIVED | FILE_READONLY));
    CHECK(Call16(Dos16FindClose, search.value) == NO_ERROR);
}

void CheckLargeFile() {
    // 5 GB does not fit in 32 bits: a size cut to its lower half would come back as 1 GB.
    constexpr LONGLONG Large = 5LL << 30;
    HFILE file;
    ULONG action;
    LONGLONG position;
    FILESTATUS3L status;
    CHECK(DosOpenL("large", &file, &action, 0, 0, Create, Exclusive, nullptr) == NO_ERROR);
    CHECK(DosSetFileSizeL(file, Large) == NO_ERROR);
    CHECK(DosSetFilePtrL(file, -1, FILE_END, &position) == NO_ERROR && position == Large - 1);
    CHECK(DosQueryFileInfo(file, FIL_STANDARDL, &status, sizeof status) == NO_ERROR);
    CHECK(status.cbFile == Large);
    CHECK(DosClose(file) == NO_ERROR);
}

void CheckHandleLimit() {
    LONG change = 0;
    ULONG limit, action;
    HFILE file;
    const auto open = [&] {
        return DosOpen("NUL", &file, &action, 0, 0, Create, Exclusive, nullptr);
    };
    CHECK(DosSetMaxFH(25) == NO_ERROR);
    // A change of 0 only asks for the present limit.
    CHECK(DosSetRelMaxFH(&change, &limit) == NO_ERROR);
    // `file` keeps the last handle that was given out, which must be the highest one allowed,
    // `limit - 1`.
    while (open() == NO_ERROR) {
    }
    CHECK(file == limit - 1 && open() == ERROR_TOO_MANY_OPEN_FILES);
    // One more handle allows exactly one more open, and its number is the old limit.
    CHECK(DosSetMaxFH(limit + 1) == NO_ERROR && open() == NO_ERROR && file == limit);
}

void CheckStartUpCalls() {
    Word word{}, offset{};
    // The major version is in the high byte and the minor one in the low byte.
    CHECK(Call16(Dos16GetVersion, word) == NO_ERROR && word.Is(20 << 8 | 45));
    // Selectors of neighbouring 64 KB pieces are 8 apart, which is 1 shifted left by 3.
    CHECK(Call16(Dos16GetHugeShift, word) == NO_ERROR && word.Is(3));
    CHECK(Call16(Dos16GetEnv, word, offset) == NO_ERROR);
    // The call gives the selector first and the offset of the command line second, while the far
    // pointer is built from the offset first.
    const Far16<char> commandLine{offset.value, word.value};
    CHECK(std::string_view(commandLine.Flat()).ends_with("FORMS.EXE"));
    Far16<const char> value;
    CHECK(Call16(Dos16ScanEnv, ToFar16("COLOUR"), ToFar16(&value)) == NO_ERROR &&
          value.Flat() == "red"sv);
    // The beginning of a variable's name must not count as a match.
    CHECK(Call16(Dos16ScanEnv, ToFar16("COLO"), ToFar16(&value)) == ERROR_ENVVAR_NOT_FOUND);

    Word codePage{};
    // Two bytes hold one code page only, so the call reports a short list yet still fills in the
    // first.
    CHECK(Call16(Dos16GetCp, 2, codePage, word) == ERROR_CPLIST_TOO_SMALL && codePage.Is(437));
    const COUNTRYCODE current{};
    COUNTRYINFO info;
    ULONG size;
    CHECK(DosQueryCtryInfo(sizeof info, &current, &info, &size) == NO_ERROR &&
          info.szDecimal == "."sv);
    char text[] = "a\x81\x85\xB0";
    // The literal is split because the A would otherwise be read as another digit of \x9A.
    CHECK(DosMapCase(4, &current, text) == NO_ERROR && text == "A\x9A"
                                                               "A\xB0"sv);
}

// As EMX asks whether to shorten names or fold their case, and as a directory lister asks for
// free space.
void CheckFileSystems() {
    // The names run on past the end of `FSQBUFFER2`, and `rest` gives them room.
    struct {
        FSQBUFFER2 head;
        char rest[20];
    } wide;
    ULONG size = sizeof wide;
    CHECK(DosQueryFSAttach("c:", 0, FSAIL_QUERYNAME, &wide.head, &size) == NO_ERROR);
    // The size is 8 fixed bytes, "C:" with its zero in 3 and "HPFS" with its zero in 5, 16 in all.
    // The drive was asked for in lower case and comes back in upper case.
    CHECK(size == 8 + 3 + 5 && wide.head.iType == FSAT_LOCALDRV && wide.head.szName == "C:"sv);
    CHECK(wide.head.cbName == 2 && wide.head.cbFSDName == 4 && wide.head.cbFSAData == 0);
    CHECK(wide.head.szName + 3 == "HPFS"sv);
    // One byte less than the 16 that the answer for Z: takes.
    size = 15;
    CHECK(DosQueryFSAttach("Z:", 0, FSAIL_QUERYNAME, &wide.head, &size) == ERROR_BUFFER_OVERFLOW);
    size = sizeof wide;
    CHECK(DosQueryFSAttach("D:", 0, FSAIL_QUERYNAME, &wide.head, &size) == ERROR_INVALID_DRIVE);
    CHECK(DosQueryFSAttach("\\DEV\\NUL", 0, FSAIL_QUERYNAME, &wide.head, &size) == NO_ERROR);
    // "NUL" takes 4 bytes with its zero, and the empty file system name takes 1.
    CHECK(wide.head.iType == FSAT_CHARDEV && wide.head.szName == "NUL"sv && size == 8 + 4 + 1);
    size = sizeof wide;
    // Drives are numbered here by their place in the list, so Z: is the second and there is no
    // third.
    CHECK(DosQueryFSAttach(nullptr, 2, FSAIL_DRVNUMBER, &wide.head, &size) == NO_ERROR &&
          wide.head.szName == "Z:"sv);
    CHECK(DosQueryFSAttach(nullptr, 3, FSAIL_DRVNUMBER, &wide.head, &size) == ERROR_NO_MORE_ITEMS);
    CHECK(DosQueryFSAttach(nullptr, 1, 4, &wide.head, &size) == ERROR_INVALID_LEVEL);

    BYTE narrow[30] = {};
    Word length{sizeof narrow};
    CHECK(Call16(Dos16QFSAttach, ToFar16("Z:"), 0, FSAIL_QUERYNAME, ToFar16(narrow), length, 0) ==
          NO_ERROR);
    // In this form each length stands right before its name: type at 0, lengths at 2, 7 and 14,
    // names at 4 and 9, 16 bytes in all.
    CHECK(length.Is(2 + 2 + 3 + 2 + 5 + 2) && narrow[0] == FSAT_LOCALDRV && narrow[2] == 2);
    CHECK(reinterpret_cast<char*>(narrow) + 4 == "Z:"sv && narrow[7] == 4);
    CHECK(reinterpret_cast<char*>(narrow) + 9 == "HPFS"sv && narrow[14] == 0 && narrow[15] == 0);

    FSALLOCATE allocation{};
    CHECK(DosQueryFSInfo(0, FSIL_ALLOC, &allocation, sizeof allocation) == NO_ERROR);
    CHECK(allocation.cbSector == 512 && allocation.cSectorUnit != 0 && allocation.cUnit != 0);
    CHECK(allocation.cUnitAvail <= allocation.cUnit);
    CHECK(DosQueryFSInfo(0, FSIL_ALLOC, &allocation, sizeof allocation - 1) ==
          ERROR_BUFFER_OVERFLOW);
    FSINFO volume{};
    CHECK(Call16(Dos16QFSInfo, 3, FSIL_VOLSER, ToFar16<BYTE>(reinterpret_cast<BYTE*>(&volume)),
                 sizeof volume) == NO_ERROR &&
          volume.vol.cch == 0);
    // Drives count from 1 for A:, so 4 is the missing D: and 26 is Z:, while 0 above means the
    // current drive.
    CHECK(DosQueryFSInfo(4, FSIL_ALLOC, &allocation, sizeof allocation) == ERROR_INVALID_DRIVE);
    CHECK(DosQueryFSInfo(26, 3, &allocation, sizeof allocation) == ERROR_INVALID_LEVEL);
}

void CheckBadPointers() {
    ULONG count;
    const auto unmapped = reinterpret_cast<char*>(TiledLimit / 2);
    CHECK(DosWrite(StandardOutput, unmapped, 1, &count) == ERROR_INVALID_PARAMETER);
    CHECK(DosWrite(StandardOutput, "x", 1, nullptr) == ERROR_INVALID_PARAMETER);
    CHECK(DosDelete(unmapped) == ERROR_INVALID_PARAMETER);
    CHECK(DosQueryPathInfo(".", FIL_STANDARD, nullptr, 99) == ERROR_INVALID_PARAMETER);
    CHECK(Call16(Dos16GetDateTime, {}) == ERROR_INVALID_PARAMETER);
}

} // namespace

int main(int, char**) {
    CheckFiles16();
    CheckLargeFile();
    CheckHandleLimit();
    CheckStartUpCalls();
    CheckFileSystems();
    CheckBadPointers();
    // The two halves go out through different calls and must arrive in order as "all done". The
    // second call's return code becomes the exit code.
    DosPutMessage(StandardOutput, 4, "all ");
    return Call16(Vio16WrtTTY, ToFar16("done"), 4, 0);
}
