/*
 * Runs the one role that the first argument names and turns its outcome into the exit code: 0 if
 * its checks held, 1 if one failed, 2 if no role has that name. A failed check prints a line and
 * sets a flag but does not stop the role, so later checks still run. StartThread and Contend
 * report through the same check as the roles.
 */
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

TID StartThread(PFNTHREAD routine, ULONG argument) {
    TID thread = 0;
    OK(DosCreateThread(&thread, routine, argument, CREATE_READY, 0x8000));
    return thread;
}

void Join(TID thread) {
    DosWaitThread(&thread, DCWW_WAIT);
}

void Contend(void (*lock)(), void (*unlock)(), ULONG rounds) {
    static volatile ULONG counter;
    // The thread routines capture nothing, so the callbacks and the count reach them through
    // statics, and only one Contend may run at a time.
    static ULONG roundsPerThread;
    static void (*enter)(), (*leave)();
    enter = lock, leave = unlock, roundsPerThread = rounds;
    counter = 0;
    TID threads[4];
    for (TID& thread : threads)
        thread = StartThread([](ULONG) {
            for (ULONG round = 0; round < roundsPerThread; ++round) {
                enter();
                const ULONG seen = counter;
                // Giving up the processor between the read and the write invites another thread
                // in. If the lock lets one through, updates are lost and the sum falls short of 4
                // x 20000 = 80000.
                if (round % 1000 == 0)
                    DosSleep(0);
                counter = seen + 1;
                leave();
            }
        });
    for (const TID thread : threads)
        Join(thread);
    EXPECT(counter, roundsPerThread * std::size(threads));
}

ULONG PageFlags(PCVOID address) {
    ULONG size = 1, flags = 0;
    return DosQueryMem(address, &size, &flags) == NO_ERROR ? flags : PAG_FREE;
}

int main(int argc, char** argv) {
    for (const std::span<const Role> roles : {RolesAlone(), RolesWithPeers(), Roles16()}) {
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
