// What every thread has: an exception handler, a message queue, and one way to give both back.
#pragma once

#include "os2/exceptions.h"
#include "os2/pm_messages.h"
#include "os2/process.h"
#include "os2/semaphores.h"

// Lives on its thread's stack, as a registration record must.
struct Thread : EXCEPTIONREGISTRATIONRECORD {
    Thread(PCSZ exceptionText, void (*cleanUp)(Thread&));
    Thread(const Thread&) = delete;
    ~Thread();

    PCSZ exceptionText;

    // Releases what the thread holds, without messages. It runs once, however the thread ends.
    void (*cleanUp)(Thread&);
    void* job = nullptr; // for cleanUp

    HAB anchor = NULLHANDLE;
    HMQ queue = NULLHANDLE;
};

// Each failure of these two is fatal. `purpose` is for the message.
void InitializePm(Thread& thread);
void CreateMessageQueue(Thread& thread, PCSZ purpose);

// Returns at WM_QUIT.
void DispatchMessages(const Thread& thread);

[[nodiscard]] bool StartThread(PFNTHREAD routine);

// Owns a mutex for the length of a block.
struct MutexLock {
    explicit MutexLock(HMTX mutex);
    MutexLock(const MutexLock&) = delete;
    ~MutexLock() { DosReleaseMutexSem(mutex); }

    HMTX mutex;
};

// For a thread that ends in the middle of such a block.
void ReleaseAsOftenAsOwned(HMTX mutex);
