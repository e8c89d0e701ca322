// The queue calls of 16-bit programs. Their handle is the number of the queue's object, and an
// element has a 16-bit code of its own.
//
// The queue carries only the address of an element. A writer in another process therefore puts
// the data in a segment that it has given to the owner, as OS/2 requires, and the owner maps the
// gift when it reads.

#include "os2/errors.h"
#include "os2/queues.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/ipc/objects.h"
#include "platform/ipc/queues.h"
#include "platform/ipc/ram_semaphores.h"
#include "platform/ipc/shared_memory.h"
#include "platform/ipc/system_semaphores.h"

using namespace ipc;

namespace {

HQUEUE FullHandle(HQUEUE16 queue) {
    const ULONG number = queue;
    return number - 1 < MostObjects ? LHANDLE(openings[number].handle) : NULLHANDLE;
}

// The parameters that reading and peeking share.
struct Reading {
    HQUEUE16 handle;
    QUEUERESULT* request;
    USHORT* length;
    Far16<void>* data;
    UCHAR noWait;
    BYTE* priority;
    HSEM16 semaphore;
};

// A RAM semaphore is checked before the table's lock, since that may accept gifts.
bool IsValid(const Reading& reading) {
    return IsWritable(reading.request) && IsWritable(reading.length) && IsWritable(reading.data) &&
           IsWritable(reading.priority) && reading.noWait <= DCWW_NOWAIT &&
           (!IsRamSemaphore(reading.semaphore) || IsWritable(reading.semaphore.Flat()));
}

APIRET AwaitElements(TableLock& lock, const Reading& reading, Queue*& queue) {
    return AwaitElements(
        lock, FullHandle(reading.handle), reading.noWait,
        [&](Queue& watched) {
            if (!reading.semaphore)
                return NO_ERROR;
            if (!IsRamSemaphore(reading.semaphore) && !FindOpenSemaphore16(reading.semaphore))
                return ERROR_INVALID_PARAMETER;
            watched.semaphore16 = reading.semaphore.Bits();
            return NO_ERROR;
        },
        queue);
}

// The element before the one of `code`, where 0 stands for the first.
std::optional<ULONG> FindPrevious16(Queue& queue, USHORT code) {
    if (code == 0)
        return NoRecord;
    for (ULONG previous = NoRecord, next; (next = ElementAfter(queue, previous)); previous = next)
        if (table->elements[next].code16 == code)
            return previous;
    return std::nullopt;
}

// A 32-bit writer's address is given in the 16:16 form where it has one.
// False when the reader's memory has gone; the element then stays where it is.
bool Deliver(const QueueElement& element, const Reading& reading) {
    const bool converts = !element.isFar16 && element.data < TiledLimit;
    const Far16<void> data =
        converts ? ToFar16(PointerTo<void>(element.data)) : Far16<void>::FromBits(element.data);
    if (!WriteGuest(reading.request, {USHORT(element.writer), USHORT(element.request)}) ||
        !WriteGuest(reading.length, USHORT(element.length)) || !WriteGuest(reading.data, data) ||
        !WriteGuest(reading.priority, BYTE(element.priority)))
        return false;
    MapGifts();
    return true;
}

} // namespace

// A RAM semaphore lies in the owner's memory. Another process can reach it only where that is
// shared, and then even if it has not mapped that memory itself.
void ipc::ClearQueueSemaphore16(Queue& queue) {
    const HSEM16 semaphore = HSEM16::FromBits(queue.semaphore16);
    if (!IsRamSemaphore(semaphore)) {
        if (Object* const object = FindSemaphore16(semaphore))
            ClearSemaphore16(object->semaphore16);
        return;
    }
    if (queue.owner != CurrentProcessId()) {
        ReachSharedBytes(AddressOf(semaphore.Flat()), sizeof(ULONG), ClearRamSemaphoreAt);
        return;
    }
    MapGifts(); // or the check could accept them, which takes the lock
    if (IsWritable(semaphore.Flat()))
        ClearRamSemaphoreAt(semaphore.Flat());
}

