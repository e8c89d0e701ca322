// VARNOK, the console front end.
#include <utility>

#include "common/version.h"
#include "frontends/common/single_instance.h"
#include "frontends/console/jobs.h"

namespace {

HMTX instanceMutex;
ExecutableFile executable;

void Run(Arguments arguments) {
    const CommandLine line = ParseCommandLine(arguments);
    Require(ClaimSingleInstance(instanceMutex));
    switch (*line.mode) {
    case Mode::Enablement:
        return EnableTrace(line, executable);
    case Mode::Customization:
        return CustomizeTrace(line);
    case Mode::Control:
        return ControlTrace(line);
    case Mode::Summarization:
        return SummarizeTrace(line);
    }
}

void CleanUp() {
    CloseExecutable(executable);
    if (instanceMutex != NULLHANDLE)
        DosCloseMutexSem(std::exchange(instanceMutex, NULLHANDLE));
}

} // namespace

int main(int count, char** arguments) {
    return RunConsoleProgram({ApplicationName, ProductName, Run, CleanUp}, count, arguments);
}
