// Roles for one process.

#include <cstring>

#include "os2/lib/call16.h"
#include "os2/segments.h"
#include "os2/sessions.h"
#include "os2/system.h"
#include "tests/ipc/programs/roles.h"

namespace {

constexpr ULONG ShortTimeout = 5;
// Stands for a mutex, an event and a session in turn, and the APIs report it with error codes of
// their own.
constexpr ULONG NoSuchHandle = 0x12345678;

void Mutexes() {
    // Thread routines and lock callbacks are plain function pointers whose lambdas capture
    // nothing, so a handle they use has to be static.
    static HMTX mutex;
    HMTX other = 0;
    EXPECT(DosCreateMutexSem("\\OTHER\\A", &other, 0, FALSE), ERROR_INVALID_NAME);
    EXPECT(DosCreateMutexSem(nullptr, nullptr, 0, FALSE), ERROR_INVALID_PARAMETER);
    EXPECT(DosOpenMutexSem("\\SEM32\\A", &other), ERROR_SEM_NOT_FOUND);
    for (const HMTX bad : {NULLHANDLE, NoSuchHandle, ~0ul})
        EXPECT(DosRequestMutexSem(bad, 0), ERROR_INVALID_HANDLE);

    // Created as owned, which counts as one request. The request below makes two, so two releases
    // succeed and the third finds no owner.
    OK(DosCreateMutexSem("\\SEM32\\A", &mutex, 0, TRUE));
    // Names compare without regard to case or slash direction, so this is the name just taken.
    EXPECT(DosCreateMutexSem("/sem32/a", &other, 0, FALSE), ERROR_DUPLICATE_NAME);
    EXPECT(DosPostEventSem(mutex), ERROR_INVALID_HANDLE);
    OK(DosRequestMutexSem(mutex, 0));
    // Ownership belongs to a thread, not to the process: a second thread can neither take nor
    // release the mutex while this one holds it.
    Join(StartThread([](ULONG) {
        EXPECT(DosRequestMutexSem(mutex, ShortTimeout), ERROR_TIMEOUT);
        EXPECT(DosReleaseMutexSem(mutex), ERROR_NOT_OWNER);
    }));
    EXPECT(DosCloseMutexSem(mutex), ERROR_SEM_BUSY);
    OK(DosReleaseMutexSem(mutex));
    OK(DosReleaseMutexSem(mutex));
    EXPECT(DosReleaseMutexSem(mutex), ERROR_NOT_OWNER);

    Contend([] { OK(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT)); },
            [] { OK(DosReleaseMutexSem(mutex)); });

    const TID owner = StartThread([](ULONG) { OK(DosRequestMutexSem(mutex, 0)); });
    // The thread has to be dead before the request below. Otherwise that request could win the
    // mutex first and succeed.
    Join(owner);
    EXPECT(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_SEM_OWNER_DIED);
    ULONG process, thread, count;
    EXPECT(DosQueryMutexSem(mutex, &process, &thread, &count), ERROR_SEM_OWNER_DIED);
    EXPECT(thread, owner);
    OK(DosCloseMutexSem(mutex));
    // The close freed the name for a new mutex, yet the old handle must not lead to it.
    OK(DosCreateMutexSem("\\SEM32\\A", &other, 0, FALSE));
    EXPECT(DosRequestMutexSem(mutex, 0), ERROR_INVALID_HANDLE);
}

void OwnerStoppedAtExit() {
    static HMTX mutex;
    static HEV taken, never;
    OK(DosCreateMutexSem(nullptr, &mutex, 0, FALSE));
    OK(DosCreateEventSem(nullptr, &taken, 0, FALSE));
    OK(DosCreateEventSem(nullptr, &never, 0, FALSE));
    // The thread takes the mutex and then blocks, so it still owns it when the role returns and
    // the process begins to exit.
    StartThread([](ULONG) {
        OK(DosRequestMutexSem(mutex, 0));
        OK(DosPostEventSem(taken));
        DosWaitEventSem(never, SEM_INDEFINITE_WAIT);
    });
    OK(DosWaitEventSem(taken, SEM_INDEFINITE_WAIT));
    // The exit routine runs after this function has returned, so what it uses is static. By then
    // the other thread has been stopped, and its mutex reports a dead owner instead of blocking
    // the exit.
    OK(DosExitList(EXLST_ADD, [](ULONG) {
        EXPECT(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT), ERROR_SEM_OWNER_DIED);
        OK(DosCloseEventSem(never));
        DosExitList(EXLST_EXIT, nullptr);
    }));
}

