// PATHS [VARIABLE...]: splits PATH on ';' as 16-bit libraries do, copying each part with a file
// name into a buffer of a fixed size, and opens the file there; then prints the variables named.
#include <cstring>

#include "os2/files.h"
#include "os2/lib/text_file.h"
#include "os2/system.h"

namespace {

constexpr char FileName[] = "\\NAME.HLP";

void OpenAlong(PCSZ path) {
    char buffer[128];
    for (PCSZ part = path; *part;) {
        size_t length = 0;
        while (part[length] && part[length] != ';')
            ++length;
        if (length + sizeof FileName > sizeof buffer) {
            Print("a part of %u characters\n", unsigned(length));
        } else {
            std::memcpy(buffer, part, length);
            std::memcpy(buffer + length, FileName, sizeof FileName);
            HFILE file;
            ULONG action;
            const APIRET result = DosOpen(buffer, &file, &action, 0, 0, OPEN_ACTION_OPEN_IF_EXISTS,
                                          OPEN_ACCESS_READONLY | OPEN_SHARE_DENYNONE, nullptr);
            if (result == NO_ERROR)
                DosClose(file);
            Print("%s %lu\n", buffer, result);
        }
        part += length + (part[length] == ';');
    }
}

} // namespace

int main(int argc, char** argv) {
    PCSZ path;
    if (DosScanEnv("PATH", &path) != NO_ERROR)
        return 1;
    OpenAlong(path);
    for (int i = 1; i < argc; ++i) {
        PCSZ value;
        const APIRET result = DosScanEnv(argv[i], &value);
        Print("%s=%s\n", argv[i], result ? "(none)" : value);
    }
    return 0;
}
