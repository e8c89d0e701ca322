#include "frontends/pm/threads.h"

#include <utility>

#include "frontends/pm/messages.h"
#include "frontends/pm/program.h"
#include "os2/errors.h"

namespace {

constexpr ULONG ThreadStackSize = 32768;
constexpr LONG DefaultQueueSize = 0;

void ReleaseThread(Thread& thread) {
    ReleaseAsOftenAsOwned(program.instanceMutex);
    if (const auto cleanUp = std::exchange(thread.cleanUp, nullptr))
        cleanUp(thread);
    if (thread.queue)
        WinDestroyMsgQueue(std::exchange(thread.queue, NULLHANDLE));
    if (thread.anchor)
        WinTerminate(std::exchange(thread.anchor, NULLHANDLE));
}

ULONG HandleException(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD* registration,
                      CONTEXTRECORD*, PVOID) {
    Thread& thread = *static_cast<Thread*>(registration);
    const ULONG number = report->ExceptionNum;
    if (report->fHandlerFlags & EH_UNWINDING)
        ReleaseThread(thread);
    else if (number == XCPT_SIGNAL) // only ever on the main thread
        ReportPmFatalError("User interrupt");
    else if (number != XCPT_PROCESS_TERMINATE && number != XCPT_ASYNC_PROCESS_TERMINATE &&
             (number & XCPT_FATAL_EXCEPTION) == XCPT_FATAL_EXCEPTION)
        ReportPmFatalError("%s: 0x%08lX", thread.exceptionText, number);
    return XCPT_CONTINUE_SEARCH;
}

} // namespace

Thread::Thread(PCSZ exceptionText, void (*cleanUp)(Thread&))
    : EXCEPTIONREGISTRATIONRECORD{nullptr, HandleException}, exceptionText(exceptionText),
      cleanUp(cleanUp) {
    DosSetExceptionHandler(this);
}

Thread::~Thread() {
    ReleaseThread(*this);
    DosUnsetExceptionHandler(this);
}

void InitializePm(Thread& thread) {
    thread.anchor = WinInitialize(0);
    if (!thread.anchor)
        ReportPmFatalError("Unable to initialize Presentation Manager");
}

void CreateMessageQueue(Thread& thread, PCSZ purpose) {
    thread.queue = WinCreateMsgQueue(thread.anchor, DefaultQueueSize);
    if (!thread.queue)
        ReportPmFatalError("Unable to create %s message queue", purpose);
}

void DispatchMessages(const Thread& thread) {
    for (QMSG message; WinGetMsg(thread.anchor, &message, NULLHANDLE, 0, 0);)
        WinDispatchMsg(thread.anchor, &message);
}

bool StartThread(PFNTHREAD routine) {
    TID id = 0;
    return DosCreateThread(&id, routine, 0, CREATE_READY | STACK_COMMITTED, ThreadStackSize) ==
           NO_ERROR;
}

MutexLock::MutexLock(HMTX mutex) : mutex(mutex) {
    while (DosRequestMutexSem(mutex, SEM_INDEFINITE_WAIT) == ERROR_INTERRUPT) {
    }
}

void ReleaseAsOftenAsOwned(HMTX mutex) {
    while (mutex && DosReleaseMutexSem(mutex) == NO_ERROR) {
    }
}
