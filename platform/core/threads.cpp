/*
 * Gives each OS/2 thread a slot in a fixed table, a host thread to run on, two tiles for its TIBs
 * and signal stack, and a stack. MakeThread claims a slot and its memory, BecomeThread binds the
 * host thread that calls it, and FinishThread undoes both, so a slot and its id are used again.
 * tableMutex guards the claiming and freeing of slots. Waiters sleep on threadsEnded, which goes
 * up after a slot has been freed.
 */
#include "platform/core/threads.h"

#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <functional>
#include <mutex>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/gates.h"
#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/core/hooks.h"
#include "platform/core/host_signals.h"
#include "platform/core/host_threads.h"
#include "platform/core/local_info.h"
#include "platform/core/process.h"
#include "platform/core/process_status.h"
#include "platform/core/stacks.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

extern "C" void* __libc_stack_end;

constinit thread_local Thread* CurrentThread = nullptr;

namespace {

// Thread 1 initialises and terminates libraries on a stack of this size.
constexpr ULONG SystemStackSize = 0x3F000;
constexpr ULONG BlockVersion = 20;
constexpr ULONG PriorityClassShift = 8;

// A thread's two tiles. FS has the selector of the first, and GS borrows that of the second.
struct ThreadTiles {
    TIB tib;
    TIB2 tib2;
    LINFOSEG* localInfo; // for DosSelToFlat, which has only the caller's FS to find it by
    alignas(TileSize) BYTE signalStack[TileSize];
};
static_assert(offsetof(ThreadTiles, tib2) == sizeof(TIB), "as CurrentTib2 takes it");
static_assert(offsetof(ThreadTiles, localInfo) ==
              offsetof(ThreadTiles, tib2) + OwnLocalInfoAfterTib2);

// Owned by StartThread until the host thread has started, then by RunThread, which deletes it.
struct ThreadStart {
    Thread& thread;
    std::function<void()> run;
};

Thread threads[HighestThreadId];
// How many slots, from the first, have ever been taken. It never falls, so those who walk
// AllThreads must check isAlive.
std::atomic<ULONG> slotsUsed;
std::mutex tableMutex;

// Once a program has asked for the local information segment, each thread has a tile with its own
// copy, whose selector it gets when it loads that of the segment.
bool needsLocalInfo; // needs tableMutex

std::atomic<int> threadsEnded;
// Stored before threadsEnded goes up, so that a woken waiter finds it set.
std::atomic<TID> lastEnded;

Hooks<void (*)(TID)> endHooks;
constinit thread_local ULONG lastPmError = 0;
constinit thread_local std::jmp_buf* threadExit = nullptr;

ThreadTiles& TilesOf(const Thread& thread) {
    return *reinterpret_cast<ThreadTiles*>(thread.tib);
}

// A stack fills its tiles but for the lowest page, which catches an overflow.
StackBounds AllocateStack(ULONG size, bool isGrowing) {
    // SystemStackSize and a page of 0x1000 make 0x40000, four tiles exactly. A size of TiledLimit
    // or more gives 0, not a sum that could wrap.
    const ULONG total = size < TiledLimit ? RoundUp(size + PageSize, TileSize) : 0;
    void* const base = AllocateHighMemory(total);
    if (!base)
        return {};
    DosSetMem(base, PageSize, PAG_DECOMMIT);
    // The bounds leave out the decommitted page, so Discard steps back one page from the bottom to
    // free the whole.
    const StackBounds stack{AddressOf(base) + PageSize, AddressOf(base) + total};
    if (isGrowing)
        MakeGrowingStack(stack);
    return stack;
}

// Needs tableMutex.
bool GiveLocalInfo(Thread& thread) {
    if (thread.localInfo)
        return true;
    thread.localInfo = static_cast<LINFOSEG*>(AllocateHighMemory(sizeof(LINFOSEG)));
    if (!thread.localInfo)
        return false;
    DescribeTile(AddressOf(thread.localInfo), SegmentKind::ReadOnlyData, sizeof(LINFOSEG));
    TilesOf(thread).localInfo = thread.localInfo;
    return true;
}

// Needs tableMutex. The raised endCount lets DosWaitThread tell this thread from a later one in
// the same slot.
void Discard(Thread& thread) {
    FreeMemory(thread.tib);
    FreeMemory(thread.localInfo);
    thread.localInfo = nullptr;
    FreeMemory(PointerTo(thread.ownStack.bottom - PageSize));
    thread.hostId = 0;
    ++thread.endCount;
    thread.isAlive = false;
}

// The thread counts as resting until it runs.
Thread* MakeThread(ULONG stackSize, bool isStackGrowing) {
    const std::lock_guard lock(tableMutex);
    Thread* const thread =
        std::ranges::find_if(threads, [](const Thread& slot) { return !slot.isAlive; });
    if (thread == std::end(threads))
        return nullptr;
    // The lowest free slot is taken: when thread 2 of 1 to 3 ends, the next one made is 2 again.
    thread->id = FirstThreadId + (thread - threads);
    thread->tib = static_cast<TIB*>(AllocateHighMemory(sizeof(ThreadTiles)));
    thread->ownStack = AllocateStack(stackSize, isStackGrowing);
    if (!thread->tib || !thread->ownStack.top || (needsLocalInfo && !GiveLocalInfo(*thread))) {
        Discard(*thread);
        return nullptr;
    }
    KeepFromProgram(thread->tib);

    ThreadTiles& tiles = TilesOf(*thread);
    const ULONG priority =
        CurrentThread ? CurrentTib2().tib2_ulpri : PRTYC_REGULAR << PriorityClassShift;
    tiles.tib = {nullptr, nullptr, nullptr, &tiles.tib2, BlockVersion, thread->id};
    tiles.tib2 = {thread->id, priority, BlockVersion, 0, 0};
    RefreshLocalInfo(*thread);
    thread->isSuspended = false;
    thread->isKilled = false;
    thread->isResting = true;
    thread->isAlive = true;
    slotsUsed = std::max<ULONG>(slotsUsed, thread->id);
    return thread;
}

// Runs on the host thread that is to be `thread`. Parking comes last, when the stacks and FS are
// in place, and before any guest code.
void BecomeThread(Thread& thread, const void* hostStackTop) {
    CurrentThread = &thread;
    thread.hostId = gettid();
    UseGuestStack(thread.ownStack);
    UseSignalStack(TilesOf(thread).signalStack);
    AdoptHostThread(TilesOf(thread).signalStack, hostStackTop);
    UseOwnLocalInfo();
    NoteThreadStart();
    ParkWhileStopped();
}

void FinishThread(Thread& thread) {
    // The hooks run while the thread still has its id, its TIB and its tiles.
    RunThreadEndHooks(thread.id);
    ReleaseOtherThreadsIfHeld();
    // The signal stack lies in the tiles that Discard frees, so the host must let go of it first.
    ReleaseHostThread(TilesOf(thread).signalStack);
    UseSignalStack({});
    const std::lock_guard lock(tableMutex);
    lastEnded = thread.id;
    Discard(thread);
    // Raised only after Discard, so that a waiter who wakes finds the slot dead or reused.
    ++threadsEnded;
    threadsEnded.notify_all();
}

void* RunThread(void* argument) {
    const auto* start = static_cast<ThreadStart*>(argument);
    BecomeThread(start->thread, __builtin_frame_address(0));
    std::jmp_buf exit;
    threadExit = &exit;
    // A thread killed before it ran never runs.
    if (setjmp(exit) == 0 && !start->thread.isKilled)
        start->run();
    // Reached by a routine that returns, by EndThread's jump, and by a thread killed before its
    // start. `start` is deleted last, since it holds the reference to the thread.
    FinishThread(start->thread);
    delete start;
    return nullptr;
}

// The id is stored before the thread runs, since the thread may be the one to read it.
template <class Id>
APIRET StartThread(Id* id, ULONG stackSize, bool isSuspended, bool isStackGrowing,
                   std::function<void()> run) {
    Thread* const thread = MakeThread(stackSize, isStackGrowing);
    if (!thread)
        return ERROR_NOT_ENOUGH_MEMORY;
    if (!WriteGuest(id, Id(thread->id))) {
        const std::lock_guard lock(tableMutex);
        Discard(*thread);
        return ERROR_INVALID_PARAMETER;
    }
    // Set before the host thread exists, so the new thread cannot slip past it into guest code.
    thread->isSuspended = isSuspended;
    auto* const start = new ThreadStart{*thread, std::move(run)};
    if (StartHostThread(RunThread, start))
        return NO_ERROR;
    delete start;
    const std::lock_guard lock(tableMutex);
    Discard(*thread);
    return ERROR_NOT_ENOUGH_MEMORY;
}

// Returns at once if the count has already moved on from `endsSeen`. So the caller reads the count
// first and then checks what it waits for: an end between the two is not slept through.
void WaitForAnEnd(int endsSeen) {
    const BlockingRegion region;
    threadsEnded.wait(endsSeen);
}

APIRET WaitForAnyThread(TID& id, bool shouldWait) {
    const int endsSeen = threadsEnded;
    const auto canEnd = [](const Thread& other) {
        return other.isAlive && &other != CurrentThread;
    };
    if (std::ranges::none_of(AllThreads().subspan(1), canEnd))
        return ERROR_INVALID_THREADID;
    if (!shouldWait)
        return ERROR_THREAD_NOT_TERMINATED;
    WaitForAnEnd(endsSeen);
    id = lastEnded;
    return NO_ERROR;
}

// Without a class, `delta` moves the present level: 0x21E (class 2, level 30) with 5 gives 35,
// held to 31, so 0x21F. With one, it counts from level 0: class 3 with -4 gives 0x300.
void ChangePriority(TIB2& block, ULONG priorityClass, LONG delta) {
    const bool keepsClass = priorityClass == PRTYC_NOCHANGE;
    const LONG level = (keepsClass ? BYTE(block.tib2_ulpri) : 0) + delta;
    if (keepsClass)
        priorityClass = block.tib2_ulpri >> PriorityClassShift;
    block.tib2_ulpri = priorityClass << PriorityClassShift | std::clamp(level, 0L, PRTYD_MAXIMUM);
}

} // namespace

