// The roles that IPC.EXE can play, chosen by its first argument.
#pragma once

#include <span>

#include "os2/errors.h"
#include "os2/lib/text_file.h"
#include "os2/queues.h"
#include "os2/shared_memory.h"

struct Role {
    const char* name;
    void (*play)();
};
std::span<const Role> RolesAlone();
std::span<const Role> RolesWithPeers();
std::span<const Role> Roles16(); // of 16-bit semaphores and queues, alone and with peers

// A difference is printed, and makes the exit code 1.
#define EXPECT(actual, expected) Expect(ULONG(actual), ULONG(expected), #actual, __LINE__)
#define OK(call) EXPECT(call, NO_ERROR)
void Expect(ULONG actual, ULONG expected, const char* text, int line);

// Says "ready", and waits for a byte of input. False at the end of the input.
bool AwaitTurn();

struct Element {
    APIRET result;
    REQUESTDATA request;
    ULONG length;
    PVOID data;
};
Element Read(HQUEUE queue, BOOL32 noWait = DCWW_WAIT, HEV event = NULLHANDLE);

ULONG PageFlags(PCVOID address);

TID StartThread(PFNTHREAD routine, ULONG argument = 0);
void Join(TID thread);

// Four threads that each make many unprotected updates lose some unless the lock works.
void Contend(void (*lock)(), void (*unlock)(), ULONG rounds = 20000);