void EventsAndMuxWaits() {
    static HEV first, second;
    ULONG count, user;
    OK(DosCreateEventSem(nullptr, &first, 0, FALSE));
    OK(DosCreateEventSem(nullptr, &second, 0, FALSE));
    EXPECT(DosWaitEventSem(first, ShortTimeout), ERROR_TIMEOUT);
    EXPECT(DosResetEventSem(first, &count), ERROR_ALREADY_RESET);

    const SEMRECORD events[] = {{first, 10}, {second, 20}};
    HMUX any, all;
    // Both events are private, and a shared muxwait semaphore accepts only shared ones.
    EXPECT(DosCreateMuxWaitSem(nullptr, &any, 2, events, DCMW_WAIT_ANY | DC_SEM_SHARED),
           ERROR_WRONG_TYPE);
    OK(DosCreateMuxWaitSem(nullptr, &any, 2, events, DCMW_WAIT_ANY));
    OK(DosCreateMuxWaitSem(nullptr, &all, 2, events, DCMW_WAIT_ALL));
    OK(DosPostEventSem(second));
    // This post reports an error but is counted all the same: the reset below returns 2.
    EXPECT(DosPostEventSem(second), ERROR_ALREADY_POSTED);
    OK(DosWaitMuxWaitSem(any, 0, &user));
    EXPECT(user, 20);
    EXPECT(DosWaitMuxWaitSem(all, 0, &user), ERROR_TIMEOUT);

    // An event that another thread leaves posted lets any number of waits through.
    StartThread([](ULONG) { OK(DosPostEventSem(first)); });
    for (int wait = 0; wait < 3; ++wait)
        OK(DosWaitMuxWaitSem(all, SEM_INDEFINITE_WAIT, &user));
    EXPECT(user, 10);
    OK(DosResetEventSem(second, &count));
    EXPECT(count, 2);

    HMTX mutex;
    OK(DosCreateMutexSem(nullptr, &mutex, 0, FALSE));
    const SEMRECORD record{mutex, 30};
    // One muxwait semaphore holds events or mutexes, not both. Once its two events are deleted it
    // is empty and takes the mutex.
    EXPECT(DosAddMuxWaitSem(any, &record), ERROR_WRONG_TYPE);
    OK(DosDeleteMuxWaitSem(any, first));
    OK(DosDeleteMuxWaitSem(any, second));
    EXPECT(DosWaitMuxWaitSem(any, 0, &user), ERROR_EMPTY_MUXWAIT);
    OK(DosAddMuxWaitSem(any, &record));
    // Passing this wait also takes the mutex, which is why the release below succeeds.
    OK(DosWaitMuxWaitSem(any, 0, &user));
    EXPECT(user, 30);
    OK(DosReleaseMutexSem(mutex));
}

void Queues() {
    const struct {
        ULONG order;
        // The order in which requests 1, 2 and 3 are read back. Request 2 is written with priority
        // 1 and the others with 0, so QUE_PRIORITY moves it to the front: 2, 1, 3.
        ULONG requests[3];
    } cases[] = {{QUE_FIFO, {1, 2, 3}}, {QUE_LIFO, {3, 2, 1}}, {QUE_PRIORITY, {2, 1, 3}}};
    static HQUEUE queue;
    for (const auto& [order, requests] : cases) {
        OK(DosCreateQueue(&queue, order, "\\QUEUES\\A"));
        for (const ULONG request : {1, 2, 3})
            OK(DosWriteQueue(queue, request, 0, nullptr, request == 2));
        for (const ULONG request : requests)
            EXPECT(Read(queue).request.ulData, request);
        OK(DosWriteQueue(queue, 4, 0, nullptr, 0)); // goes with the queue
        OK(DosCloseQueue(queue));
    }

    HEV event;
    OK(DosCreateEventSem(nullptr, &event, DC_SEM_SHARED, FALSE));
    OK(DosCreateQueue(&queue, QUE_FIFO, "\\QUEUES\\A"));
    // This read fails, but leaves its event with the queue, and the next write posts it.
    EXPECT(Read(queue, DCWW_NOWAIT, event).result, ERROR_QUE_EMPTY);
    OK(DosWriteQueue(queue, 1, 0, nullptr, 0));
    OK(DosWaitEventSem(event, 0));

    // Taking out the last element must leave the first as the one to write behind.
    OK(DosWriteQueue(queue, 2, 0, nullptr, 0));
    Element e;
    BYTE priority;
    ULONG code = 0;
    // Each successful peek moves code on by one element. The third finds nothing after request 2
    // and leaves code there, so the read below takes out request 2.
    for (const APIRET result : {NO_ERROR, NO_ERROR, ERROR_QUE_ELEMENT_NOT_EXIST})
        EXPECT(DosPeekQueue(queue, &e.request, &e.length, &e.data, &code, 1, &priority, 0), result);
    OK(DosReadQueue(queue, &e.request, &e.length, &e.data, code, 1, &priority, 0));
    OK(DosWriteQueue(queue, 3, 0, nullptr, 0));
    EXPECT(Read(queue).request.ulData, 1);
    EXPECT(Read(queue).request.ulData, 3);

    const TID reader =
        StartThread([](ULONG) { EXPECT(Read(queue).result, ERROR_QUE_INVALID_HANDLE); });
    DosSleep(1); // most likely the reader is asleep by now; either way it must fail
    OK(DosCloseQueue(queue));
    Join(reader);
}

