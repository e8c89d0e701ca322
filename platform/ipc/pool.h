// Records of one kind in the object table. Only the part that has been needed is ever touched.
#pragma once

#include <cstring>
#include <ranges>
#include <span>

#include "platform/ipc/journal.h"

namespace ipc {

// The table's file is sparse, and touching a hole while the disk is full would be a bus error.
[[nodiscard]] bool ReserveTableSpace(const void* start, ULONG size);

// Records refer to each other by number, counting from 1.
inline constexpr ULONG NoRecord = 0;

// A Record starts with `Logged<> poolLink`.
template <class Record, ULONG Capacity>
class Pool {
public:
    [[nodiscard]] bool Clear() {
        if (!ReserveTableSpace(this, sizeof used + sizeof firstFree))
            return false;
        used = 0;
        firstFree = NoRecord;
        return true;
    }

    // A record of zeros, or null. Nobody cares what a free record held, so its contents may be
    // written without the journal; for that reason a Free is committed before the next Allocate.
    Record* Allocate() {
        Record* record = Find(firstFree);
        if (record)
            firstFree = record->poolLink;
        else if (used < Capacity && ReserveTableSpace(&records[used], sizeof(Record)))
            record = &records[used], used = used + 1;
        else
            return nullptr;
        record->poolLink = InUse;
        constexpr size_t linkSize = sizeof record->poolLink;
        std::memset(reinterpret_cast<BYTE*>(record) + linkSize, 0, sizeof(Record) - linkSize);
        return record;
    }

    void Free(Record& record) {
        record.poolLink = firstFree;
        firstFree = NumberOf(record);
    }

    ULONG NumberOf(const Record& record) const { return ULONG(&record - records) + 1; }
    Record& operator[](ULONG number) { return records[number - 1]; }

    // Null for NoRecord and for any other number that was never given out.
    Record* Find(ULONG number) { return number - 1 < used ? &records[number - 1] : nullptr; }

    static bool IsInUse(const Record& record) { return record.poolLink == InUse; }

    // Records may be freed along the way.
    auto All() { return std::span(records, used) | std::views::filter(IsInUse); }

private:
    static constexpr ULONG InUse = ~0ul;

    Logged<> used;
    Logged<> firstFree;
    Record records[Capacity];
};

} // namespace ipc
