// Makes the calls that standard input asks for, one to a line, and prints a line for each: the
// result, or "error" and the return code. Numbers in a request are hexadecimal.
#include <charconv>
#include <string>
#include <vector>

#include "os2/files.h"
#include "os2/lib/format_string.h"
#include "os2/lib/text_file.h"
#include "os2/pm.h"
#include "os2/profile.h"
#include "os2/system.h"

namespace {

// A loop reads one request line at a time into `words`, looks for the table row whose name equals
// the first word, runs it and prints one line. A command takes its arguments from `words` by
// position, as text or as a hexadecimal number, leaves what it has to show in `result` and returns
// the call's error code. Both variables are shared and hold one request at a time, so nothing
// taken from them outlives it. A nonzero code replaces whatever the command stored.
std::vector<std::string> words;

// A lone hyphen stands for a null pointer. The pointer leads into `words`, so it is good only
// until the next request is read, and the request must hold word `n`.
PCSZ Text(size_t n) {
    return words[n] == "-" ? nullptr : words[n].c_str();
}

// No prefix or sign is understood: "1F" gives 31, but "0x10" stops at the x and gives 0. A word
// without digits, or one too large for a ULONG, also leaves 0.
ULONG Number(size_t n) {
    ULONG value = 0;
    std::from_chars(words[n].data(), words[n].data() + words[n].size(), value, 16);
    return value;
}

bool ReadRequest() {
    // One empty word is there from the start, so `words.back()` and `words[0]` exist even for a
    // blank line, which matches no command and prints nothing.
    words.assign(1, "");
    char c;
    // Reading single bytes leaves all that follows the newline unread, where a command that reads
    // standard input can still find it.
    for (ULONG count; DosRead(StandardInput, &c, 1, &count) == NO_ERROR && count == 1;) {
        if (c == '\n')
            return true;
        // Two spaces in a row make an empty word, which is how a request passes an empty string.
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += c;
    }
    // A last line without its newline is not run.
    return false;
}

// Each command stores what it has to show in `result`.
std::string result;

APIRET Open() {
    HFILE file = 0;
    ULONG action = 0;
    const APIRET error = DosOpen(Text(1), &file, &action, 0, 0, Number(2), Number(3), nullptr);
    result = Formatted("handle %lu action %lu", file, action);
    return error;
}

APIRET Read() {
    ULONG count;
    // `result` itself is the buffer: it grows to the length asked for and is then cut to the bytes
    // that came.
    result.resize(Number(2));
    const APIRET error = DosRead(Number(1), result.data(), result.size(), &count);
    result.resize(count);
    return error;
}

APIRET Write() {
    ULONG count;
    // The length is that of the word, so a hyphen passes a null pointer with a length of 1.
    const APIRET error = DosWrite(Number(1), Text(2), words[2].size(), &count);
    result = Formatted("%lu", count);
    return error;
}

APIRET Seek() {
    ULONG position = 0;
    // The distance is signed, so FFFFFFFF moves back by 1.
    const APIRET error = DosSetFilePtr(Number(1), Number(2), Number(3), &position);
    result = Formatted("%lu", position);
    return error;
}

APIRET Duplicate() {
    // FFFFFFFF asks for a new handle; another number names the handle to put the copy under.
    HFILE copy = Number(2);
    const APIRET error = DosDupHandle(Number(1), &copy);
    result = Formatted("%lu", copy);
    return error;
}

APIRET Type() {
    ULONG type = 0, attributes;
    const APIRET error = DosQueryHType(Number(1), &type, &attributes);
    result = Formatted("%lu", type);
    return error;
}

APIRET FullName() {
    char name[CCHMAXPATH] = "";
    const APIRET error = DosQueryPathInfo(Text(1), FIL_QUERYFULLNAME, name, sizeof name);
    result = name;
    return error;
}

APIRET Search() {
    char name[CCHMAXPATH] = "";
    const APIRET error = DosSearchPath(Number(1), Text(2), Text(3), name, sizeof name);
    result = name;
    return error;
}

APIRET Status() {
    FILESTATUS3 status{};
    const APIRET error = DosQueryPathInfo(Text(1), FIL_STANDARD, &status, sizeof status);
    const FDATE date = status.fdateLastWrite;
    const FTIME time = status.ftimeLastWrite;
    result = Formatted("%d-%d-%d %d:%d:%d size %lu attributes %lX", date.year + FileDateEpoch,
                       date.month, date.day, time.hours, time.minutes, time.twosecs * 2,
                       status.cbFile, status.attrFile);
    return error;
}

APIRET Stamp() {
    FILESTATUS3 status{};
    status.fdateLastWrite = {.day = 4, .month = 7, .year = 1996 - FileDateEpoch};
    // Seconds are stored in twos: 28 stands for 56, which `Status` doubles back.
    status.ftimeLastWrite = {.twosecs = 28, .minutes = 34, .hours = 12};
    status.attrFile = Number(2);
    return DosSetFileInfo(Number(1), FIL_STANDARD, &status, sizeof status);
}

// The buffer holds two short entries, so that a search takes several calls.
APIRET Find() {
    char buffer[90];
    HDIR search = HDIR_CREATE;
    constexpr ULONG Wanted = 3;
    ULONG count = Wanted;
    APIRET error =
        DosFindFirst(Text(1), &search, Number(2), buffer, sizeof buffer, &count, FIL_STANDARD);
    if (error)
        return error;
    result.clear();
    // `count` is both the number wanted and the number found, and the inner loop runs it down past
    // zero, so it must be set again before each further call.
    for (; !error; count = Wanted, error = DosFindNext(search, buffer, sizeof buffer, &count))
        for (const char* next = buffer; count--;) {
            const auto* entry = reinterpret_cast<const FILEFINDBUF3*>(next);
            result.append(result.empty() ? "" : " ").append(entry->achName, entry->cchName);
            next += entry->oNextEntryOffset;
        }
    // Running out of files is the normal end once something was found; a first search that fails
    // has already returned its error.
    return error == ERROR_NO_MORE_FILES ? DosFindClose(search) : error;
}

APIRET LastProfileError() {
    // The error's severity is in the upper half, so only the lower 16 bits are the code.
    return USHORT(WinGetLastError(NULLHANDLE));
}

APIRET Get() {
    char buffer[12];
    const ULONG size =
        PrfQueryProfileString(HINI_USERPROFILE, Text(1), Text(2), Text(3), buffer, sizeof buffer);
    result.assign(buffer, size);
    // Printing would stop at the first zero byte, so zeros are made visible: "red" with its zero
    // shows as "red$".
    for (char& c : result)
        c = c ? c : '$';
    return size ? NO_ERROR : LastProfileError();
}

APIRET Put() {
    return PrfWriteProfileString(HINI_USERPROFILE, Text(1), Text(2), Text(3)) ? NO_ERROR
                                                                              : LastProfileError();
}

APIRET Version() {
    ULONG version[2] = {};
    const APIRET error =
        DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, version, sizeof version);
    result = Formatted("%lu %lu", version[0], version[1]);
    return error;
}

