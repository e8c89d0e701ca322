// The other side of a traced process's notices. It is not traced itself.
//
//     PEER pause|resume COUNT   posts, and resets only after COUNT replies and a word from the test
//     PEER monitor              prints notices until a process ends
//     PEER squat                takes the name of the resume semaphore for a mutex
#include <string_view>

#include "common/names.h"
#include "common/notices.h"
#include "os2/modules.h"
#include "os2/queues.h"
#include "tests/runtime/programs/traced_call.h"

namespace {

struct Element {
    REQUESTDATA request;
    ULONG length;
    PVOID data;
};

Element ReadElement(HQUEUE queue) {
    Element element{};
    BYTE priority = 0;
    DosReadQueue(queue, &element.request, &element.length, &element.data, 0, DCWW_WAIT, &priority,
                 0);
    return element;
}

int Control(PCSZ semaphoreName, ULONG count) {
    HQUEUE queue = 0;
    HEV event = 0;
    if (DosCreateQueue(&queue, QUE_FIFO, ControlQueueName) ||
        DosOpenEventSem(semaphoreName, &event))
        return 1;
    DosPostEventSem(event);
    while (count-- != 0) {
        const Element reply = ReadElement(queue);
        char path[CCHMAXPATH]{};
        DosQueryModuleName(reply.length, sizeof path, path);
        Print("%lu from %s\n", reply.request.ulData, FileNamePart(path));
    }
    Await("answered");
    DosResetEventSem(event, &count);
    DosQueryQueue(queue, &count);
    Print("%lu more\n", count);
    return 0;
}

int Monitor() {
    HQUEUE queue = 0;
    if (DosCreateQueue(&queue, QUE_FIFO, MonitorQueueName) != NO_ERROR)
        return 1;
    Print("listening\n");
    for (;;) {
        const auto [request, length, data] = ReadElement(queue);
        Print("%lu %lu ", request.ulData, length);
        if (request.ulData == ProcessStarted) {
            const auto& block = *static_cast<MonitorStartBlock*>(data);
            Print("%lX %s %s\n", block.monitorFlags, FileNamePart(block.executablePath),
                  FileNamePart(block.logPath));
        } else {
            Print("%lu\n", reinterpret_cast<ULONG>(data));
        }
        if (request.ulData == ProcessEnded)
            return 0;
    }
}

int Squat() {
    HMTX mutex = 0;
    return DosCreateMutexSem(ResumeSemaphoreName, &mutex, 0, FALSE) || Await("taken");
}

} // namespace

int main(int, char** arguments) {
    const std::string_view role = arguments[1];
    if (role == "monitor")
        return Monitor();
    if (role == "squat")
        return Squat();
    return Control(role == "pause" ? PauseSemaphoreName : ResumeSemaphoreName,
                   NumberIn(arguments[2]));
}
