// Roles for processes that meet.

#include <cstring>

#include "tests/ipc/programs/roles.h"

namespace {

constexpr char MutexName[] = "\\SEM32\\TEST\\LOCK";
constexpr char QueueName[] = "\\QUEUES\\TEST\\INBOX";
constexpr char OwnQueueName[] = "\\QUEUES\\TEST\\OWN";
constexpr char MemoryName[] = "\\SHAREMEM\\TEST";
constexpr PCSZ EventNames[] = {"\\SEM32\\TEST\\ONE", "\\SEM32\\TEST\\TWO"};
constexpr ULONG Giveable = PAG_READ | PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE;

HEV Event(PCSZ name) {
    HEV event = 0;
    // Whichever process comes first creates the event and a later one opens it, so the peers can
    // start in either order.
    if (DosCreateEventSem(name, &event, 0, FALSE) == ERROR_DUPLICATE_NAME)
        OK(DosOpenEventSem(name, &event));
    return event;
}

char* Give(PCSZ text, PID receiver) {
    PVOID block = nullptr;
    OK(DosAllocSharedMem(&block, nullptr, 100, Giveable));
    std::strcpy(static_cast<char*>(block), text);
    OK(DosGiveSharedMem(block, receiver, PAG_READ));
    // The receiver has its own access by now, so the giver drops its own. The returned address is
    // meant for the receiver and must not be read here.
    OK(DosFreeMem(block));
    return static_cast<char*>(block);
}

// Owns a queue, a mutex and named memory, and after its turn prints what it was given.
void Host() {
    HQUEUE queue;
    HMTX mutex;
    PVOID board;
    OK(DosCreateQueue(&queue, QUE_FIFO, QueueName));
    // Owned from the start, so the guest's first request times out; it gets the mutex after the
    // release below.
    OK(DosCreateMutexSem(MutexName, &mutex, 0, TRUE));
    OK(DosAllocSharedMem(&board, MemoryName, 100, PAG_READ | PAG_WRITE | PAG_COMMIT));
    AwaitTurn();
    OK(DosReleaseMutexSem(mutex));

    const Element element = Read(queue);
    // The block was allocated writable but given with PAG_READ, so the flags here lack PAG_WRITE.
    EXPECT(PageFlags(element.data), PAG_READ | PAG_COMMIT | PAG_SHARED | PAG_BASE);
    Print("%s\n", static_cast<char*>(element.data));
    OK(DosFreeMem(element.data));
    EXPECT(PageFlags(element.data), PAG_FREE);

    // This gift comes by no queue, and is first touched when its giver is dead.
    AwaitTurn();
    // The board holds the address that the guest stored in it: a shared block lies at the same
    // address in both processes.
    Print("%s\n", *static_cast<char**>(board));
    // The guest takes the mutex and does not release it, so its death shows here.
    EXPECT(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_SEM_OWNER_DIED);
}

void Guest() {
    HQUEUE queue;
    HMTX mutex = 0;
    PID host;
    PVOID board;
    OK(DosOpenQueue(&host, &queue, QueueName));
    OK(DosOpenMutexSem(MutexName, &mutex));
    OK(DosGetNamedSharedMem(&board, MemoryName, PAG_WRITE));
    EXPECT(Read(queue).result, ERROR_QUE_PROC_NOT_OWNED);
    EXPECT(DosRequestMutexSem(mutex, 0), ERROR_TIMEOUT);
    Print("waiting\n");
    OK(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT));
    OK(DosWriteQueue(queue, 0, 0, Give("by queue", host), 0));
    AwaitTurn();
    *static_cast<char**>(board) = Give("by address", host);
    AwaitTurn();
}

// Outlives a host that is killed.
void Survivor() {
    HQUEUE queue, own;
    HMTX mutex = 0;
    PID host;
    OK(DosOpenQueue(&host, &queue, QueueName));
    OK(DosOpenMutexSem(MutexName, &mutex));
    Print("waiting\n");
    EXPECT(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_SEM_OWNER_DIED);
    EXPECT(DosWriteQueue(queue, 0, 0, nullptr, 0), ERROR_QUE_INVALID_HANDLE);
    // The dead host's queue has given up its name, while the old handle can still be closed.
    OK(DosCreateQueue(&own, QUE_FIFO, QueueName));
    OK(DosCloseQueue(queue));
}

