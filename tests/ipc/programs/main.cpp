#include <cstring>

#include "tests/ipc/programs/roles.h"

namespace {
bool hasFailed;
}

void Expect(ULONG actual, ULONG expected, const char* text, int line) {
    if (actual == expected)
        return;
    Print("line %d: %s is %lu, not %lu\n", line, text, actual, expected);
    hasFailed = true;
}

bool AwaitTurn() {
    Print("ready\n");
    char byte;
    ULONG count = 0;
    return DosRead(StandardInput, &byte, 1, &count) == NO_ERROR && count == 1;
}

Element Read(HQUEUE queue, BOOL32 noWait, HEV event) {
    Element element{};
    BYTE priority;
    element.result = DosReadQueue(queue, &element.request, &element.length, &element.data, 0,
                                  noWait, &priority, event);
    return element;
}

ULONG PageFlags(PCVOID address) {
    ULONG size = 1, flags = 0;
    return DosQueryMem(address, &size, &flags) == NO_ERROR ? flags : PAG_FREE;
}

int main(int argc, char** argv) {
    for (const std::span<const Role> roles : {RolesAlone(), RolesWithPeers()}) {
        for (const Role& role : roles) {
            if (argc > 1 && std::strcmp(argv[1], role.name) == 0) {
                role.play();
                return hasFailed;
            }
        }
    }
    for (const char* argument : std::span(argv + 1, argv + argc))
        Print("[%s]", argument);
    return 2;
}
