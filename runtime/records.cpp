// Records of all threads reach the file whole, and in the order in which they began.
//
// A record takes a ticket as it begins and is written into its thread's own buffer; when it ends,
// it is published in the slot of its ticket, and whichever thread finds the file free copies the
// published records to it in ticket order. A lock handed over for every record would let eight
// threads go no faster than one: here only the ticket is taken by every record, and the file is
// taken by one thread for as many records as are ready. A record whose turn it is when it begins,
// and one too long for its thread's buffer, go straight into the file's buffer instead.
//
// A thread may stop anywhere: killed, ended with its process, or gone into a handler. Nothing
// waits for a ticket whose thread is gone; a thread that comes upon a record of its own that it
// left keeps the lines that it finished.
#include "runtime/records.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <string_view>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/lib/start.h"
#include "os2/process.h"
#include "os2/semaphores.h"
#include "runtime/caller_memory.h"
#include "runtime/log_file.h"
#include "runtime/log_text.h"
#include "runtime/monitor.h"
#include "runtime/reports.h"
#include "runtime/state.h"
#include "runtime/thread.h"
#include "runtime/thread_record.h"

namespace {

// Tickets count round in 29 bits, so that a slot's mark can tell each ticket of a round apart.
// nextTicket has the count below a bit that catches its carry; the file's lock, so that a thread
// alone in tracing takes its ticket and the file in one step; and the gate, which is closed while
// a sole record is open: a ticket taken then is void.
constexpr ULONG TicketMask = 0x1FFFFFFF;
constexpr ULONG Carry = 0x20000000;
constexpr ULONG FileTaken = 0x40000000;
constexpr ULONG Gate = 0x80000000;

constexpr ULONG SlotCount = 0x4000;
constexpr ULONG GivenUp = 0x80000000; // in a slot's mark
constexpr ULONG HasExit = 0x80000000; // in a slot's length

// A record starts only where it has at least this much room, so that few records overflow.
constexpr ULONG BufferSize = 0x20000;
constexpr ULONG Reserve = 0x2000;

constexpr ULONG DrainBatch = 64;
constexpr ULONG RecoveryInterval = 64; // waits between looks at the threads that are waited for

// Each on a line of its own, since consecutive tickets are mostly other threads'.
// The text's place is here, not only in the owner's record: the drainer would otherwise read the
// owner's line for each record, and the owner's next write to it would wait for the line to come
// back.
struct alignas(64) Slot {
    std::atomic<ULONG> mark; // ticket + 1 once published; with GivenUp once given up
    ThreadRecord* owner;
    const char* text;
    ULONG end;    // in the owner's buffer, as ThreadRecord::head counts
    ULONG length; // with HasExit
};

// How far the drainer has copied each thread's buffer, counted as ThreadRecord::head counts. Apart
// from the thread's record, which the thread alone writes.
struct alignas(64) DrainedEnd {
    std::atomic<ULONG> end;
};

alignas(64) std::atomic<ULONG> nextTicket;
alignas(64) std::atomic<ULONG> doneTicket; // the first whose record is not yet in the file
alignas(64) std::atomic<TID> fileOwner;    // the thread that holds FileTaken, once it has noted it
std::atomic<TID> soleOwner;
ULONG soleTicket = 0;
Slot* slots = nullptr;             // SlotCount of them
DrainedEnd* drainedEnds = nullptr; // by thread id

// These two belong to the file's owner, which writes them for many records: each is on lines of
// its own, away from what every thread reads for each record.

// The ticket that the owner waits for.
struct alignas(64) Stall {
    ULONG ticket = TicketMask + 1;
    ULONG rounds = 0;
} stall;

// The record being copied to the file. An owner stopped after the file took the record for good
// and before its ticket was done with has left a record that is whole, and the thread that takes
// over would otherwise copy it a second time.
struct alignas(64) Copying {
    ULONG ticket = 0; // + 1
    KeptEnd before{};
} copying;

HMTX namedMutex = 0;
bool isEnding = false; // the last thread is closing the trace: others will not come back
bool hasEnded = false; // records are dropped

char spareModuleName[CCHMAXPATH]; // for threads without a buffer

// Text written outside any record is dropped here.
char scratch[2 * WriteRoom];

void Discard(Sink& sink) {
    sink.next = scratch;
}

void DiscardFromNowOn(ThreadRecord& record) {
    record.sink = {.next = scratch, .end = std::end(scratch), .drain = Discard, .textMode = true};
    record.recordText = scratch;
}

TID Self() {
    return CurrentTib2().tib2_ultid;
}

TID ThreadOf(const ThreadRecord& record) {
    return TID(&record - threadRecords);
}

Slot& SlotOf(ULONG ticket) {
    return slots[ticket % SlotCount];
}

// Once the process has begun to end, its other threads stay where they were stopped.
bool IsProcessEnding() {
    static PIB* process = nullptr;
    if (!process) {
        TIB* thread = nullptr;
        DosGetInfoBlocks(&thread, &process);
    }
    return isEnding || process->pib_flstatus & PS_XITLST;
}

bool WillComeBack(TID thread) {
    return !IsProcessEnding() &&
           DosSetPriority(PRTYS_THREAD, PRTYC_NOCHANGE, 0, thread) != ERROR_INVALID_THREADID;
}

// A thread that is waited for may be waiting for a processor, which yielding gives it; sleeping is
// for one that takes longer.
void Pause(ULONG& rounds) {
    constexpr ULONG Spins = 64;
    constexpr ULONG Yields = 512;
    if (++rounds < Spins)
        __builtin_ia32_pause();
    else
        DosSleep(rounds < Yields ? 0 : 1);
}

bool IsReady(ULONG ticket) {
    const ULONG mark = SlotOf(ticket).mark.load(std::memory_order_acquire);
    return (mark & ~GivenUp) == ticket + 1;
}

// Fails for a record that was published meanwhile, which is then to be copied after all.
bool GiveUp(ULONG ticket) {
    std::atomic<ULONG>& mark = SlotOf(ticket).mark;
    ULONG seen = mark.load();
    while (seen != ticket + 1 && !mark.compare_exchange_weak(seen, GivenUp | (ticket + 1))) {
    }
    return seen != ticket + 1;
}

// Between the lock and its owner's name lies no call to the system, where alone a thread can be
// stopped inside a record while the process runs on; the end of the process stops threads
// anywhere, and Recover sees to a lock without a name then.
// fileOwner is read first: it changes far less often than the tickets beside the lock.
bool TakeFile() {
    if (fileOwner.load(std::memory_order_relaxed) != 0 ||
        nextTicket.fetch_or(FileTaken) & FileTaken)
        return false;
    fileOwner.store(Self(), std::memory_order_relaxed);
    return true;
}

void LetGoOfFile() {
    fileOwner.store(0, std::memory_order_relaxed);
    nextTicket.fetch_and(~FileTaken);
}

// The thread whose record has this ticket, if one says so. One that is taking a ticket may be about
// to.
ThreadRecord* FindOwner(ULONG ticket, bool& mayBeTaking) {
    const ThreadRecord* const self = &CurrentRecord();
    for (ThreadRecord& record : std::span(threadRecords, ThreadIdLimit)) {
        const RecordPhase phase = record.phase.load(std::memory_order_acquire);
        if (phase == RecordPhase::Taking)
            mayBeTaking |= &record != self && WillComeBack(ThreadOf(record));
        else if (phase != RecordPhase::Closed &&
                 record.ticket.load(std::memory_order_relaxed) == ticket)
            return &record;
    }
    return nullptr;
}

// For the file's owner, held up by a ticket whose record is not published: its thread may be gone.
bool MayGiveUp(ULONG ticket) {
    if (ticket != stall.ticket) {
        stall.ticket = ticket;
        stall.rounds = 0;
        return false;
    }
    if (++stall.rounds % RecoveryInterval != 0)
        return false;
    bool mayBeTaking = false;
    const ThreadRecord* const owner = FindOwner(ticket, mayBeTaking);
    if (owner == &CurrentRecord() || (owner ? WillComeBack(ThreadOf(*owner)) : mayBeTaking))
        return false;
    // The owner may have published the record, and gone on to its next one, since the slot was
    // read: the record would be skipped without a trace.
    return GiveUp(ticket);
}

void CopyToFile(const Slot& slot, ULONG ticket) {
    ThreadRecord& owner = *slot.owner;
    const ULONG length = slot.length & ~HasExit;
    if (length != 0) {
        copying.before = KeptTextEnd();
        std::atomic_signal_fence(std::memory_order_seq_cst);
        copying.ticket = ticket + 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (slot.length & HasExit && IsMonitored())
            CountExit();
        AppendToLog(slot.text, length);
        FinishLogRecord();
        if (IsMonitored())
            ReportFileLength();
    }
    drainedEnds[ThreadOf(owner)].end.store(slot.end, std::memory_order_release);
}

// For the file's owner: copies the records that are next, as far as they are published.
void Drain() {
    for (;;) {
        const ULONG ticket = doneTicket.load(std::memory_order_relaxed);
        const Slot& slot = SlotOf(ticket);
        const ULONG mark = slot.mark.load(std::memory_order_acquire);
        if (mark == ticket + 1)
            CopyToFile(slot, ticket);
        else if (mark != (GivenUp | (ticket + 1)) &&
                 (ticket == (nextTicket.load() & TicketMask) || !MayGiveUp(ticket)))
            return;
        doneTicket.store((ticket + 1) & TicketMask, std::memory_order_release);
    }
}

// A record published while this thread held the file found the file taken, and is left to it.
void ReleaseFile() {
    do {
        LetGoOfFile();
    } while (IsReady(doneTicket.load(std::memory_order_acquire)) && TakeFile() && (Drain(), true));
}

// The tickets taken while the gate was closed are void.
void OpenGate() {
    const ULONG next = nextTicket.fetch_and(~Gate) & TicketMask;
    for (ULONG ticket = (soleTicket + 1) & TicketMask; ticket != next;
         ticket = (ticket + 1) & TicketMask)
        GiveUp(ticket);
    soleOwner = 0;
}

// The file's owner was stopped in the middle of a record, its own or one that it copied.
void TakeOverFileOf(TID holder) {
    DropUnfinishedRecord();
    const ULONG done = doneTicket.load(std::memory_order_relaxed);
    if (copying.ticket == done + 1 && HasKeptTextSince(copying.before)) {
        drainedEnds[ThreadOf(*SlotOf(done).owner)].end.store(SlotOf(done).end,
                                                             std::memory_order_release);
        doneTicket.store((done + 1) & TicketMask, std::memory_order_release);
    }
    ThreadRecord& record = threadRecords[holder];
    if (record.phase == RecordPhase::Direct) {
        GiveUp(record.ticket);
        record.phase = RecordPhase::Closed;
    }
    if (soleOwner == holder)
        OpenGate();
}

// For a thread that waits: the file's owner, or a sole record's, may be gone.
void Recover(ULONG rounds) {
    if (rounds % RecoveryInterval != 0)
        return;
    const TID self = Self();
    TID holder = fileOwner;
    if (holder != 0 && holder != self && nextTicket & FileTaken && !WillComeBack(holder) &&
        fileOwner.compare_exchange_strong(holder, self)) {
        TakeOverFileOf(holder);
        Drain();
        ReleaseFile();
    }
    // The end of the process stops threads at any instruction, also between the lock and its
    // owner's name, where a thread has begun no record of its own and left none unfinished.
    holder = 0;
    if (nextTicket & FileTaken && IsProcessEnding() &&
        fileOwner.compare_exchange_strong(holder, self)) {
        DropUnfinishedRecord();
        Drain();
        ReleaseFile();
    }
    const ULONG next = nextTicket;
    const TID sole = soleOwner;
    if (next & Gate && !(next & FileTaken) && sole != self && !WillComeBack(sole)) {
        GiveUp(soleTicket);
        OpenGate();
    }
}

void HelpOut(ULONG rounds) {
    if (TakeFile()) {
        Drain();
        ReleaseFile();
    }
    Recover(rounds);
}

template <class Condition>
void Await(Condition isMet) {
    for (ULONG rounds = 0; !isMet(); Pause(rounds))
        HelpOut(rounds);
}

ULONG TakeTicket() {
    for (;;) {
        const ULONG taken = nextTicket.fetch_add(1);
        if ((taken & TicketMask) == TicketMask)
            nextTicket.fetch_and(~Carry);
        if (!(taken & Gate)) [[likely]]
            return taken & TicketMask;
        Await([] { return !(nextTicket.load(std::memory_order_relaxed) & Gate); });
    }
}

// Closes the gate, once no other sole record is open, and then takes a ticket: a thread that
// compared and exchanged could wait for ever while others take tickets. Those taken in between
// are void.
ULONG TakeSoleTicket() {
    for (ULONG rounds = 0;;) {
        const ULONG before = nextTicket.fetch_or(Gate);
        if (before & Gate) {
            Pause(rounds);
            HelpOut(rounds);
            continue;
        }
        soleOwner = Self();
        const ULONG ticket = nextTicket.fetch_add(1) & TicketMask;
        if (ticket == TicketMask)
            nextTicket.fetch_and(~Carry);
        for (ULONG taken = before & TicketMask; taken != ticket; taken = (taken + 1) & TicketMask)
            GiveUp(taken);
        soleTicket = ticket;
        return ticket;
    }
}

void GoStraightToFile(Sink&) {
    SyncFromRecord();
    FlushLogFile();
    SyncToRecord();
}

void StartDirect(ThreadRecord& record) {
    record.sink = {
        .next = logSink.next, .end = logSink.end, .drain = GoStraightToFile, .textMode = true};
    record.recordText = logSink.next;
    record.phase.store(RecordPhase::Direct, std::memory_order_release);
}

void AwaitTurn(ThreadRecord& record) {
    const ULONG ticket = record.ticket;
    Await([&] { return doneTicket.load(std::memory_order_acquire) == ticket && TakeFile(); });
}

// The record has outgrown the room in its thread's buffer: it waits for its turn, and the rest of
// it goes straight to the file.
void Overflow(Sink& sink) {
    ThreadRecord& record = reinterpret_cast<ThreadRecord&>(sink);
    AwaitTurn(record);
    const char* const text = record.recordText;
    const ULONG length = record.sink.next - text;
    StartDirect(record);
    AppendToLog(text, length);
    if (logSink.end - logSink.next < WriteRoom)
        FlushLogFile();
    SyncToRecord();
}

// Where the record begins, after the stretch at the end of the buffer that is too short for it.
// The known end of what was copied, which can only lag behind the true one, saves reading the
// drainer's line for most records.
ULONG RoomInBuffer(ThreadRecord& record) {
    const ULONG offset = record.head % BufferSize;
    if (BufferSize - offset < Reserve)
        record.head += BufferSize - offset;
    const auto room = [&] {
        const LONG free = LONG(record.knownDrained + BufferSize - record.head);
        return std::min<LONG>(std::max<LONG>(free, 0), BufferSize - record.head % BufferSize);
    };
    if (room() < LONG(Reserve))
        record.knownDrained = drainedEnds[ThreadOf(record)].end.load(std::memory_order_acquire);
    return room();
}

void StartBuffered(ThreadRecord& record) {
    char* const start = record.buffer + record.head % BufferSize;
    record.sink = {
        .next = start, .end = start + RoomInBuffer(record), .drain = Overflow, .textMode = true};
    record.recordText = start;
    record.phase.store(RecordPhase::Buffered, std::memory_order_release);
}

void SetUp(ThreadRecord& record) {
    record.wasSetUp = true;
    record.buffer = static_cast<char*>(HeapMemory(BufferSize + CCHMAXPATH));
}

void Open(ThreadRecord& record, bool isSole) {
    record.nestingDepth = 0;
    record.knownPageCount = 0;
    record.hasExit = false;
    record.isSole = isSole;
    if (hasEnded) [[unlikely]] {
        DiscardFromNowOn(record);
        return;
    }

    if (!record.wasSetUp) [[unlikely]]
        SetUp(record);

    // Before the ticket: a thread that holds one waits for earlier tickets only.
    const bool isBuffered = record.buffer && !isSole;
    if (isBuffered)
        Await([&] { return RoomInBuffer(record) >= Reserve; });

    // Until the ticket is noted, a ticket that nobody claims may be this thread's.
    record.phase.store(RecordPhase::Taking, std::memory_order_release);

    // A thread that finds no other in tracing takes its ticket and the file at once. That is worth
    // a look for a thread whose records mostly find it so, and only now and then for the others:
    // every look reads a line that the drainer writes.
    constexpr ULONG LookInterval = 16;
    if (isBuffered && (record.wasDirect || ++record.sinceLook % LookInterval == 0)) {
        ULONG next = nextTicket.load(std::memory_order_relaxed);
        const ULONG ticket = next & TicketMask;
        record.wasDirect =
            !(next & (Gate | FileTaken)) && doneTicket.load(std::memory_order_acquire) == ticket &&
            nextTicket.compare_exchange_strong(next, ((ticket + 1) & TicketMask) | FileTaken);
        if (record.wasDirect) {
            fileOwner.store(Self(), std::memory_order_relaxed);
            record.ticket.store(ticket, std::memory_order_relaxed);
            StartDirect(record);
            return;
        }
    }

    const ULONG ticket = isSole ? TakeSoleTicket() : TakeTicket();
    record.ticket.store(ticket, std::memory_order_relaxed);
    if (!isBuffered) {
        record.phase.store(RecordPhase::Buffered, std::memory_order_release);
        AwaitTurn(record);
        StartDirect(record);
    } else {
        StartBuffered(record);
    }
}

// A record that its thread left behind, and that was given up for lost meanwhile, stays lost.
void Publish(ThreadRecord& record, bool wasLeft = false) {
    const ULONG length = record.sink.next - record.recordText;
    record.head += length;
    for (ULONG ticket = record.ticket;;) {
        // The slot is free once its last ticket is done with. The known ticket that is done
        // with, which can only be earlier than the true one, saves reading the drainer's line.
        // A ticket that is done with already was given up.
        ULONG distance = (ticket - record.knownDone) & TicketMask;
        if (distance >= SlotCount)
            Await([&] {
                record.knownDone = doneTicket.load();
                distance = (ticket - record.knownDone) & TicketMask;
                return distance < SlotCount || distance > TicketMask / 2;
            });
        // The slot's mark is of an earlier ticket, unless this one was given up, when it may be
        // of this one or a later one.
        Slot& slot = SlotOf(ticket);
        ULONG mark = slot.mark.load();
        const ULONG age = (ticket + 1 - (mark & ~GivenUp)) & TicketMask;
        // A plain store does not hold the thread up while the slot's line comes over from the
        // drainer. Giving up the ticket meanwhile would take a thread that is still running for
        // gone, which is not done: then the record could be lost here without notice.
        if (distance < SlotCount && age != 0 && age < TicketMask / 2) {
            slot.owner = &record;
            slot.text = record.buffer + (record.head - length) % BufferSize;
            slot.end = record.head;
            slot.length = length | (record.hasExit ? HasExit : 0);
            slot.mark.store(ticket + 1, std::memory_order_release);
            break;
        }
        // Given up for lost while this thread was held up: the record takes a new place.
        if (wasLeft) {
            record.head -= length;
            break;
        }
        record.phase.store(RecordPhase::Taking);
        ticket = TakeTicket();
        record.ticket = ticket;
        record.phase.store(RecordPhase::Buffered);
    }
    record.phase.store(RecordPhase::Closed, std::memory_order_release);
    DiscardFromNowOn(record);

    // Taking the file over from another thread moves all that it writes to this one's cache, so
    // records are copied in batches, unless each is to reach the file as it ends: with wrapping,
    // and for the monitor, which hears of lengths only until the exit list runs.
    const auto isBatch = [&] {
        return runtime.options.fileWrappingLength != 0 || IsMonitored() ||
               ((record.ticket - record.knownDone) & TicketMask) >= DrainBatch;
    };
    if (!isBatch())
        return;
    record.knownDone = doneTicket.load(std::memory_order_relaxed);
    if (isBatch() && TakeFile()) {
        Drain();
        ReleaseFile();
    }
}

void CloseDirect(ThreadRecord& record) {
    const ULONG done = (record.ticket + 1) & TicketMask;
    doneTicket.store(done, std::memory_order_release);
    record.phase.store(RecordPhase::Closed, std::memory_order_release);
    DiscardFromNowOn(record);
    if (record.isSole) {
        record.isSole = false;
        OpenGate();
    }

    // No ticket taken since: nothing to copy.
    fileOwner.store(0, std::memory_order_relaxed);
    ULONG alone = done | FileTaken;
    if (nextTicket.compare_exchange_strong(alone, done))
        return;
    fileOwner.store(Self(), std::memory_order_relaxed);
    Drain();
    ReleaseFile();
}

void FinishInFile(ThreadRecord& record) {
    SyncFromRecord();
    if (record.hasExit && IsMonitored())
        CountExit();
    FinishLogRecord();
    if (IsMonitored())
        ReportFileLength();
}

// A record is a must-complete section, so that the program's Ctrl+C handler does not run in the
// middle of a line. Counting in the TIB is all that the two system calls do, unless a signal is
// waiting.

void HoldSignals(TIB2& thread) {
    ++thread.tib2_usMCCount;
}

void ReleaseSignals(volatile TIB2& thread) {
    const USHORT count = thread.tib2_usMCCount - 1;
    thread.tib2_usMCCount = count;
    if (count == 0 && thread.tib2_fMCForceFlag) [[unlikely]] {
        ULONG nesting = 0;
        DosEnterMustComplete(&nesting);
        DosExitMustComplete(&nesting);
    }
}

// Left by a fatal report in the middle of copying, whose exit list makes traced calls.
void TakeBackFile() {
    TakeOverFileOf(Self());
    Drain();
    ReleaseFile();
}

void Begin(bool isSole) {
    TIB2& thread = CurrentTib2();
    HoldSignals(thread);
    if (!threadRecords) [[unlikely]]
        SetUpRecords();
    ThreadRecord& record = threadRecords[thread.tib2_ultid];
    if (record.phase.load(std::memory_order_relaxed) != RecordPhase::Closed) [[unlikely]]
        CloseAbandonedRecord();
    if (fileOwner.load(std::memory_order_relaxed) == thread.tib2_ultid) [[unlikely]]
        TakeBackFile();
    Open(record, isSole);
}

} // namespace