ULONG SizeOf(SEL selector) {
    ULONG size = 0;
    OK(Call16(Dos16SizeSeg, selector, ToFar16(&size)));
    return size;
}

void Segments() {
    SEL selector, other;
    OK(Call16(Dos16AllocSeg, 100, ToFar16(&selector), 0));
    EXPECT(SizeOf(selector), 100);
    BYTE* bytes = Far16<BYTE>{0, selector}.Flat();
    bytes[99] = 7;
    // A size of 0 means a full 64K. The selector and the flat address stay valid, old content is
    // kept and the last added byte is zero, hence the sum of 7 + 0.
    OK(Call16(Dos16ReallocSeg, 0, selector));
    EXPECT(SizeOf(selector), TileSize);
    EXPECT(bytes[99] + bytes[TileSize - 1], 7);

    // mov ax, 42; xor dx, dx; retf
    OK(Call16(Dos16CreateCSAlias, selector, ToFar16(&other)));
    // The code is written through the data selector after the alias was made, so the call returns
    // 42 only if both selectors share the same memory.
    std::memcpy(bytes, "\xB8\x2A\x00\x31\xD2\xCB", 6);
    EXPECT(CallFar16({0, other}, nullptr, 0), 42);
    OK(Call16(Dos16FreeSeg, other));
    OK(Call16(Dos16FreeSeg, selector));
    EXPECT(Call16(Dos16FreeSeg, selector), ERROR_ACCESS_DENIED);

    // One full segment and 10 bytes, with room to grow to 3 segments: 3 full ones fit later, 3 and
    // 1 byte do not.
    OK(Call16(Dos16AllocHuge, 1, 10, ToFar16(&selector), 3, 0));
    EXPECT(SizeOf(selector), TileSize + 10);
    OK(Call16(Dos16ReallocHuge, 3, 0, selector));
    EXPECT(SizeOf(selector), 3 * TileSize);
    EXPECT(Call16(Dos16ReallocHuge, 3, 1, selector), ERROR_NOT_ENOUGH_MEMORY);
    OK(Call16(Dos16ReallocHuge, 1, 0, selector));
    EXPECT(SizeOf(selector), TileSize);

    const char name[] = "\\SHAREMEM\\A";
    OK(Call16(Dos16AllocShrSeg, 10, ToFar16(name), ToFar16(&selector)));
    OK(Call16(Dos16GetShrSeg, ToFar16(name), ToFar16(&other)));
    EXPECT(other, selector);
    // The get added a second reference, so this free leaves the segment in place. The next one
    // ends it and its name.
    OK(Call16(Dos16FreeSeg, other));
    EXPECT(SizeOf(selector), 10);
    OK(Call16(Dos16FreeSeg, selector));
    EXPECT(Call16(Dos16GetShrSeg, ToFar16(name), ToFar16(&other)), ERROR_FILE_NOT_FOUND);
}

void RamSemaphores() {
    alignas(8) static BYTE storage[8];
    static const auto semaphore = ToFar16(reinterpret_cast<ULONG*>(storage + 2));
    EXPECT(Call16(Dos16SemClear, {}), ERROR_INVALID_HANDLE);
    // Sets the semaphore and waits for a clear that does not come, so it stays set and has to be
    // cleared before threads contend for it.
    EXPECT(Call16(Dos16SemSetWait, semaphore, ShortTimeout), ERROR_SEM_TIMEOUT);
    OK(Call16(Dos16SemClear, semaphore));
    Contend([] { OK(Call16(Dos16SemRequest, semaphore, SEM_INDEFINITE_WAIT)); },
            [] { OK(Call16(Dos16SemClear, semaphore)); });
}

