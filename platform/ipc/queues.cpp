/*
 * Keeps each queue as a singly linked list of pool records in the object table, and implements the
 * 32-bit queue calls on it together with the helpers that the 16-bit calls use. A write fills a
 * record, gives it a 16-bit code, links it where the queue's order wants it, then rouses sleeping
 * readers and signals whatever a read without waiting has left on the queue. Reads and peeks wait
 * for an element, find it by number and copy it out; a read then unlinks it. The links may be
 * followed or changed only under the table's lock.
 */
#include "platform/ipc/queues.h"

#include "os2/queues.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process_table.h"
#include "platform/ipc/events.h"
#include "platform/ipc/objects.h"
#include "platform/ipc/shared_memory.h"
#include "platform/ipc/waiters.h"

using namespace ipc;

namespace {

constexpr std::string_view QueueFolder = "\\QUEUES\\";
constexpr ULONG HighestPriority = 15;

// A queue that nobody reads leaves room for the others, and a 16-bit reader can count its
// elements and tell each from the others.
constexpr ULONG MostElementsPerQueue = std::min<ULONG>(MostQueueElements / 4, 0xFFFF);
// Shares lastElementCode with the code itself, as the bit just above the code's 16.
constexpr ULONG HasWrapped = 0x10000;

// The result is a reference, so Insert and RemoveAfter can rewrite the head of the queue in the
// same way as a link inside it. `previous` must be NoRecord or an element of this very queue.
Logged<>& LinkAfter(Queue& queue, ULONG previous) {
    return previous == NoRecord ? queue.first : table->elements[previous].next;
}

bool HasCode(Queue& queue, ULONG code) {
    for (ULONG next = queue.first; next != NoRecord; next = table->elements[next].next)
        if (table->elements[next].code16 == code)
            return true;
    return false;
}

// Until the codes have run round once, none can be taken.
ULONG NextCode(Queue& queue) {
    ULONG code = USHORT(queue.lastElementCode), wrapped = queue.lastElementCode & HasWrapped;
    // This ends because WriteElement asks for a code only while the queue holds fewer than
    // MostElementsPerQueue, which is at most 0xFFFF, so at least one code is free.
    do {
        wrapped |= code == 0xFFFF ? HasWrapped : 0;
        // Codes run from 1 to 0xFFFF: 0 becomes 1, 0xFFFE becomes 0xFFFF, and 0xFFFF becomes 1
        // again. 0 is left out because a 16-bit reader passes it to mean the first element.
        code = code % 0xFFFF + 1;
    } while (wrapped && HasCode(queue, code));
    queue.lastElementCode = wrapped | code;
    return code;
}

// The element that one of this priority comes after.
ULONG FindPlace(Queue& queue, ULONG priority) {
    if (queue.order != QUE_PRIORITY)
        return queue.order == QUE_LIFO ? NoRecord : ULONG(queue.last);
    ULONG previous = NoRecord;
    // Only a strictly lower priority stops the walk, so equals stay in order of arrival: a new 5
    // in 9, 5, 5, 2 goes between the second 5 and the 2.
    while (const ULONG next = LinkAfter(queue, previous)) {
        if (table->elements[next].priority < priority)
            break;
        previous = next;
    }
    return previous;
}

void Insert(Queue& queue, QueueElement& element) {
    Logged<>& link = LinkAfter(queue, FindPlace(queue, element.priority));
    // The old link has to be saved in the element before the next line overwrites it, or the rest
    // of the queue would be lost.
    element.next = link;
    link = table->elements.NumberOf(element);
    if (element.next == NoRecord)
        queue.last = link;
    queue.count = queue.count + 1;
}

// Needs an element after `previous`, so callers first make sure that the queue is not empty or
// that the search succeeded.
void RemoveAfter(Queue& queue, ULONG previous) {
    Logged<>& link = LinkAfter(queue, previous);
    QueueElement& element = table->elements[link];
    link = element.next;
    // The last element went, so its predecessor becomes the last; that is NoRecord when the queue
    // is now empty, which is what a FIFO Insert then expects.
    if (link == NoRecord)
        queue.last = previous;
    queue.count = queue.count - 1;
    table->elements.Free(element);
    // Allocate clears a recycled record without the journal, so the Free must be committed before
    // another write can get this one.
    Commit();
}

void Purge(Queue& queue) {
    while (queue.count)
        RemoveAfter(queue, NoRecord);
}

// Finds the predecessor by walking from the head, since elements have no link back; nullopt means
// that the number is not in this queue. For NoRecord the walk succeeds at the end of the queue and
// gives the last element, which is why DosReadQueue handles 0 itself.
std::optional<ULONG> FindPrevious32(Queue& queue, ULONG element) {
    ULONG previous = NoRecord;
    for (ULONG next; (next = LinkAfter(queue, previous)) != element; previous = next)
        if (next == NoRecord)
            return std::nullopt;
    return previous;
}

} // namespace

