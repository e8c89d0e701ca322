// HANDLES: does to handles that it never opened what careless programs do, and prints each answer.
// A trace must change none of them.
#include <string>

#include "os2/files.h"
#include "os2/lib/format_string.h"
#include "os2/lib/text_file.h"
#include "os2/queues.h"

namespace {

constexpr HFILE FirstOwnHandle = 3;

// Handles beyond the table, where a system might keep handles of its own.
constexpr HFILE FarHandles[] = {0x8000, 0xFFFF, 0x10000, 0x10001, 0xFFFFFFFE};

void Show(const char* call, HFILE handle, APIRET error) {
    Print("%s(%lX) %lu\n", call, handle, error);
}

void Meddle(HFILE handle) {
    ULONG value = 0, attributes = 0;
    Show("DosWrite", handle, DosWrite(handle, "stray", 5, &value));
    Show("DosSetFilePtr", handle, DosSetFilePtr(handle, 0, FILE_BEGIN, &value));
    Show("DosSetFileSize", handle, DosSetFileSize(handle, 0));
    Show("DosQueryFHState", handle, DosQueryFHState(handle, &value));
    Show("DosQueryHType", handle, DosQueryHType(handle, &value, &attributes));
    Show("DosClose", handle, DosClose(handle));
}

ULONG HandleCount() {
    LONG change = 0;
    ULONG count = 0;
    DosSetRelMaxFH(&change, &count);
    return count;
}

// Prints the handles for which `call` answered other than `usual`.
template <class Call>
void Sweep(const char* name, HFILE from, HFILE to, APIRET usual, Call call) {
    std::string unusual;
    for (HFILE handle = from; handle < to; ++handle)
        if (const APIRET error = call(handle); error != usual)
            unusual += Formatted(" %lX:%lu", handle, error);
    Print("%s %lX..%lX %lu except%s\n", name, from, to, usual, unusual.c_str());
}

HFILE Create(PCSZ name) {
    HFILE file = 0;
    ULONG action = 0;
    const APIRET error = DosOpen(name, &file, &action, 0, FILE_NORMAL,
                                 OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                                 OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE, nullptr);
    Print("DosOpen(%s) %lu handle %lX\n", name, error, file);
    return file;
}

// Only its lock opens a protected handle, and it takes none of the numbers of the others.
void UseProtectedFile() {
    HFILE file = 0;
    ULONG action = 0, count = 0, position = 0;
    FHLOCK lock = 0;
    Print("DosProtectOpen %lu\n",
          DosProtectOpen("PROT.TXT", &file, &action, 0, FILE_NORMAL,
                         OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                         OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE, nullptr, &lock));
    const APIRET unprotected = DosWrite(file, "x", 1, &count);
    Print("unprotected DosWrite %lu DosClose %lu\n", unprotected, DosClose(file));
    const APIRET unlocked = DosProtectWrite(file, "x", 1, &count, lock + 1);
    Print("another lock DosProtectWrite %lu DosProtectClose %lu\n", unlocked,
          DosProtectClose(file, lock + 1));
    const APIRET written = DosProtectWrite(file, "protected", 9, &count, lock);
    Print("DosProtectWrite %lu count %lu\n", written, count);
    Print("DosProtectSetFilePtr %lu\n", DosProtectSetFilePtr(file, 3, FILE_BEGIN, &position, lock));
    char text[4] = "";
    const APIRET read = DosProtectRead(file, text, sizeof text, &count, lock);
    Print("DosProtectRead %lu %.*s\n", read, int(count), text);
    Print("DosProtectSetFileSize %lu\n", DosProtectSetFileSize(file, 4, lock));
    const APIRET closed = DosProtectClose(file, lock);
    Print("DosProtectClose %lu then %lu\n", closed, DosProtectClose(file, lock));
}

} // namespace

int main() {
    // Only so that the program uses a second library, which can be traced alone.
    PID owner = 0;
    HQUEUE queue = 0;
    Print("DosOpenQueue %lu\n", DosOpenQueue(&owner, &queue, "\\QUEUES\\NO\\SUCH\\QUEUE"));

    const ULONG count = HandleCount();
    Print("handles %lu\n", count);
    Meddle(FirstOwnHandle);
    Meddle(FirstOwnHandle + 1);
    for (const HFILE handle : FarHandles)
        Meddle(handle);

    const HFILE data = Create("DATA.TXT");
    Sweep("DosDupHandle", data + 1, count, NO_ERROR, [&](HFILE handle) {
        HFILE copy = handle;
        return DosDupHandle(data, &copy);
    });
    ULONG written = 0;
    Print("DosWrite %lu\n", DosWrite(count - 1, "OWN BYTES\r\n", 11, &written));
    Sweep("DosSetFilePtr", data, count, NO_ERROR, [](HFILE handle) {
        ULONG position = 0;
        return DosSetFilePtr(handle, 0, FILE_END, &position);
    });
    const auto close = [](HFILE handle) { return DosClose(handle); };
    Sweep("DosClose", FirstOwnHandle, count, NO_ERROR, close);
    Sweep("DosClose", FirstOwnHandle, count + 2, ERROR_INVALID_HANDLE, close);
    Sweep("DosSetFileSize", FirstOwnHandle, count, ERROR_INVALID_HANDLE,
          [](HFILE handle) { return DosSetFileSize(handle, 0); });

    UseProtectedFile();
    const HFILE more = Create("MORE.TXT");
    Print("DosWrite %lu\n", DosWrite(more, "more\r\n", 6, &written));
    Print("DosSetMaxFH %lu\n", DosSetMaxFH(count + 10));
    Print("handles %lu\n", HandleCount());
    Show("DosClose", more, DosClose(more));
    return 0;
}
