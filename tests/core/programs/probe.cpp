// PROBE.EXE LIBRARY VALUE ORDINAL:BYTES...: calls each entry with every argument set to VALUE, so
// that each pointer and handle is the same nonsense, and prints what each answers.

#include <charconv>
#include <string_view>

#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"

namespace {

constexpr ULONG MostArguments = 12;

ULONG Number(std::string_view digits) {
    ULONG number = 0;
    std::from_chars(digits.begin(), digits.end(), number);
    return number;
}

ULONG Call(PFN routine, ULONG type, ULONG value, ULONG argumentBytes) {
    if (type == PT_32BIT) {
        using Entry = ULONG (*)(ULONG, ULONG, ULONG, ULONG, ULONG, ULONG, ULONG, ULONG, ULONG,
                                ULONG, ULONG, ULONG);
        return reinterpret_cast<Entry>(routine)(value, value, value, value, value, value, value,
                                                value, value, value, value, value);
    }
    ULONG arguments[MostArguments];
    for (ULONG& argument : arguments)
        argument = value;
    // Only the Control Program's 16-bit entries are served, and they answer in AX alone.
    return USHORT(CallFar16(ToFar16(reinterpret_cast<PCVOID>(routine)), arguments,
                            argumentBytes <= sizeof arguments ? argumentBytes : 0));
}

} // namespace

int main(int, char** argv) {
    char failure[CCHMAXPATH];
    HMODULE module;
    if (DosLoadModule(failure, sizeof failure, argv[1], &module) != NO_ERROR)
        return 2;
    const ULONG value = Number(argv[2]);
    for (char** next = argv + 3; *next; ++next) {
        const std::string_view entry = *next;
        const ULONG ordinal = Number(entry.substr(0, entry.find(':')));
        ULONG type;
        PFN routine;
        if (DosQueryProcType(module, ordinal, nullptr, &type) != NO_ERROR ||
            DosQueryProcAddr(module, ordinal, nullptr, &routine) != NO_ERROR)
            return 3;
        Print("%lu ", ordinal);
        Print("%lX\n", Call(routine, type, value, Number(entry.substr(entry.find(':') + 1))));
    }
    return 0;
}
