// Makes the module calls that its arguments name, in order, and prints what comes of them. Most act
// on the module that was last loaded or named.

#include <charconv>
#include <string_view>

#include "os2/errors.h"
#include "os2/files.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"
#include "os2/process.h"

namespace {

HMODULE module;
char text[CCHMAXPATH];

ULONG Number(std::string_view digits) {
    ULONG number = 0;
    std::from_chars(digits.begin(), digits.end(), number);
    return number;
}

APIRET CallEntry(const char* entry) {
    PFN routine;
    const APIRET error = DosQueryProcAddr(module, Number(entry), entry, &routine);
    if (!error)
        Print("%s\n", reinterpret_cast<const char* (*)()>(routine)());
    return error;
}

APIRET CallEntry16(const char* ordinal) {
    Pointer16 routine;
    const APIRET error = Call16(Dos16GetProcAddr, module,
                                Far16<const char>::FromBits(Number(ordinal)), ToFar16(&routine));
    if (!error)
        Print("%X\n", USHORT(CallFar16(routine, nullptr, 0)));
    return error;
}

// For entries that take one handle.
APIRET TryEntry(const char* entry) {
    PFN routine;
    ULONG type, handle = NULLHANDLE;
    if (const APIRET error = DosQueryProcType(module, Number(entry), entry, &type))
        return error;
    DosQueryProcAddr(module, Number(entry), entry, &routine);
    Print("%lX\n", type == PT_32BIT ? reinterpret_cast<ULONG (*)(ULONG)>(routine)(handle)
                                    : CallFar16(ToFar16((PCVOID)routine), &handle, sizeof handle));
    return NO_ERROR;
}

APIRET Locate(const char* entry) {
    PFN routine = nullptr;
    DosQueryProcAddr(module, Number(entry), entry, &routine);
    HMODULE owner;
    ULONG object, offset;
    const APIRET error =
        DosQueryModFromEIP(&owner, &object, sizeof text, text, &offset, ULONG(routine));
    if (!error)
        Print("%s %lu:%lX\n", text, object, offset);
    return error;
}

APIRET Perform(std::string_view verb, const char* operand) {
    APIRET error = NO_ERROR;
    if (verb == "load") {
        if ((error = DosLoadModule(text, sizeof text, operand, &module)))
            Print("%s: ", text);
    } else if (verb == "free") {
        error = DosFreeModule(module);
    } else if (verb == "find") {
        error = DosQueryModuleHandle(operand, &module);
    } else if (verb == "use") {
        module = Number(operand);
    } else if (verb == "path") {
        if (!(error = DosQueryModuleName(module, sizeof text, text)))
            Print("%s\n", text);
    } else if (verb == "call") {
        error = CallEntry(operand);
    } else if (verb == "call16") {
        error = CallEntry16(operand);
    } else if (verb == "try") {
        error = TryEntry(operand);
    } else if (verb == "locate") {
        error = Locate(operand);
    } else if (ULONG type; verb == "type") {
        if (!(error = DosQueryAppType(operand, &type)))
            Print("%lX\n", type);
    } else if (PIB * process; verb == "wait") {
        TIB* thread;
        DosGetInfoBlocks(&thread, &process);
        Print("%lu\n", process->pib_hmte);
        DosRead(StandardInput, text, 1, &type);
    } else {
        Print("[%s]\n", operand);
    }
    return error;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2)
        if (const APIRET error = Perform(argv[i], argv[i + 1]))
            Print("error %lu\n", error);
    return 0;
}