bool GiveThreadsLocalInfo() {
    const std::lock_guard lock(tableMutex);
    // Set under the same lock that MakeThread holds, so a thread made later gets its copy there,
    // and those alive now get theirs below.
    needsLocalInfo = true;
    for (Thread& thread : AllThreads())
        if (thread.isAlive) {
            if (!GiveLocalInfo(thread))
                return false;
            RefreshLocalInfo(thread);
        }
    return true;
}

std::span<Thread> AllThreads() {
    return {threads, slotsUsed};
}

Thread* FindThread(TID id) {
    // An id below FirstThreadId wraps to a huge slot, so that one comparison checks both ends.
    const ULONG slot = id - FirstThreadId;
    return slot < HighestThreadId && threads[slot].isAlive ? &threads[slot] : nullptr;
}

void StartFirstThread() {
    // Must come before any other thread is made, to get the first slot and so FirstThreadId. It
    // runs on the calling host thread, not through RunThread.
    Thread* const thread = MakeThread(SystemStackSize, false);
    if (!thread)
        AbandonProcess("out of memory");
    BecomeThread(*thread, __libc_stack_end);
}

void UseGuestStack(StackBounds stack) {
    TIB& tib = CurrentTib();
    tib.tib_pexchain = PointerTo(END_OF_CHAIN);
    tib.tib_pstack = PointerTo(stack.bottom);
    tib.tib_pstacklimit = PointerTo(stack.top);
    Gate.guestStack = stack.top;
    asm volatile("movw %0, %%fs" : : "r"(SelectorOf(AddressOf(&tib))));
}

