#include "platform/ipc/journal.h"

#include <cstring>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/ipc/object_table.h"

namespace ipc {

namespace {

// To the memory it leaves behind, being killed is like taking a signal: only the compiler could
// put this thread's stores out of order.
void SetCount(ULONG count) {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    table->journal.count.store(count, std::memory_order_release);
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

} // namespace

void NoteOldValue(const void* word) {
    Journal& journal = table->journal;
    const ULONG count = journal.count;
    if (count == Journal::Capacity)
        AbandonProcess("too many changes to the object table at once");
    Journal::Note& note = journal.notes[count];
    note.offset = AddressOf(word) - AddressOf(&journal);
    std::memcpy(&note.oldValue, word, sizeof note.oldValue);
    SetCount(count + 1);
}

void Commit() {
    SetCount(0);
}

void RollBack() {
    Journal& journal = table->journal;
    while (const ULONG count = journal.count) {
        const Journal::Note& note = journal.notes[count - 1];
        std::memcpy(PointerTo(AddressOf(&journal) + note.offset), &note.oldValue, sizeof(ULONG));
        SetCount(count - 1);
    }
}

} // namespace ipc
