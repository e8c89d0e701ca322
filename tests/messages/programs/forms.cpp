// MSGFORMS FILE...: prints every message of each message file, and its code pages.
#include <string>

#include "os2/lib/text_file.h"
#include "os2/messages.h"

extern "C" APIRET GetMessage(PSZ* table, ULONG count, PSZ buffer, ULONG size, ULONG number,
                             PCSZ file, ULONG* length);
extern "C" APIRET QueryMessageCP(PSZ buffer, ULONG size, PCSZ file, ULONG* length);

namespace {

constexpr ULONG LastNumber = 4;

// Line ends show as "|", so that each message takes one line of the output.
std::string Shown(PCSZ text, ULONG length) {
    std::string shown(text, length);
    for (char& c : shown)
        c = c == '\r' || c == '\n' ? '|' : c;
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    static char buffer[200];
    for (int i = 1; i < argc; ++i) {
        for (ULONG number = 1; number <= LastNumber; ++number) {
            ULONG length = 0;
            const APIRET result =
                GetMessage(nullptr, 0, buffer, sizeof buffer, number, argv[i], &length);
            Print("%s %lu: %lu [%s]\n", argv[i], number, result, Shown(buffer, length).c_str());
        }
        ULONG length = 0;
        const APIRET result = QueryMessageCP(buffer, sizeof buffer, argv[i], &length);
        Print("%s code pages: %lu, %lu bytes\n", argv[i], result, length);
    }
    return 0;
}