ThreadRecord* threadRecords = nullptr;

// The tables lie out of the way of the program's memory, as the runtime's heap does: in the
// runtime's own data they would move every block that the program allocates.
void SetUpRecords() {
    if (threadRecords)
        return;
    void* const memory = HeapMemory(ThreadIdLimit * (sizeof(ThreadRecord) + sizeof(DrainedEnd)) +
                                    SlotCount * sizeof(Slot));
    if (!memory)
        ReportFatalError("Unable to obtain log file semaphore");
    threadRecords = static_cast<ThreadRecord*>(memory);
    drainedEnds = reinterpret_cast<DrainedEnd*>(threadRecords + ThreadIdLimit);
    slots = reinterpret_cast<Slot*>(drainedEnds + ThreadIdLimit);
}

TID CurrentThreadId() {
    return CurrentTib2().tib2_ultid;
}

void BeginRecord() {
    Begin(false);
}

void BeginSoleRecord() {
    Begin(true);
}

namespace {

// The fault handlers of the records' guards, one for each trace library. They are learnt as their
// records begin, and once learnt only read.
using ERR = decltype(EXCEPTIONREGISTRATIONRECORD::ExceptionHandler);
constexpr ULONG GuardHandlerLimit = 64;
std::atomic<ERR> guardHandlers[GuardHandlerLimit];
std::atomic<ULONG> guardHandlerCount = 0;

bool IsGuardHandler(ERR handler) {
    const ULONG count =
        std::min(guardHandlerCount.load(std::memory_order_acquire), GuardHandlerLimit);
    for (ULONG i = 0; i < count; ++i)
        if (guardHandlers[i].load(std::memory_order_relaxed) == handler)
            return true;
    return false;
}

// Two threads that learn the same handler at once may both keep it, which costs a slot.
void LearnGuardHandler(ERR handler) {
    if (handler == nullptr || IsGuardHandler(handler))
        return;
    const ULONG slot = guardHandlerCount.load(std::memory_order_relaxed);
    if (slot < GuardHandlerLimit) {
        guardHandlers[slot].store(handler, std::memory_order_relaxed);
        guardHandlerCount.fetch_add(1, std::memory_order_release);
    }
}

} // namespace