APIRET16 Dos16CreateQueue(Far16<HQUEUE16> queue, USHORT order, Far16<const char> name) {
    if (!IsWritable(queue.Flat()))
        return ERROR_INVALID_PARAMETER;
    if (order > QUE_PRIORITY)
        return ERROR_QUE_INVALID_PRIORITY;
    HQUEUE handle;
    const APIRET error = DosCreateQueue(&handle, order, name.Flat());
    if (!error && !WriteGuest(queue.Flat(), HQUEUE16(NumberIn(handle)))) {
        DosCloseQueue(handle);
        return ERROR_INVALID_PARAMETER;
    }
    return APIRET16(error);
}

APIRET16 Dos16OpenQueue(Far16<USHORT> owner, Far16<HQUEUE16> queue, Far16<const char> name) {
    if (!IsWritable(owner.Flat()) || !IsWritable(queue.Flat()))
        return ERROR_INVALID_PARAMETER;
    PID process;
    HQUEUE handle;
    const APIRET error = DosOpenQueue(&process, &handle, name.Flat());
    if (!error && (!WriteGuest(owner.Flat(), USHORT(process)) ||
                   !WriteGuest(queue.Flat(), HQUEUE16(NumberIn(handle))))) {
        DosCloseQueue(handle);
        return ERROR_INVALID_PARAMETER;
    }
    return APIRET16(error);
}

APIRET16 Dos16CloseQueue(HQUEUE16 queue) {
    return APIRET16(DosCloseQueue(FullHandle(queue)));
}

APIRET16 Dos16PurgeQueue(HQUEUE16 queue) {
    return APIRET16(DosPurgeQueue(FullHandle(queue)));
}

APIRET16 Dos16QueryQueue(HQUEUE16 queue, Far16<USHORT> count) {
    ULONG elements;
    const APIRET error = DosQueryQueue(FullHandle(queue), &elements);
    if (!error && !WriteGuest(count.Flat(), USHORT(elements)))
        return ERROR_INVALID_PARAMETER;
    return APIRET16(error);
}

APIRET16 Dos16WriteQueue(HQUEUE16 queue, USHORT request, USHORT length, Far16<const void> data,
                         UCHAR priority) {
    return APIRET16(
        WriteElement(FullHandle(queue), request, length, data.Bits(), priority, /*isFar16=*/true));
}

APIRET16 Dos16ReadQueue(HQUEUE16 queue, Far16<QUEUERESULT> request, Far16<USHORT> length,
                        Far16<Far16<void>> data, USHORT element, UCHAR noWait, Far16<BYTE> priority,
                        HSEM16 semaphore) {
    const Reading reading{queue,  request.Flat(),  length.Flat(), data.Flat(),
                          noWait, priority.Flat(), semaphore};
    if (!IsValid(reading))
        return ERROR_INVALID_PARAMETER;
    TableLock lock;
    Queue* found;
    if (const APIRET error = AwaitElements(lock, reading, found))
        return APIRET16(error);
    const auto previous = FindPrevious16(*found, element);
    if (!previous)
        return ERROR_QUE_ELEMENT_NOT_EXIST;
    if (!Deliver(table->elements[ElementAfter(*found, *previous)], reading))
        return ERROR_INVALID_PARAMETER;
    RemoveElementAfter(*found, *previous);
    return NO_ERROR;
}

APIRET16 Dos16PeekQueue(HQUEUE16 queue, Far16<QUEUERESULT> request, Far16<USHORT> length,
                        Far16<Far16<void>> data, Far16<USHORT> element, UCHAR noWait,
                        Far16<BYTE> priority, HSEM16 semaphore) {
    const Reading reading{queue,  request.Flat(),  length.Flat(), data.Flat(),
                          noWait, priority.Flat(), semaphore};
    USHORT after = 0;
    if (!IsValid(reading) || !ReadGuest(element.Flat(), after))
        return ERROR_INVALID_PARAMETER;
    TableLock lock;
    Queue* found;
    if (const APIRET error = AwaitElements(lock, reading, found))
        return APIRET16(error);
    const auto previous = FindPrevious16(*found, after);
    const ULONG current = previous ? ElementAfter(*found, *previous) : NoRecord;
    const ULONG next = after == 0 ? current : ElementAfter(*found, current);
    if (!previous || next == NoRecord)
        return ERROR_QUE_ELEMENT_NOT_EXIST;
    if (!WriteGuest(element.Flat(), USHORT(table->elements[next].code16)) ||
        !Deliver(table->elements[next], reading))
        return ERROR_INVALID_PARAMETER;
    return NO_ERROR;
}
