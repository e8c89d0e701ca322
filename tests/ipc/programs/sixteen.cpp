// Roles for the semaphores and queues of 16-bit programs, alone and with peers.

#include <cstring>

#include "os2/lib/call16.h"
#include "os2/segments.h"
#include "os2/system.h"
#include "tests/ipc/programs/roles.h"

namespace {

constexpr ULONG ShortTimeout = 5;
constexpr ULONG PulseTimeout = 10'000;
constexpr char OwnedName[] = "\\SEM\\TEST\\OWNED";
constexpr char QueuedName[] = "\\SEM\\TEST\\QUEUED";
constexpr char QueueName[] = "\\QUEUES\\TEST\\SIXTEEN";
constexpr char SharedName[] = "\\SHAREMEM\\TEST\\SIXTEEN";

// A RAM semaphore at an address that is not a multiple of four, and a system semaphore.
alignas(4) BYTE ramStorage[8];
const HSEM16 ram = ToFar16(reinterpret_cast<ULONG*>(ramStorage + 2));
HSEM16 system;
volatile bool isPulsing;

APIRET16 Create(PCSZ name, USHORT isPublic, HSEM16& semaphore) {
    return Call16(Dos16CreateSem, isPublic, ToFar16(&semaphore), ToFar16(name));
}

APIRET16 Open(PCSZ name, HSEM16& semaphore) {
    return Call16(Dos16OpenSem, ToFar16(&semaphore), ToFar16(name));
}

APIRET16 Close(HSEM16 semaphore) {
    return Call16(Dos16CloseSem, semaphore);
}

APIRET16 Request(HSEM16 semaphore, ULONG timeout) {
    return Call16(Dos16SemRequest, semaphore, timeout);
}

APIRET16 Wait(HSEM16 semaphore, ULONG timeout) {
    return Call16(Dos16SemWait, semaphore, timeout);
}

APIRET16 Set(HSEM16 semaphore) {
    return Call16(Dos16SemSet, semaphore);
}

APIRET16 Clear(HSEM16 semaphore) {
    return Call16(Dos16SemClear, semaphore);
}

struct MuxResult {
    APIRET16 result;
    USHORT index;
};

MuxResult MuxWait(std::initializer_list<HSEM16> semaphores, ULONG timeout) {
    MUXSEMLIST list{USHORT(semaphores.size()), {}};
    const MUXSEMLIST* const listed = &list;
    MUXSEM* next = list.amxs;
    // The first field of an entry is reserved and has to be 0; MuxSemWaits checks that 1 is
    // refused.
    for (const HSEM16 semaphore : semaphores)
        *next++ = {0, semaphore.Bits()};
    // No list has an entry 0xFFFF, so this value shows that the call did not set an index.
    MuxResult answer{0, 0xFFFF};
    answer.result = Call16(Dos16MuxSemWait, ToFar16(&answer.index), ToFar16(listed), timeout);
    return answer;
}

struct Element16 {
    APIRET16 result;
    QUEUERESULT request;
    USHORT length;
    Far16<void> data;
    USHORT code;
};

Element16 Read(HQUEUE16 queue, USHORT code = 0, UCHAR noWait = DCWW_WAIT, HSEM16 semaphore = {}) {
    Element16 element{};
    BYTE priority;
    element.result =
        Call16(Dos16ReadQueue, queue, ToFar16(&element.request), ToFar16(&element.length),
               ToFar16(&element.data), code, noWait, ToFar16(&priority), semaphore);
    return element;
}

// Code 0 peeks at the first element, another code at the one after it. The code that comes back
// names the element just seen, so it can go into the next Peek or into Read.
Element16 Peek(HQUEUE16 queue, USHORT code) {
    Element16 element{};
    BYTE priority;
    element.code = code;
    element.result =
        Call16(Dos16PeekQueue, queue, ToFar16(&element.request), ToFar16(&element.length),
               ToFar16(&element.data), ToFar16(&element.code), UCHAR(DCWW_NOWAIT),
               ToFar16(&priority), HSEM16{});
    return element;
}

// The length leaves out the terminating zero, so "two" goes in as 3. The queue passes the address,
// not the text, so the text must outlive the read.
APIRET16 Write(HQUEUE16 queue, USHORT request, PCSZ text) {
    return Call16(Dos16WriteQueue, queue, request, USHORT(std::strlen(text)),
                  Far16<const void>(ToFar16(text)), UCHAR(0));
}

PCSZ TextAt(Far16<void> data) {
    return static_cast<PCSZ>(data.Flat());
}

void SystemSemaphores() {
    static HSEM16 semaphore, other;
    EXPECT(Set({}), ERROR_INVALID_HANDLE);
    EXPECT(Create("\\SEM32\\A", CSEM_PRIVATE, semaphore), ERROR_INVALID_NAME);
    EXPECT(Create("\\SEM\\A", 2, semaphore), ERROR_INVALID_PARAMETER);
    EXPECT(Open("\\SEM\\A", semaphore), ERROR_SEM_NOT_FOUND);

    OK(Create("\\SEM\\A", CSEM_PRIVATE, semaphore));
    EXPECT(Create("/sem/a", CSEM_PUBLIC, other), ERROR_ALREADY_EXISTS);
    OK(Open("\\sem\\a", other));
    // Opening a semaphore again in one process yields the same handle and another reference, so
    // two closes are needed below.
    EXPECT(other.Bits(), semaphore.Bits());
    EXPECT(Close(ram), ERROR_INVALID_HANDLE);

    // The owner's requests and sets nest; nobody else gets through until it has cleared them all.
    OK(Request(semaphore, 0));
    OK(Request(semaphore, 0));
    OK(Set(semaphore));
    EXPECT(Close(semaphore), ERROR_SEM_IS_SET);
    Join(StartThread([](ULONG) {
        EXPECT(Request(semaphore, ShortTimeout), ERROR_SEM_TIMEOUT);
        EXPECT(Wait(semaphore, 0), ERROR_SEM_TIMEOUT);
    }));
    OK(Clear(semaphore));
    OK(Clear(semaphore));
    EXPECT(Wait(semaphore, 0), ERROR_SEM_TIMEOUT);
    OK(Clear(semaphore));
    OK(Wait(semaphore, 0));
    OK(Close(semaphore));
    OK(Close(other));
    EXPECT(Set(semaphore), ERROR_INVALID_HANDLE);

    // A public semaphore is not bound to an owner, so another thread can clear it, as the clearer
    // below does.
    OK(Create("\\SEM\\B", CSEM_PUBLIC, semaphore));
    Contend([] { OK(Request(semaphore, SEM_INDEFINITE_WAIT)); }, [] { OK(Clear(semaphore)); }, 300);

    // Another thread clears it, however late it comes.
    static volatile bool isDone;
    // A single clear could come before the set below and be lost, and the wait would never end, so
    // the thread repeats it.
    const TID clearer = StartThread([](ULONG) {
        while (!isDone) {
            DosSleep(1);
            OK(Clear(semaphore));
        }
    });
    OK(Call16(Dos16SemSetWait, semaphore, SEM_INDEFINITE_WAIT));
    // The clearer has to be gone before the close, or its next clear would fail on a dead handle.
    isDone = true;
    Join(clearer);
    OK(Close(semaphore));
}

// Expects both semaphores to be set. The chosen one is clear only for the moment between two calls
// of the thread, and the muxwait has to notice.
void Pulse(HSEM16 semaphore) {
    static HSEM16 pulsed;
    pulsed = semaphore;
    isPulsing = true;
    const TID pulser = StartThread([](ULONG) {
        while (isPulsing) {
            DosSleep(1);
            OK(Clear(pulsed));
            OK(Set(pulsed));
        }
    });
    const MuxResult answer = MuxWait({ram, system}, PulseTimeout);
    // The loop body ends with Set, so after the join the semaphore is set again, as the next Pulse
    // needs.
    isPulsing = false;
    Join(pulser);
    OK(answer.result);
    EXPECT(answer.index, pulsed.Bits() == ram.Bits() ? 0 : 1);
}

void MuxSemWaits() {
    OK(Create("\\SEM\\MUX", CSEM_PUBLIC, system));
    OK(Set(ram));
    OK(Set(system));

    USHORT index;
    // A count of 0, a count above the 16 that a list can hold, and an entry whose reserved field
    // is not 0.
    const MUXSEMLIST badLists[] = {{0, {}}, {17, {}}, {1, {{1, system.Bits()}}}};
    for (const MUXSEMLIST& list : badLists)
        EXPECT(Call16(Dos16MuxSemWait, ToFar16(&index), ToFar16(&list), 0),
               ERROR_INVALID_LIST_FORMAT);
    EXPECT(MuxWait({ram, Far16<ULONG>::FromBits(0x12345678)}, 0).result, ERROR_INVALID_HANDLE);
    EXPECT(MuxWait({ram, system}, ShortTimeout).result, ERROR_SEM_TIMEOUT);

    // A clear counts even when the semaphore is set again before the waiter looks.
    Pulse(ram);
    Pulse(system);

    const TID waiter = StartThread([](ULONG) {
        const MuxResult answer = MuxWait({ram, system}, SEM_INDEFINITE_WAIT);
        OK(answer.result);
        EXPECT(answer.index, 1);
    });
    // Gives the waiter time to block. If it is late, it still gets index 1, because system stays
    // clear.
    DosSleep(ShortTimeout);
    OK(Clear(system));
    Join(waiter);
    EXPECT(MuxWait({ram, system}, 0).index, 1);
    OK(Close(system));
}

void Queues() {
    static HQUEUE16 queue;
    USHORT owner = 0, count = 0;
    const auto create = [](USHORT order, PCSZ name) {
        return Call16(Dos16CreateQueue, ToFar16(&queue), order, ToFar16(name));
    };
    // The orders run from QUE_FIFO, 0, to QUE_PRIORITY, 2, so 3 is refused.
    EXPECT(create(3, QueueName), ERROR_QUE_INVALID_PRIORITY);
    EXPECT(create(QUE_FIFO, "\\QUEUE\\A"), ERROR_QUE_INVALID_NAME);
    EXPECT(Call16(Dos16OpenQueue, ToFar16(&owner), ToFar16(&queue), ToFar16(QueueName)),
           ERROR_QUE_NAME_NOT_EXIST);
    EXPECT(Write(0, 0, ""), ERROR_QUE_INVALID_HANDLE);

    OK(create(QUE_FIFO, QueueName));
    EXPECT(create(QUE_FIFO, QueueName), ERROR_QUE_DUPLICATE);
    // The second letter serves as request code: n, w and h tell the elements apart later.
    for (const PCSZ text : {"one", "two", "three"})
        OK(Write(queue, USHORT(text[1]), text));
    OK(Call16(Dos16QueryQueue, queue, ToFar16(&count)));
    EXPECT(count, 3);

    // Codes from peeking pick an element out of the middle.
    const Element16 first = Peek(queue, 0);
    const Element16 second = Peek(queue, first.code);
    EXPECT(std::strcmp(TextAt(second.data), "two"), 0);
    EXPECT(Peek(queue, Peek(queue, second.code).code).result, ERROR_QUE_ELEMENT_NOT_EXIST);
    // Takes the second of three elements. Its code is dead afterwards, and the others still come
    // out in order.
    const Element16 taken = Read(queue, second.code);
    EXPECT(taken.request.usEventCode, 'w');
    EXPECT(taken.length, 3);
    EXPECT(std::strcmp(TextAt(taken.data), "two"), 0);
    EXPECT(Read(queue, second.code).result, ERROR_QUE_ELEMENT_NOT_EXIST);
    EXPECT(Read(queue).request.usEventCode, 'n');
    EXPECT(Read(queue).request.usEventCode, 'h');

    // A read that does not wait leaves a semaphore for the next write to clear.
    OK(Create("\\SEM\\QUEUE", CSEM_PUBLIC, system));
    for (const HSEM16 semaphore : {ram, system}) {
        // The semaphore has to be set beforehand, or the waits would prove nothing. The failed
        // read hands it to the queue without clearing it, and the write clears it. The last read
        // empties the queue for the next round.
        OK(Set(semaphore));
        EXPECT(Read(queue, 0, DCWW_NOWAIT, semaphore).result, ERROR_QUE_EMPTY);
        EXPECT(Wait(semaphore, 0), ERROR_SEM_TIMEOUT);
        OK(Write(queue, 0, ""));
        OK(Wait(semaphore, 0));
        OK(Read(queue).result);
    }
    OK(Close(system));

    // Each form gives an element's address in its own form.
    HQUEUE queue32;
    PID process;
    static const char flat[] = "flat";
    OK(DosOpenQueue(&process, &queue32, QueueName));
    OK(DosWriteQueue(queue32, 5, 4, const_cast<char*>(flat), 0));
    const Element16 converted = Read(queue);
    // The flat address was handed over in 16-bit form; turning it back must give the same address.
    EXPECT(converted.data.Flat(), flat);
    EXPECT(converted.request.pidProcess, process);
    OK(DosCloseQueue(queue32));
    OK(Call16(Dos16CloseQueue, queue));
    EXPECT(Call16(Dos16CloseQueue, queue), ERROR_QUE_INVALID_HANDLE);

    for (const ULONG order : {QUE_FIFO, QUE_FIFO | QUE_CONVERT_ADDRESS}) {
        OK(DosCreateQueue(&queue32, order, QueueName));
        OK(Call16(Dos16OpenQueue, ToFar16(&owner), ToFar16(&queue), ToFar16(QueueName)));
        OK(Write(queue, 0, flat));
        // The qualified name is the 32-bit Read of roles.h; plain Read would be the one in this
        // namespace. QUE_CONVERT_ADDRESS decides whether the 16-bit writer's address arrives flat
        // or as its raw selector and offset.
        const Element element = ::Read(queue32);
        EXPECT(element.data,
               order & QUE_CONVERT_ADDRESS ? PVOID(flat) : PVOID(ToFar16(flat).Bits()));
        OK(Call16(Dos16CloseQueue, queue));
        OK(DosCloseQueue(queue32));
    }
}

// Owns a private semaphore until it is killed or its turn ends.
void SemaphoreOwner() {
    HSEM16 semaphore;
    OK(Create(OwnedName, CSEM_PRIVATE, semaphore));
    OK(Request(semaphore, 0));
    // Returns without a clear, so the process ends while it owns the semaphore.
    AwaitTurn();
}

void SemaphoreWaiter() {
    HSEM16 semaphore;
    OK(Open(OwnedName, semaphore));
    // A private semaphore owned by another process refuses a set or a clear with an error of its
    // own, while a request runs into its timeout.
    EXPECT(Set(semaphore), ERROR_EXCL_SEM_ALREADY_OWNED);
    EXPECT(Clear(semaphore), ERROR_EXCL_SEM_ALREADY_OWNED);
    EXPECT(Request(semaphore, 0), ERROR_SEM_TIMEOUT);
    Print("waiting\n");
    const MuxResult answer = MuxWait({semaphore}, SEM_INDEFINITE_WAIT);
    Print("muxwait %u %u\n", answer.result, answer.index);
    Print("request %u\n", Request(semaphore, SEM_INDEFINITE_WAIT));
    Print("request %u\n", Request(semaphore, 0));
    // One clear for each of the two requests above; the muxwait took no ownership.
    OK(Clear(semaphore));
    OK(Clear(semaphore));
    OK(Close(semaphore));
}

// Reads what a writer gave it in a segment, twice, once a write has cleared a semaphore: a system
// one, and then a RAM semaphore in shared memory that the writer has never seen.
void QueueOwner() {
    HQUEUE16 queue;
    HSEM16 system;
    SEL shared;
    OK(Call16(Dos16CreateQueue, ToFar16(&queue), QUE_FIFO, ToFar16(QueueName)));
    OK(Create(QueuedName, CSEM_PUBLIC, system));
    OK(Call16(Dos16AllocShrSeg, 16, ToFar16(SharedName), ToFar16(&shared)));
    // Offset 2 keeps the semaphore off a multiple of four, and the name hides the global ram.
    const HSEM16 ram{2, shared};
    for (const HSEM16 semaphore : {system, ram}) {
        OK(Set(semaphore));
        EXPECT(Read(queue, 0, DCWW_NOWAIT, semaphore).result, ERROR_QUE_EMPTY);
        // Printed once the queue holds the semaphore, so a write that answers it is sure to clear
        // it.
        Print("ready\n");
        if (semaphore.Bits() == system.Bits())
            OK(MuxWait({semaphore}, SEM_INDEFINITE_WAIT).result);
        else
            OK(Wait(semaphore, SEM_INDEFINITE_WAIT));
        const Element16 element = Read(queue);
        Print("%u %u %s\n", element.request.usEventCode, element.length, TextAt(element.data));
        OK(Call16(Dos16FreeSeg, element.data.selector));
    }
    OK(Call16(Dos16FreeSeg, shared));
}

// Writes an element at each turn.
void QueueWriter() {
    USHORT owner;
    HQUEUE16 queue;
    OK(Call16(Dos16OpenQueue, ToFar16(&owner), ToFar16(&queue), ToFar16(QueueName)));
    // Asked while the owner surely holds the queue: it closes it once it has read the last element.
    EXPECT(Read(queue, 0, DCWW_NOWAIT).result, ERROR_QUE_PROC_NOT_OWNED);
    for (USHORT request = 1; request <= 2 && AwaitTurn(); ++request) {
        SEL segment, given;
        OK(Call16(Dos16AllocSeg, 100, ToFar16(&segment), SEG_GIVEABLE));
        // Both texts have five letters, which with the zero make the 6 bytes written below.
        std::strcpy(Far16<char>{0, segment}.Flat(), request == 1 ? "given" : "again");
        // given is the selector meant for the queue's owner, so that one goes into the queue and
        // not segment.
        OK(Call16(Dos16GiveSeg, segment, owner, ToFar16(&given)));
        OK(Call16(Dos16WriteQueue, queue, request, 6, Pointer16{0, given}, UCHAR(0)));
        // The owner has its own access by now, so this free does not take the text away.
        OK(Call16(Dos16FreeSeg, segment));
    }
}

// A timer clears a RAM semaphore or a system semaphore, once or at each interval.
void Timers() {
    USHORT once, periodic;
    HSEM16 timed;
    OK(Create("\\SEM\\TEST\\TIMED", CSEM_PUBLIC, timed));
    EXPECT(Call16(Dos16TimerAsync, 10, HSEM16{7, 0x1234}, ToFar16(&once)), ERROR_TS_SEMHANDLE);
    for (const HSEM16 semaphore : {ram, timed}) {
        OK(Set(semaphore));
        OK(Call16(Dos16TimerAsync, 30, semaphore, ToFar16(&once)));
        EXPECT(Wait(semaphore, ShortTimeout), ERROR_SEM_TIMEOUT);
        OK(Wait(semaphore, PulseTimeout));
        EXPECT(Call16(Dos16TimerStop, once), ERROR_TS_HANDLE);

        OK(Call16(Dos16TimerStart, 10, semaphore, ToFar16(&periodic)));
        for (int round = 0; round < 3; ++round) {
            // Setting it again makes each wait depend on a new tick. The last wait leaves it
            // clear, so the close at the end is not refused.
            OK(Set(semaphore));
            OK(Wait(semaphore, PulseTimeout));
        }
        OK(Call16(Dos16TimerStop, periodic));
        EXPECT(Call16(Dos16TimerStop, periodic), ERROR_TS_HANDLE);
    }
    OK(Close(timed));
}

constexpr Role Roles[] = {
    {"SystemSemaphores16", SystemSemaphores},
    {"MuxSemWaits16", MuxSemWaits},
    {"Queues16", Queues},
    {"SemaphoreOwner16", SemaphoreOwner},
    {"SemaphoreWaiter16", SemaphoreWaiter},
    {"QueueOwner16", QueueOwner},
    {"QueueWriter16", QueueWriter},
    {"Timers16", Timers},
};

} // namespace

std::span<const Role> Roles16() {
    return Roles;
}