void BeginGuardedRecordOf(PCVOID guard) {
    LearnGuardHandler(static_cast<const EXCEPTIONREGISTRATIONRECORD*>(guard)->ExceptionHandler);
    Begin(false);
}

// A guard's registration lies in the tracer's frames; what follows it is the program's, and may be
// anything, so it is probed before it is read.
PCVOID ProgramHandlerChain(PCVOID head) {
    const auto* registration = static_cast<const EXCEPTIONREGISTRATIONRECORD*>(head);
    while (registration != nullptr && reinterpret_cast<ULONG>(registration) != END_OF_CHAIN &&
           IsReadable(Address(registration), sizeof *registration) &&
           IsGuardHandler(registration->ExceptionHandler))
        registration = registration->prev_structure;
    return registration;
}

void EndRecord() {
    ThreadRecord& record = CurrentRecord();
    switch (record.phase.load(std::memory_order_relaxed)) {
    case RecordPhase::Buffered:
        Publish(record);
        break;
    case RecordPhase::Direct:
        FinishInFile(record);
        CloseDirect(record);
        break;
    case RecordPhase::Closed:
    case RecordPhase::Taking:
        break;
    }
    ReleaseSignals(CurrentTib2());
}

void EndSoleLines() {
    ThreadRecord& record = CurrentRecord();
    if (record.phase == RecordPhase::Direct) {
        SyncFromRecord();
        KeepLogText();
        FlushLogFile();
        CloseDirect(record);
    }
    ReleaseSignals(CurrentTib2());
}

