#include "frontends/common/trace_control.h"

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "os2/modules.h"
#include "os2/process.h"
#include "os2/queues.h"
#include "os2/semaphores.h"

namespace {

// A controller that was killed between its post and its reset has left the programs deaf to that
// semaphore. They look at it from time to time, and listen again once they have seen it reset.
void WithdrawAbandonedPost(PCSZ semaphoreName) {
    constexpr ULONG RecoveryMilliseconds = 500;
    HEV semaphore = NULLHANDLE;
    if (DosOpenEventSem(semaphoreName, &semaphore) != NO_ERROR)
        return;
    ULONG posts = 0;
    if (DosResetEventSem(semaphore, &posts) == NO_ERROR)
        DosSleep(RecoveryMilliseconds);
    DosCloseEventSem(semaphore);
}

// Releases just the programs that wait at this moment. False when none keeps the semaphore alive.
bool Pulse(PCSZ semaphoreName) {
    HEV semaphore = NULLHANDLE;
    if (DosOpenEventSem(semaphoreName, &semaphore) != NO_ERROR)
        return false;
    ULONG posts = 0, nesting = 0;
    DosEnterMustComplete(&nesting); // Ctrl+C must not leave it posted
    DosPostEventSem(semaphore);
    DosResetEventSem(semaphore, &posts);
    DosExitMustComplete(&nesting);
    DosCloseEventSem(semaphore);
    return true;
}

// Nobody knows how many programs are running, so the count is final once it has stopped growing.
ULONG AwaitReplies(HQUEUE queue, ULONG pollMilliseconds) {
    constexpr int QuietPolls = 10;
    ULONG replies = 0;
    ULONG count = 0;
    for (int quiet = 0; DosQueryQueue(queue, &count) == NO_ERROR; ++quiet) {
        if (count != replies)
            quiet = 0;
        replies = count;
        if (quiet == QuietPolls)
            break;
        DosSleep(pollMilliseconds);
    }
    return replies;
}

void ReadReply(HQUEUE queue, ControlReply wanted, std::vector<AnsweringProgram>& programs) {
    REQUESTDATA request{};
    HMODULE program = NULLHANDLE;
    PVOID data = nullptr;
    BYTE priority = 0;
    char path[CCHMAXPATH];
    if (DosReadQueue(queue, &request, &program, &data, 0, DCWW_WAIT, &priority, NULLHANDLE) ==
            NO_ERROR &&
        request.ulData == wanted && DosQueryModuleName(program, sizeof path, path) == NO_ERROR)
        programs.push_back({path, request.pid});
}

} // namespace

ControlAnswers SignalTracedPrograms(ControlReply wanted, ULONG pollMilliseconds) {
    WithdrawAbandonedPost(PauseSemaphoreName);
    WithdrawAbandonedPost(ResumeSemaphoreName);

    // Without the queue the programs still obey; they only cannot say so.
    HQUEUE queue = NULLHANDLE;
    const bool listening = DosCreateQueue(&queue, QUE_FIFO, ControlQueueName) == NO_ERROR;
    const bool signalled = Pulse(wanted == TracePaused ? PauseSemaphoreName : ResumeSemaphoreName);
    if (!listening)
        return {};

    ULONG replies = signalled ? AwaitReplies(queue, pollMilliseconds) : 0;
    ControlAnswers answers{replies != 0, {}};
    for (; replies != 0; --replies)
        ReadReply(queue, wanted, answers.programs);
    DosCloseQueue(queue);
    return answers;
}