// Prints the user value of each release.
void Listener() {
    const SEMRECORD records[] = {{Event(EventNames[0]), 1}, {Event(EventNames[1]), 2}};
    HMUX muxWait;
    OK(DosCreateMuxWaitSem(nullptr, &muxWait, 2, records, DCMW_WAIT_ANY | DC_SEM_SHARED));
    ULONG user = 0;
    // The 0 is printed before the first wait; after that each 1 or 2 names the event that let a
    // wait through.
    do
        Print("%lu", user);
    while (DosWaitMuxWaitSem(muxWait, SEM_INDEFINITE_WAIT, &user) == NO_ERROR);
}

// Pulses the second event, then the first, and so on.
void Pulser() {
    const HEV events[] = {Event(EventNames[0]), Event(EventNames[1])};
    for (ULONG turn = 1, count; AwaitTurn(); ++turn) {
        // Turn 1 takes events[1], turn 2 events[0]. The reset follows at once, so a waiter has to
        // be released by the post itself, not by finding the event posted later.
        DosPostEventSem(events[turn % 2]);
        OK(DosResetEventSem(events[turn % 2], &count));
    }
}

void HalfPulser() {
    OK(DosPostEventSem(Event(EventNames[0])));
    AwaitTurn();
}

// Spends its time changing the table, until it is killed.
void Churner() {
    HQUEUE inbox, own;
    PID owner;
    OK(DosOpenQueue(&owner, &inbox, QueueName));
    for (ULONG round = 0;; ++round) {
        HMTX mutex;
        PVOID memory;
        OK(DosCreateMutexSem(MutexName, &mutex, 0, TRUE));
        OK(DosAllocSharedMem(&memory, MemoryName, 100, PAG_WRITE | PAG_COMMIT));
        OK(DosCreateQueue(&own, QUE_PRIORITY, OwnQueueName));
        if (round == 0)
            Print("ready\n");
        for (ULONG element = 0; element < 20; ++element) {
            OK(DosWriteQueue(own, 0, 0, nullptr, element % 7));
            // The length is the complement of the request, so 3 goes with 0xFFFFFFFC and the
            // auditor can spot a mixed-up element. No data goes with it, so the length measures
            // nothing.
            OK(DosWriteQueue(inbox, element, ~element, nullptr, 0));
        }
        // These names are created anew in the next round, so they have to be given up here.
        OK(DosCloseQueue(own));
        OK(DosFreeMem(memory));
        OK(DosReleaseMutexSem(mutex));
        OK(DosCloseMutexSem(mutex));
    }
}

// Checks the churners' queue at each turn.
void Auditor() {
    HQUEUE inbox;
    OK(DosCreateQueue(&inbox, QUE_FIFO, QueueName));
    while (AwaitTurn()) {
        ULONG count = 0;
        OK(DosQueryQueue(inbox, &count));
        // Each element read takes one off the number the query gave. It ends at 0 only if the
        // queue held exactly that many, so nobody may write during the check.
        for (Element element; (element = Read(inbox, DCWW_NOWAIT)).result == NO_ERROR; --count)
            EXPECT(element.length, ~element.request.ulData);
        EXPECT(count, 0);
    }
}

// Prints how many objects there is room for.
void Filler() {
    ULONG count = 0;
    // The events stay open, because closing them would free the room being counted.
    for (HEV event; DosCreateEventSem(nullptr, &event, 0, FALSE) == NO_ERROR;)
        ++count;
    Print("%lu\n", count);
}

constexpr Role Roles[] = {
    {"Host", Host},         {"Guest", Guest},     {"Survivor", Survivor},
    {"Listener", Listener}, {"Pulser", Pulser},   {"HalfPulser", HalfPulser},
    {"Churner", Churner},   {"Auditor", Auditor}, {"Filler", Filler},
};

} // namespace

std::span<const Role> RolesWithPeers() {
    return Roles;
}