void SyncFromRecord() {
    logSink.next = CurrentRecord().sink.next;
}

void SyncToRecord() {
    Sink& sink = CurrentRecord().sink;
    sink.next = logSink.next;
    sink.end = logSink.end;
}

bool IsRecordInMidLine() {
    const ThreadRecord& record = CurrentRecord();
    if (record.phase == RecordPhase::Direct) {
        SyncFromRecord();
        return IsInMidLine();
    }
    return record.sink.next != record.recordText && record.sink.next[-1] != '\n';
}

// The running thread comes upon a record of its own after a fault or a fatal report inside it, and
// when records are nested. The lines that it finished stay.
void CloseAbandonedRecord() {
    ThreadRecord& record = CurrentRecord();
    if (record.phase == RecordPhase::Buffered) {
        const std::string_view text(record.recordText, record.sink.next - record.recordText);
        const size_t lastLineEnd = text.rfind('\n');
        record.sink.next = record.recordText + (lastLineEnd == text.npos ? 0 : lastLineEnd + 1);
        Publish(record, true);
    } else if (record.phase == RecordPhase::Direct) {
        SyncFromRecord();
        DropUnfinishedLine();
        CloseDirect(record);
    }
    record.nestingDepth = 0;
}

void CloseAllRecords() {
    isEnding = true;
    CloseAbandonedRecord();
}

char* ModuleNameBuffer() {
    const ThreadRecord& record = CurrentRecord();
    return record.buffer ? record.buffer + BufferSize : spareModuleName;
}

bool CreateLogMutex(PCSZ name) {
    return DosCreateMutexSem(name, &namedMutex, 0, FALSE) == NO_ERROR;
}

void CloseLogMutex() {
    hasEnded = true;
    if (namedMutex == 0)
        return;
    while (DosReleaseMutexSem(namedMutex) == NO_ERROR) {
    }
    DosCloseMutexSem(namedMutex);
}
