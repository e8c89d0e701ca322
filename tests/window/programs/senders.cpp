// Two threads that send each other messages, until one ends in the middle of answering.
#include "os2/lib/text_file.h"
#include "os2/pm_windows.h"
#include "os2/process.h"

namespace {

// Numbers from WM_USER up are left to programs, so these do not collide with the system's
// messages.
enum : ULONG { Ready = WM_USER, CountDown, EndThread };

HWND mainClient;
// Written by the worker thread; main reads it after Ready has come, which is posted once it is
// set.
HWND workerClient;

TID ThisThread() {
    TIB* thread;
    PIB* process;
    DosGetInfoBlocks(&thread, &process);
    return thread->tib_ptib2->tib2_ultid;
}

// Runs on the thread that created the window, whichever thread sends.
MRESULT Procedure(HWND window, ULONG message, MPARAM first, MPARAM second) {
    // The thread ends without returning an answer, and the sender waiting in WinSendMsg must still
    // be released.
    if (message == EndThread)
        DosExit(EXIT_THREAD, 0);
    if (message != CountDown)
        return WinDefWindowProc(window, message, first, second);
    // A count of 2 sent to the worker goes as 1 to the main thread and as 0 back to the worker.
    // Each thread answers while its own send is waiting, and the 42 returns through all three
    // calls.
    const ULONG count = LONGFROMMP(first);
    Print("%lu on thread %lu\n", count, ThisThread());
    const HWND other = window == mainClient ? workerClient : mainClient;
    return count ? WinSendMsg(other, CountDown, MPFROMLONG(count - 1), second) : second;
}

void CreateClient(HWND* client) {
    ULONG parts = 0;
    WinCreateStdWindow(HWND_DESKTOP, 0, &parts, "Client", nullptr, 0, 0, 1, client);
}

void Worker(ULONG) {
    const HAB anchor = WinInitialize(0);
    WinCreateMsgQueue(anchor, 0);
    CreateClient(&workerClient);
    WinPostMsg(mainClient, Ready, nullptr, nullptr);
    for (QMSG message; WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(anchor, &message);
}

} // namespace

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    if (!anchor)
        return 2;
    if (!WinCreateMsgQueue(anchor, 0)) {
        // Reading the error clears it, so the second query prints 0.
        const ERRORID error = WinGetLastError(WinInitialize(0));
        Print("no queue: %lX, then %lX\n", error, WinGetLastError(anchor));
        return 1;
    }
    WinRegisterClass(anchor, "Client", Procedure, 0, 0);
    // Made before the worker starts, because the worker posts Ready to this window.
    CreateClient(&mainClient);
    TID worker;
    DosCreateThread(&worker, Worker, 0, CREATE_READY, 0x8000);
    // Messages are taken but not dispatched here; the loop just waits for Ready.
    for (QMSG message{}; message.msg != Ready;)
        WinGetMsg(anchor, &message, NULLHANDLE, 0, 0);

    Print("answer %lu\n",
          LONGFROMMP(WinSendMsg(workerClient, CountDown, MPFROMLONG(2), MPFROMLONG(42))));
    // A window can be destroyed by the thread that created it and no other, so this fails and the
    // worker's window remains.
    const BOOL destroyed = WinDestroyWindow(workerClient);
    Print("destroyed %lu: %lX\n", destroyed, WinGetLastError(anchor));
    WinSendMsg(workerClient, EndThread, nullptr, nullptr);
    // The window went with its thread, so the handle is no longer valid and the post answers 0.
    const BOOL posted = WinPostMsg(workerClient, Ready, nullptr, nullptr);
    Print("posted %lu: %lX\n", posted, WinGetLastError(anchor));
    return 0;
}
