/*
 * Copies the named 16-bit semaphores and shared memory out of the object table. One lock covers
 * the whole walk, so both lists show the same moment, and they remain usable after it is released.
 */
#include "platform/ipc/inventory.h"

#include "platform/ipc/objects.h"

namespace ipc {

Inventory TakeInventory() {
    Inventory inventory;
    const TableLock lock;
    for (Object& object : table->objects.All()) {
        // Memory that is only given or got has no name, and no record.
        const bool isSemaphore = object.kind == Kind::Semaphore16;
        if ((!isSemaphore && object.kind != Kind::Memory) || !object.hasName)
            continue;
        ListedObject listed{
            USHORT(NumberIn(object.handle)), object.name, object.holders, {}, 0, 0, 0};
        // Holdings refer to objects by number, so all of them are searched for each object listed.
        for (const Holding& holding : table->holdings.All())
            if (holding.object == NumberIn(object.handle))
                listed.processes.push_back(holding.process);
        if (isSemaphore) {
            const Semaphore16& semaphore = object.semaphore16;
            // The owner counts only while the semaphore is set.
            listed.owner = semaphore.isSet ? ThreadOf(semaphore.owner) : 0;
            listed.requests = semaphore.requests;
            inventory.semaphores16.push_back(std::move(listed));
        } else {
            listed.address = object.memory.address;
            inventory.sharedMemory.push_back(std::move(listed));
        }
    }
    return inventory;
}

} // namespace ipc
