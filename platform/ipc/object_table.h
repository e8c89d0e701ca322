// The semaphores, queues and shared memory of one OS/2 system: a file that its processes all map.
#pragma once

#include <array>

#include "os2/types.h"
#include "platform/core/threads.h"
#include "platform/ipc/pool.h"

namespace ipc {

inline constexpr ULONG MostObjects = 0x4000;
inline constexpr ULONG MostWaiters = 0x1000;
inline constexpr ULONG MostQueueElements = 0x40000;
inline constexpr ULONG MostMuxWaitMembers = 64;

// Names one thread of the system, in 28 bits. Never 0.
enum class ThreadName : ULONG { Nobody };

constexpr ThreadName NameOf(PID process, TID thread) {
    return ThreadName(process * (HighestThreadId + 1) + thread);
}
constexpr PID ProcessOf(ThreadName name) {
    return ULONG(name) / (HighestThreadId + 1);
}
constexpr TID ThreadOf(ThreadName name) {
    return ULONG(name) % (HighestThreadId + 1);
}

// Changed without the table's lock, and so without the journal.
struct Mutex {
    std::atomic<ULONG> state;     // the owner's ThreadName, and flags
    std::atomic<ULONG> requests;  // only the owner writes it
    std::atomic<ThreadName> heir; // has waited so long that the others stand back
};

struct Event {
    Logged<> postCount;
    Logged<> lastPost;         // its number among all posts of the system
    Logged<ThreadName> poster; // while it may yet be the first half of a pulse
    Logged<> postTime;
};

struct MuxWait {
    struct Member {
        Logged<LHANDLE> handle;
        Logged<> user;
    };
    Logged<> flags;
    Logged<> count;
    Member members[MostMuxWaitMembers];

    std::span<Member> Members() { return {members, count}; }
};

struct Queue {
    Logged<PID> owner; // 0 once the owner has closed it
    Logged<> order;
    Logged<> first, last, count;
    Logged<LHANDLE> event;    // posted by each write
    Logged<> semaphore16;     // likewise cleared: a system handle or the owner's RAM semaphore
    Logged<BOOL> converts;    // 16:16 addresses for 32-bit readers
    Logged<> lastElementCode; // of the 16-bit form, with HasWrapped once codes have run round
};

// A system semaphore of 16-bit programs.
struct Semaphore16 {
    Logged<BOOL> isSet;
    Logged<BOOL> isPublic;
    Logged<ThreadName> owner;  // of one that a request set
    Logged<> requests;         // nested ones of a private semaphore's owner
    Logged<BOOL> hasOwnerDied; // until the next request
    Logged<BOOL> isMuxAwaited;
    std::atomic<ULONG> clears; // counts them; the word that single waits sleep on
};

struct SharedMemory {
    Logged<> address, size, flags;
};

enum class Kind : ULONG { Mutex, Event, MuxWait, Queue, Memory, Semaphore16 };

struct Object {
    Logged<> poolLink;
    Logged<Kind> kind;
    Logged<LHANDLE> handle;
    Logged<> holders;
    Logged<BOOL> hasName;
    union {
        Mutex mutex;
        Event event;
        MuxWait muxWait;
        Queue queue;
        SharedMemory memory;
        Semaphore16 semaphore16;
    };
    char name[CCHMAXPATH + 1];
};

// An object lives for as long as a process holds it.
struct Holding {
    Logged<> poolLink;
    Logged<> object;
    Logged<PID> process;
    Logged<> giftAccess; // of memory given to the process that it has yet to map
};

// What ended a wait for events.
struct Release {
    ULONG user;
    LHANDLE event;
    ULONG post;
};

// A thread asleep on an event, a muxwait or a queue.
struct Waiter {
    Logged<> poolLink;
    Logged<ThreadName> thread;
    Logged<LHANDLE> object;
    Logged<BOOL> isWoken; // the word that it sleeps on
    Logged<> user, event, post;
};

struct QueueElement {
    Logged<> poolLink;
    Logged<> next;
    Logged<PID> writer;
    Logged<> request, length, data, priority;
    Logged<BOOL> isFar16; // whether `data` is a 16:16 address
    Logged<> code16;      // tells it from the others of its queue in the 16-bit form
};

struct ObjectTable {
    using Stamp = std::array<char, 64>;

    Stamp stamp; // the boot and the layout for which the rest is valid
    Logged<> lastHandleSerial;
    Logged<> lastPost;
    std::atomic<ULONG> gifts;    // counts them, so that a process can tell without the lock
    std::atomic<ULONG> clears16; // of 16-bit semaphores that a muxwait awaits; it sleeps on this
    Journal journal;
    Pool<Object, MostObjects> objects;
    Pool<Holding, 4 * MostObjects> holdings;
    Pool<Waiter, MostWaiters> waiters;
    Pool<QueueElement, MostQueueElements> elements;
};

// The largest change is a post that releases every waiter, four words each.
static_assert(Journal::Capacity > 4 * MostWaiters);

// Null until this process first needs it.
inline ObjectTable* table;
void AttachTable();

// Excludes the other threads and, through a file lock that ends with its holder, other processes.
// Check the caller's pointers before taking it: a check may accept gifts, which takes it too.
class TableLock {
public:
    TableLock();
    TableLock(const TableLock&) = delete;
    ~TableLock();

    // Commits, and sleeps without the lock.
    void SleepWhileEqual(const void* word, ULONG value, ULONG timeout);
};

} // namespace ipc