TID CurrentThreadId() {
    return CurrentThread ? CurrentThread->id : 0;
}

ULONG& LastPmError() {
    return lastPmError;
}

void AtThreadEnd(void (*hook)(TID)) {
    endHooks.Add(hook);
}

void RunThreadEndHooks(TID id) {
    for (const auto* node = endHooks.Newest(); node; node = node->older)
        node->hook(id);
}

void EndThread() {
    // The jump runs no destructors in the frames that it leaves, so nothing there may depend on
    // one.
    std::longjmp(*threadExit, 1);
}

APIRET DosCreateThread(TID* id, PFNTHREAD routine, ULONG argument, ULONG flags, ULONG stackSize) {
    if (!IsWritable(id) || !routine || flags & ~(CREATE_SUSPENDED | STACK_COMMITTED))
        return ERROR_INVALID_PARAMETER;
    return StartThread(id, stackSize, flags & CREATE_SUSPENDED, !(flags & STACK_COMMITTED),
                       [=] { CallGuest(routine, argument); });
}

APIRET16 Dos16CreateThread(Pointer16 routine, Far16<USHORT> id, Far16<BYTE> stackTop) {
    if (!IsWritable(id.Flat()) || !routine || !SegmentSize(stackTop.selector))
        return ERROR_INVALID_PARAMETER;
    // Runtimes pass what the thread is to do in registers, as OS/2 keeps them for it. Where the
    // creator had its own local information segment in one, the new thread gets its own.
    const Registers16 given = CallerRegisters16();
    const LINFOSEG* const creators = CurrentThread->localInfo;
    const SEL creatorsInfo = creators ? SelectorOf(AddressOf(creators)) : 0;
    // The size of 0 still gives a stack of its own, of one tile less a page; the routine runs on
    // the creator's `stackTop` instead.
    return StartThread(id.Flat(), 0, false, false, [=] {
        Registers16 registers = given;
        for (SEL* segment : {&registers.ds, &registers.es})
            if (creatorsInfo && *segment == creatorsInfo)
                *segment = OwnLocalInfoSelector();
        UseGuestStack({TileOf(stackTop.selector), TopOfStack16(stackTop)});
        EnterThread16(routine, stackTop, registers);
    });
}