// Null also when the owner has closed the queue or is dead.
Object* ipc::FindQueue(HQUEUE handle) {
    Object* const object = FindOpen(handle, Kind::Queue);
    if (!object)
        return nullptr;
    const PID owner = object->queue.owner;
    if (owner && owner != CurrentProcessId() && !IsProcessAlive(owner))
        ForgetDeadProcesses();
    // The owner is read afresh, not from the copy above, because ForgetDeadProcesses may have
    // changed it.
    return object->queue.owner ? object : nullptr;
}

// `queue` is set even when the result is ERROR_QUE_PROC_NOT_OWNED, but not for an invalid handle,
// so callers must go by the result.
APIRET ipc::FindOwnQueue(HQUEUE handle, Queue*& queue) {
    Object* const object = FindQueue(handle);
    if (!object)
        return ERROR_QUE_INVALID_HANDLE;
    queue = &object->queue;
    return queue->owner == CurrentProcessId() ? NO_ERROR : ERROR_QUE_PROC_NOT_OWNED;
}

APIRET ipc::AwaitElements(TableLock& lock, HQUEUE handle, bool noWait,
                          const std::function<APIRET(Queue&)>& watch, Queue*& queue) {
    for (std::optional<Release> never;;) {
        // The handle is looked up again after every sleep, as the queue may have been closed in
        // the meantime and the old pointer would be stale.
        if (const APIRET error = FindOwnQueue(handle, queue))
            return error;
        // This comes before the count is tested, so the event or semaphore is noted even when an
        // element is there at once, and a bad one is refused in either case.
        if (noWait)
            if (const APIRET error = watch(*queue))
                return error;
        if (queue->count)
            return NO_ERROR;
        if (noWait)
            return ERROR_QUE_EMPTY;
        if (!SleepOn(lock, handle, SEM_INDEFINITE_WAIT, never))
            return ERROR_QUE_NO_MEMORY;
    }
}

ULONG ipc::ElementAfter(Queue& queue, ULONG previous) {
    return LinkAfter(queue, previous);
}

void ipc::RemoveElementAfter(Queue& queue, ULONG previous) {
    RemoveAfter(queue, previous);
}

APIRET ipc::WriteElement(HQUEUE handle, ULONG request, ULONG length, ULONG data, ULONG priority,
                         bool isFar16) {
    const TableLock lock;
    Object* const object = FindQueue(handle);
    if (!object)
        return ERROR_QUE_INVALID_HANDLE;
    Queue& queue = object->queue;
    // The limit is tested first, so a full queue takes no record from the pool.
    QueueElement* const element =
        queue.count < MostElementsPerQueue ? table->elements.Allocate() : nullptr;
    if (!element)
        return ERROR_QUE_NO_MEMORY;
    element->writer = CurrentProcessId();
    element->request = request;
    element->length = length;
    element->data = data;
    element->isFar16 = isFar16;
    // A priority of 20 is stored as 15. Queues of the other orders store 0, and that is what their
    // readers get back.
    element->priority = queue.order == QUE_PRIORITY ? std::min(priority, HighestPriority) : 0;
    element->code16 = NextCode(queue);
    Insert(queue, *element);

    // The element is linked by now, so a reader that wakes finds it. The event and the semaphore
    // stay noted on the queue, and later writes signal them again.
    RouseWaiters(handle);
    if (Object* const event = FindObject(queue.event, Kind::Event))
        PostEvent(*event);
    if (queue.semaphore16)
        ClearQueueSemaphore16(queue);
    return NO_ERROR;
}

