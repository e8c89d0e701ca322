// What each thread keeps of the record that it is writing. Threads format their records side by
// side, each into a buffer of its own, and records.cpp puts them into the file in the order in
// which they began.
#pragma once

#include <atomic>

#include "os2/lib/format.h"
#include "runtime/runtime.h"
#include "runtime/thread.h"

enum class RecordPhase : ULONG {
    Closed,
    Taking,   // a ticket
    Buffered, // in the thread's buffer, to be copied to the file in its turn
    Direct,   // straight into the file's buffer: it is this record's turn, and the file is the
              // thread's alone until the record ends
};

// One cache line to a thread, which only the thread itself writes.
struct alignas(64) ThreadRecord {
    Sink sink{}; // over the thread's buffer, or over the file's while the phase is Direct
    ULONG nestingDepth = 0;
    ULONG knownFirstPage = 0; // pages that a probe found readable in this record
    ULONG knownPageCount = 0;
    char* recordText = nullptr; // where the open record begins in the thread's buffer
    std::atomic<ULONG> ticket = 0;
    std::atomic<RecordPhase> phase = RecordPhase::Closed;
    bool isSole = false;    // other threads begin no record until this one ends
    bool hasExit = false;   // for the monitor's count of calls
    bool wasSetUp = false;  // whether the buffer was asked for
    bool wasDirect = false; // whether the last record found that its turn had come
    ULONG sinceLook = 0;
    ULONG knownDone = 0; // a ticket whose record is known to be in the file
    ULONG head = 0;      // where the next record goes, counted in bytes ever written to the buffer
    char* buffer = nullptr; // and a module name; none when there was no memory for one, and then
                            // records go straight to the file
    ULONG knownDrained = 0; // how far the buffer is known to have been copied, as `head` counts
};
static_assert(sizeof(ThreadRecord) == 64);

// By thread id. The table is made as the first record begins, since no thread writes outside one.
extern ThreadRecord* threadRecords;

inline ThreadRecord& CurrentRecord() {
    return threadRecords[CurrentTib2().tib2_ultid];
}

inline Sink& RecordSink() {
    return CurrentRecord().sink;
}

// The head of the running thread's exception handler chain as the program has it, below the guard
// of the open record.
PCVOID ProgramHandlerChain(PCVOID head);

// Whether the open record's text so far ends inside a line.
bool IsRecordInMidLine();

// Inside a sole record (runtime.h), which EndRecord or EndSoleLines ends, the thread may use the
// file as log_file.h has it once it has called SyncFromRecord, and calls SyncToRecord before it
// writes through the record's sink again.
void SyncFromRecord();
void SyncToRecord();

// Ends a sole record whose lines open or close a run, and so do not wrap the file.
void EndSoleLines();
