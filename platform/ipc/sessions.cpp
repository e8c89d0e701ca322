#include "platform/ipc/sessions.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "os2/errors.h"
#include "os2/sessions.h"
#include "platform/core/address_space.h"
#include "platform/core/home.h"
#include "platform/core/process_table.h"
#include "platform/core/threads.h"
#include "platform/files/paths.h"
#include "platform/loader/module_files.h"

namespace {

// Names the socket on which a new session says whether its program could be loaded.
constexpr char ReportVariable[] = "OS2RUN_START_REPORT";

struct Report {
    APIRET result;
    char failingObject[CCHMAXPATH];
};

struct Command {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string folder;
};

std::vector<char*> ToVector(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

Command MakeCommand(PID id, const std::string& hostProgram, PCSZ inputs, int reportSocket) {
    Command command{
        {LauncherPath(), "--child", std::to_string(id), ToOs2Path(hostProgram),
         inputs ? inputs : ""},
        {ReportVariable + ("=" + std::to_string(reportSocket)), "OS2RUN_HOME=" + HomeFolder()},
        {}};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("OS2RUN_HOME="))
            command.environment.push_back(*variable);
    if (ToHostPath(".", command.folder) != NO_ERROR)
        command.folder = ".";
    return command;
}

// The process in between ends at once, so that a session that ends leaves no zombie with this one.
// Other threads may hold locks at the fork: the copies make nothing but system calls.
bool Spawn(Command command, int reportSocket) {
    const std::vector<char*> arguments = ToVector(command.arguments);
    const std::vector<char*> environment = ToVector(command.environment);
    sigset_t noSignals;
    sigemptyset(&noSignals);

    const pid_t between = fork();
    if (between == 0) {
        if (fork() == 0 && chdir(command.folder.c_str()) == 0) {
            fcntl(reportSocket, F_SETFD, 0);
            sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            execve(arguments[0], arguments.data(), environment.data());
        }
        _exit(0);
    }
    while (between > 0 && waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
    }
    return between > 0;
}

Report AwaitReport(int socket) {
    Report report;
    ssize_t count;
    do {
        const BlockingRegion blocking;
        count = recv(socket, &report, sizeof report, 0);
    } while (count < 0 && errno == EINTR);
    return count == sizeof report ? report : Report{ERROR_GEN_FAILURE, {}};
}

Report Start(PCSZ program, PCSZ inputs, PID& id) {
    std::string hostProgram;
    if (const APIRET error = FindProgramFile(program, hostProgram))
        return {error, {}};
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return {ERROR_TOO_MANY_OPEN_FILES, {}};
    const auto [ours, theirs] = sockets;

    id = ReserveProcessId();
    const bool isSpawned = Spawn(MakeCommand(id, hostProgram, inputs, theirs), theirs);
    close(theirs);
    const Report report = isSpawned ? AwaitReport(ours) : Report{ERROR_NO_PROC_SLOTS, {}};
    close(ours);
    return report;
}

} // namespace

void ReportSessionStart(APIRET result, std::string_view failingObject) {
    const char* const setting = std::getenv(ReportVariable);
    if (!setting)
        return;
    const int socket = std::atoi(setting);
    unsetenv(ReportVariable);
    Report report{result, {}};
    failingObject.copy(report.failingObject, sizeof report.failingObject - 1);
    send(socket, &report, sizeof report, MSG_NOSIGNAL);
    close(socket);
}

// A session has no screen of its own here: it shares the terminal, in the foreground or not.
APIRET DosStartSession(const STARTDATA* given, ULONG* session, PID* process) {
    if (!IsReadable(given, sizeof given->Length) ||
        given->Length < offsetof(STARTDATA, Environment) || !IsReadable(given, given->Length))
        return ERROR_INVALID_PARAMETER;
    STARTDATA start{};
    std::memcpy(&start, given, std::min<size_t>(given->Length, sizeof start));
    const ULONG objectSize = start.ObjectBuffer ? start.ObjectBuffLen : 0;
    if (!IsWritable(session) || !IsWritable(process) || !IsReadableString(start.PgmName) ||
        (start.PgmInputs && !IsReadableString(start.PgmInputs)) ||
        !IsWritable(start.ObjectBuffer, objectSize))
        return ERROR_INVALID_PARAMETER;
    if (start.Environment || start.TraceOpt || (start.Related && start.TermQ))
        return ERROR_NOT_SUPPORTED;

    PID id = 0;
    const Report report = Start(start.PgmName, start.PgmInputs, id);
    if (objectSize)
        start.ObjectBuffer[std::string_view(report.failingObject)
                               .copy(start.ObjectBuffer, objectSize - 1)] = '\0';
    if (report.result == NO_ERROR)
        *session = *process = id;
    return report.result;
}