APIRET Now() {
    DATETIME now{};
    const APIRET error = DosGetDateTime(&now);
    result = Formatted("%d %d %d %d %d %d %d", now.year, now.month, now.day, now.hours, now.minutes,
                       now.seconds, now.timezone);
    return error;
}

constexpr struct {
    std::string_view name;
    APIRET (*run)();
} Commands[] = {
    {"open", Open},
    {"read", Read},
    {"write", Write},
    {"seek", Seek},
    {"dup", Duplicate},
    {"type", Type},
    {"full", FullName},
    {"search", Search},
    {"status", Status},
    {"stamp", Stamp},
    {"find", Find},
    {"get", Get},
    {"put", Put},
    {"version", Version},
    {"now", Now},
    {"close", [] { return DosClose(Number(1)); }},
    {"resize", [] { return DosSetFileSize(Number(1), Number(2)); }},
    {"delete", [] { return DosDelete(Text(1)); }},
    {"move", [] { return DosMove(Text(1), Text(2)); }},
    {"mkdir", [] { return DosCreateDir(Text(1), nullptr); }},
    {"rmdir", [] { return DosDeleteDir(Text(1)); }},
    {"cd", [] { return DosSetCurrentDir(Text(1)); }},
    {"disk", [] { return DosSetDefaultDisk(Number(1)); }},
};

} // namespace

int main(int, char**) {
    while (ReadRequest())
        for (const auto& command : Commands)
            if (command.name == words[0]) {
                // Commands that store nothing, such as those that only close or delete, show this.
                result = "ok";
                if (const APIRET error = command.run())
                    result = Formatted("error %lu", error);
                Print("%s\n", result.c_str());
            }
    return 0;
}
