// WRITES16 CALLS: writes 16 bytes to NUL that many times with Dos16Write, from 16-bit code.
#include <charconv>
#include <cstring>

#include "os2/errors.h"
#include "os2/files.h"
#include "os2/lib/call16.h"

extern "C" const Pointer16 WriteLoop16;

int main(int argc, char** argv) {
    HFILE nul = 0;
    ULONG action = 0;
    ULONG calls = 0;
    if (argc < 2 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), calls).ec != std::errc() ||
        DosOpen("NUL", &nul, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr) != NO_ERROR)
        return 1;
    struct [[gnu::packed]] {
        ULONG calls;
        USHORT handle;
    } arguments{calls, USHORT(nul)};
    return USHORT(CallFar16(WriteLoop16, &arguments, sizeof arguments)) == 0 ? 0 : 1;
}