namespace {

// The parameters that reading and peeking share.
struct Reading {
    HQUEUE handle;
    REQUESTDATA* request;
    ULONG* length;
    PVOID* data;
    BOOL32 noWait;
    BYTE* priority;
    HEV event;
};

// Must run before the table's lock is taken, because testing memory may accept gifts, which takes
// that lock.
bool IsValid(const Reading& reading) {
    return IsWritable(reading.request) && IsWritable(reading.length) && IsWritable(reading.data) &&
           IsWritable(reading.priority) && reading.noWait <= DCWW_NOWAIT;
}

APIRET AwaitElements(TableLock& lock, const Reading& reading, Queue*& queue) {
    return AwaitElements(
        lock, reading.handle, reading.noWait,
        [&](Queue& watched) {
            // Without an event, one noted by an earlier read stays in force.
            if (reading.event == NULLHANDLE)
                return NO_ERROR;
            if (!FindOpen(reading.event, Kind::Event))
                return ERROR_INVALID_PARAMETER;
            watched.event = reading.event;
            return NO_ERROR;
        },
        queue);
}

// False when the reader's memory has gone; the element then stays where it is.
bool Deliver(const Queue& queue, const QueueElement& element, const Reading& reading) {
    // Only an address from a 16-bit writer needs converting, and only if the queue was created
    // with QUE_CONVERT_ADDRESS; otherwise the stored bits are handed over as they are.
    const bool converts = element.isFar16 && queue.converts;
    const PVOID data =
        converts ? Far16<void>::FromBits(element.data).Flat() : PointerTo(element.data);
    if (!WriteGuest(reading.request, REQUESTDATA{element.writer, element.request}) ||
        !WriteGuest(reading.length, element.length) || !WriteGuest(reading.data, data) ||
        !WriteGuest(reading.priority, BYTE(element.priority)))
        return false;
    // The data may lie in memory that the writer has given to this process, so it is mapped before
    // the caller gets to use the address.
    MapGifts();
    return true;
}

} // namespace

// Does nothing when a process other than the owner leaves.
void ipc::LeaveQueue(Object& object, PID process) {
    if (object.queue.owner != process)
        return;
    Purge(object.queue);
    object.queue.owner = 0;
    object.hasName = FALSE;
    // Threads of the owner that sleep in AwaitElements wake, find the queue without an owner and
    // return ERROR_QUE_INVALID_HANDLE.
    RouseWaiters(object.handle);
    Commit();
}

