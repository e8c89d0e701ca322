// Marks by which a call shows which open file it is using, so that the handle table can let a file
// go without every read and write taking a lock or a reference: threads that share a handle would
// contend for either on each call.
//
// A thread puts the file in one of its own marks and then checks that the table still holds it;
// whoever takes a file out of the table first changes the table and then looks at every mark.
// With both in one order (sequentially consistent), either the thread sees the change and lets the
// file be, or the one that took the file out sees the mark and keeps the file open until the mark
// is gone. A file is thus never closed under a call, as a reference count would also ensure.
//
// A call that a handler leaves by a long jump keeps its mark, as it would have kept a reference:
// the file then stays open until the process ends, and the thread's other mark serves it from then.
#pragma once

#include <atomic>

struct OpenFile;

using UseMark = std::atomic<const OpenFile*>;

// A mark of the calling thread that shows no file, or null if all are taken or the thread is one
// of the layer's own, which must take a reference instead.
UseMark* FreeUseMark();

// Whether any thread's mark shows `file`.
bool IsFileInUse(const OpenFile* file);