APIRET16 Dos16SetPrty(USHORT scope, USHORT priorityClass, SHORT delta, USHORT id) {
    return APIRET16(DosSetPriority(scope, priorityClass, delta, id));
}

APIRET DosWaitThread(TID* id, ULONG option) {
    TID wanted = 0;
    if (!ReadGuest(id, wanted) || option > DCWW_NOWAIT)
        return ERROR_INVALID_PARAMETER;
    // An id of 0 asks for whichever thread ends next; on an error 0 is written back.
    if (wanted == 0) {
        const APIRET error = WaitForAnyThread(wanted, option == DCWW_WAIT);
        return WriteGuest(id, wanted) ? error : ERROR_INVALID_PARAMETER;
    }

    const Thread* const thread = FindThread(wanted);
    if (!thread || thread == CurrentThread || wanted == FirstThreadId)
        return ERROR_INVALID_THREADID;
    if (option == DCWW_NOWAIT)
        return ERROR_THREAD_NOT_TERMINATED;
    // The slot may be taken again before the waiter wakes. If thread 5 ends and another becomes
    // thread 5, isAlive is true again but endCount has gone from, say, 2 to 3, which ends the
    // wait.
    for (const ULONG endCount = thread->endCount;;) {
        const int endsSeen = threadsEnded;
        if (!thread->isAlive || thread->endCount != endCount)
            return NO_ERROR;
        WaitForAnEnd(endsSeen);
    }
}

// The priority is recorded, but the host schedules all threads alike.
APIRET DosSetPriority(ULONG scope, ULONG priorityClass, LONG delta, ULONG id) {
    if (scope > PRTYS_THREAD)
        return ERROR_INVALID_SCOPE;
    if (priorityClass > PRTYC_FOREGROUNDSERVER)
        return ERROR_INVALID_PCLASS;
    if (delta < -PRTYD_MAXIMUM || delta > PRTYD_MAXIMUM)
        return ERROR_INVALID_PDELTA;
    if (scope != PRTYS_THREAD && id != 0 && id != CurrentProcessId())
        return ERROR_INVALID_PROCID;

    const std::lock_guard lock(tableMutex);
    // For a thread, 0 means the caller. For the wider scopes `id` names a process, and `only` goes
    // unused.
    const Thread* const only = id ? FindThread(id) : CurrentThread;
    if (scope == PRTYS_THREAD && !only)
        return ERROR_INVALID_THREADID;
    for (Thread& thread : AllThreads())
        if (thread.isAlive && (scope != PRTYS_THREAD || &thread == only)) {
            ChangePriority(TilesOf(thread).tib2, priorityClass, delta);
            RefreshLocalInfo(thread);
        }
    return NO_ERROR;
}