APIRET DosCreateQueue(HQUEUE* queue, ULONG order, PCSZ name) {
    if (!IsWritable(queue))
        return ERROR_INVALID_PARAMETER;
    const bool converts = order & QUE_CONVERT_ADDRESS;
    // The flag has to be taken off before the comparison, or every converting queue would be
    // refused as having an invalid order.
    order &= ~QUE_CONVERT_ADDRESS;
    if (order > QUE_PRIORITY)
        return ERROR_QUE_INVALID_PRIORITY;
    const std::string key = ReadName(name, QueueFolder);
    if (key.empty())
        return ERROR_QUE_INVALID_NAME;

    const TableLock lock;
    if (FindNamed(key))
        return ERROR_QUE_DUPLICATE;
    Object* const object = CreateObject(Kind::Queue, key, /*isShared=*/false);
    if (!object)
        return ERROR_QUE_NO_MEMORY;
    object->queue.owner = CurrentProcessId();
    object->queue.order = order;
    object->queue.converts = converts;
    // The caller would never learn the handle, so the new object is closed again.
    if (!WriteGuest(queue, object->handle)) {
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosOpenQueue(PID* owner, HQUEUE* queue, PCSZ name) {
    if (!IsWritable(owner) || !IsWritable(queue))
        return ERROR_INVALID_PARAMETER;
    const std::string key = ReadName(name, QueueFolder);

    const TableLock lock;
    Object* const object = FindNamed(key);
    if (!object)
        return ERROR_QUE_NAME_NOT_EXIST;
    if (OpenObject(*object) != NO_ERROR)
        return ERROR_QUE_NO_MEMORY;
    if (!WriteGuest(owner, object->queue.owner) || !WriteGuest(queue, object->handle)) {
        CloseObject(*object);
        return ERROR_INVALID_PARAMETER;
    }
    return NO_ERROR;
}

APIRET DosCloseQueue(HQUEUE queue) {
    const TableLock lock;
    // FindOpen is used here and not FindQueue, so that a handle can still be closed after the
    // owner has left.
    Object* const object = FindOpen(queue, Kind::Queue);
    if (!object)
        return ERROR_QUE_INVALID_HANDLE;
    CloseObject(*object);
    return NO_ERROR;
}

APIRET DosWriteQueue(HQUEUE handle, ULONG request, ULONG length, PVOID data, ULONG priority) {
    return WriteElement(handle, request, length, AddressOf(data), priority, /*isFar16=*/false);
}

APIRET DosReadQueue(HQUEUE handle, REQUESTDATA* request, ULONG* length, PVOID* data, ULONG element,
                    BOOL32 noWait, BYTE* priority, HEV event) {
    const Reading reading{handle, request, length, data, noWait, priority, event};
    if (!IsValid(reading))
        return ERROR_INVALID_PARAMETER;
    TableLock lock;
    Queue* queue;
    if (const APIRET error = AwaitElements(lock, reading, queue))
        return error;
    const auto previous = element == NoRecord ? NoRecord : FindPrevious32(*queue, element);
    if (!previous)
        return ERROR_QUE_ELEMENT_NOT_EXIST;
    // There is an element after `previous`: for 0 because the wait ended with a count above zero,
    // otherwise because the search found it. It is unlinked only after delivery, so a failed copy
    // loses nothing.
    if (!Deliver(*queue, table->elements[LinkAfter(*queue, *previous)], reading))
        return ERROR_INVALID_PARAMETER;
    RemoveAfter(*queue, *previous);
    return NO_ERROR;
}

APIRET DosPeekQueue(HQUEUE handle, REQUESTDATA* request, ULONG* length, PVOID* data, ULONG* element,
                    BOOL32 noWait, BYTE* priority, HEV event) {
    const Reading reading{handle, request, length, data, noWait, priority, event};
    ULONG after = 0;
    if (!IsValid(reading) || !ReadGuest(element, after))
        return ERROR_INVALID_PARAMETER;
    TableLock lock;
    Queue* queue;
    if (const APIRET error = AwaitElements(lock, reading, queue))
        return error;
    // The search only proves that `after` belongs to this queue, since a stale number would lead
    // into other records; 0 passes too. With elements 7, 3 and 9, peeking from 0 gives 7, then 3,
    // then 9, then this error.
    if (!FindPrevious32(*queue, after) || LinkAfter(*queue, after) == NoRecord)
        return ERROR_QUE_ELEMENT_NOT_EXIST;
    const ULONG next = LinkAfter(*queue, after);
    if (!WriteGuest(element, next) || !Deliver(*queue, table->elements[next], reading))
        return ERROR_INVALID_PARAMETER;
    return NO_ERROR;
}

APIRET DosPurgeQueue(HQUEUE handle) {
    const TableLock lock;
    Queue* queue;
    if (const APIRET error = FindOwnQueue(handle, queue))
        return error;
    Purge(*queue);
    return NO_ERROR;
}

APIRET DosQueryQueue(HQUEUE handle, ULONG* count) {
    ULONG elements;
    {
        // FindQueue does not ask who owns the queue, so any process that has it open may count.
        // The lock is gone before the caller's memory is written.
        const TableLock lock;
        const Object* const object = FindQueue(handle);
        if (!object)
            return ERROR_QUE_INVALID_HANDLE;
        elements = object->queue.count;
    }
    return WriteGuest(count, elements) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}
