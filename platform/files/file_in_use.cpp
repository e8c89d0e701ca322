#include "platform/files/file_in_use.h"

#include "platform/core/thread_control.h"

namespace {

// A call may come on top of one that waits, when a signal runs the program's handler there.
constexpr int MarksPerThread = 2;

// Each thread's marks have a cache line of their own, or the threads would contend for it after
// all.
struct alignas(64) ThreadMarks {
    UseMark marks[MarksPerThread];
};

ThreadMarks marksOfThread[HighestThreadId + 1]; // by thread id

} // namespace

UseMark* FreeUseMark() {
    const TID id = CurrentThreadId();
    if (id == 0)
        return nullptr;
    for (UseMark& mark : marksOfThread[id].marks)
        if (!mark.load(std::memory_order_relaxed))
            return &mark;
    return nullptr;
}

// A thread gets its id before it runs, so one that is not yet counted here has no file to show.
bool IsFileInUse(const OpenFile* file) {
    const TID highestId = AllThreads().size();
    for (TID id = FirstThreadId; id <= highestId; ++id)
        for (const UseMark& mark : marksOfThread[id].marks)
            if (mark == file)
                return true;
    return false;
}