void Uncontended() {
    HMTX mutex;
    OK(DosCreateMutexSem("\\SEM32\\A", &mutex, 0, FALSE));
    for (int round = 0; round < 100'000; ++round) {
        OK(DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT));
        OK(DosReleaseMutexSem(mutex));
    }
}

// The trace runtime asks before each read of a caller's memory.
void QueryMemory() {
    PVOID shared;
    OK(DosAllocSharedMem(&shared, nullptr, 3 * PageSize, PAG_WRITE | PAG_COMMIT | OBJ_GIVEABLE));
    const ULONG places[] = {ULONG(shared) + PageSize, ULONG(&shared), 0x10000, ULONG(QueryMemory)};
    for (int round = 0; round < 100'000; ++round) {
        // The size goes in as the range to examine and comes out as the length found, so it is
        // refilled for each query.
        ULONG size = ~0ul, flags;
        OK(DosQueryMem(PCVOID(places[round % std::size(places)]), &size, &flags));
    }
}

void StartSessions() {
    for (const PCSZ program : {"MISSING.EXE", "BROKEN.EXE", "IPC.EXE"}) {
        char failing[CCHMAXPATH] = "?";
        STARTDATA start{};
        start.Length = sizeof start;
        start.PgmName = program;
        // When IPC.EXE gets these, no role matches and its main prints the arguments in brackets,
        // which shows how quotes, $ and ; came through.
        start.PgmInputs = "\"a b\" $HOME;/tmp";
        start.ObjectBuffer = failing;
        start.ObjectBuffLen = sizeof failing;
        ULONG session, process;
        const APIRET result = DosStartSession(&start, &session, &process);
        Print("%s %lu <%s>\n", program, result, failing);
    }
}

// All sessions share the terminal, so any that lives can be selected.
void SelectSessions() {
    PIB* pib;
    DosGetInfoBlocks(nullptr, &pib);
    OK(DosSelectSession(0));
    OK(DosSelectSession(pib->pib_ulpid));
    EXPECT(DosSelectSession(NoSuchHandle), ERROR_SMG_SESSION_NOT_FOUND);
    OK(Call16(Dos16SelectSession, USHORT(0), 0));
}

// A timer posts its semaphore once, or at each interval until it is stopped.
void Timers() {
    HEV event;
    HTIMER once, periodic;
    ULONG count;
    OK(DosCreateEventSem(nullptr, &event, DC_SEM_SHARED, FALSE));
    EXPECT(DosAsyncTimer(10, NoSuchHandle, &once), ERROR_TS_SEMHANDLE);
    EXPECT(DosStartTimer(10, event, nullptr), ERROR_INVALID_PARAMETER);
    OK(DosAsyncTimer(50, event, &once));
    EXPECT(DosWaitEventSem(event, ShortTimeout), ERROR_TIMEOUT);
    OK(DosWaitEventSem(event, SEM_INDEFINITE_WAIT));
    // A timer that has fired once is gone, so its handle can no longer be stopped.
    EXPECT(DosStopTimer(once), ERROR_TS_HANDLE);
    OK(DosResetEventSem(event, &count));
    EXPECT(count, 1);

    OK(DosStartTimer(10, event, &periodic));
    EXPECT(periodic != once, true);
    for (int round = 0; round < 3; ++round) {
        OK(DosWaitEventSem(event, SEM_INDEFINITE_WAIT));
        OK(DosResetEventSem(event, &count));
    }
    OK(DosStopTimer(periodic));
    // A last post may have come around the stop. The reset drops it, and its result can go either
    // way. Then 50 ms without a post, five intervals, show that the timer is dead.
    DosSleep(20);
    DosResetEventSem(event, &count);
    EXPECT(DosWaitEventSem(event, 50), ERROR_TIMEOUT);
    EXPECT(DosStopTimer(periodic), ERROR_TS_HANDLE);
    OK(DosAsyncTimer(1000, event, &once));
    OK(DosStopTimer(once));
    OK(DosCloseEventSem(event));
}

constexpr Role Roles[] = {
    {"Mutexes", Mutexes},
    {"OwnerStoppedAtExit", OwnerStoppedAtExit},
    {"EventsAndMuxWaits", EventsAndMuxWaits},
    {"Queues", Queues},
    {"Segments", Segments},
    {"RamSemaphores", RamSemaphores},
    {"Uncontended", Uncontended},
    {"QueryMemory", QueryMemory},
    {"StartSessions", StartSessions},
    {"Timers", Timers},
    {"SelectSessions", SelectSessions},
};

} // namespace

std::span<const Role> RolesAlone() {
    return Roles;
}
