/*
 * Starts a program in a process of its own and brings up to two records back over one socket pair:
 * how the start went and, for a child, how it ended. StartProgram builds the command, forks twice
 * and waits for the first record. The new process learns its socket's number from an environment
 * variable, and ReportStart answers on it. WillReportEnd has to come before that, because
 * ReportStart decides whether the socket is kept for ReportEnd. The starter's end passes to the
 * caller, who reads the second record with AwaitEnd.
 */
#include "platform/processes/starting.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/home.h"
#include "platform/core/process.h"
#include "platform/core/process_table.h"
#include "platform/core/threads.h"
#include "platform/files/handles.h"
#include "platform/files/paths.h"
#include "platform/loader/module_files.h"

namespace {

// Names the socket on which a new process says whether its program could be loaded.
constexpr char ReportVariable[] = "OS2RUN_START_REPORT";

// Travels as raw bytes, so it holds no pointers, and both ends need the same layout. The new
// process fills in `hostId` itself, since the starter never sees the result of the second fork.
struct StartReport {
    APIRET result;
    pid_t hostId;
    char failingObject[CCHMAXPATH];
};

struct Command {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string folder;
};

// What the new process finds under which host descriptor: the report socket, and for a child its
// handles. The standard streams that it does not inherit read and write nothing.
struct Descriptors {
    int report;
    int reportTarget;
    std::vector<std::pair<int, int>> moves = {}; // from, to
    int empty = -1;
    std::vector<int> copies = {}; // room made before the fork
};

// The pointers lead into `strings`, which must outlive them unchanged. The null at the end is what
// execve stops at.
std::vector<char*> ToVector(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// These are left out of the copied environment because MakeCommand sets its own; an inherited one
// would be a second entry of the same name.
bool IsLayerVariable(std::string_view variable) {
    return variable.starts_with("OS2RUN_HOME=") || variable.starts_with(ReportVariable);
}

// The order of the arguments is fixed. The environment strings of a child come last, as their
// number varies. `report` is the descriptor's number in the new process: 3 gives
// "OS2RUN_START_REPORT=3".
Command MakeCommand(const StartRequest& request, PID id, const std::string& handles, int report) {
    Command command{
        {LauncherPath(), "--child", std::to_string(id), ToOs2Path(request.hostProgram),
         request.tail},
        {ReportVariable + ("=" + std::to_string(report)), "OS2RUN_HOME=" + HomeFolder()},
        {}};
    if (request.isChild) {
        command.arguments.push_back(request.name);
        command.arguments.push_back(handles);
        command.arguments.insert(command.arguments.end(), request.environment.begin(),
                                 request.environment.end());
    }
    for (char** variable = environ; *variable; ++variable)
        if (!IsLayerVariable(*variable))
            command.environment.push_back(*variable);
    // If the current folder has no host path, "." makes the later chdir stay where it is.
    if (ToHostPath(".", command.folder) != NO_ERROR)
        command.folder = ".";
    return command;
}

// Only system calls, since other threads may have held locks at the fork. The copies go above every
// number that is wanted, so that no move overwrites what another has yet to take.
bool PlaceDescriptors(Descriptors& wanted) {
    // With handles 1 and 5 the report goes to 6, so copies start at 7. If 1 and 5 were to change
    // places, moving directly would overwrite one before it was read.
    const int above = wanted.reportTarget + 1;
    std::vector<int>& copies = wanted.copies;
    for (size_t index = 0; index < wanted.moves.size(); ++index)
        if ((copies[index] = fcntl(wanted.moves[index].first, F_DUPFD_CLOEXEC, above)) < 0)
            return false;
    // The copy is needed even when the socket already has its target number: dup2 onto itself
    // would leave close-on-exec set, and execve would close the socket. The copies keep that flag
    // and vanish there.
    const int report = fcntl(wanted.report, F_DUPFD_CLOEXEC, above);
    if (report < 0 || dup2(report, wanted.reportTarget) < 0)
        return false;
    for (size_t index = 0; index < wanted.moves.size(); ++index)
        if (dup2(copies[index], wanted.moves[index].second) < 0)
            return false;
    if (wanted.empty >= 0)
        for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
            if (std::ranges::find(wanted.moves, stream, &std::pair<int, int>::second) ==
                wanted.moves.end())
                dup2(wanted.empty, stream);
    return true;
}

// The process in between ends at once, so that one that ends leaves no zombie with this one.
bool Spawn(Command command, Descriptors& descriptors) {
    // Built before the fork, because allocating memory in the forked process could wait for a lock
    // that no thread there will release.
    const std::vector<char*> arguments = ToVector(command.arguments);
    const std::vector<char*> environment = ToVector(command.environment);
    sigset_t noSignals;
    sigemptyset(&noSignals);

    const pid_t between = fork();
    if (between == 0) {
        // If a step fails, the process ends without a report. Its socket closes with it, and that
        // is how the starter learns of the failure.
        if (fork() == 0 && chdir(command.folder.c_str()) == 0 && PlaceDescriptors(descriptors)) {
            // A signal mask survives execve, so signals blocked in the calling thread would stay
            // blocked in the new program.
            sigprocmask(SIG_SETMASK, &noSignals, nullptr);
            execve(arguments[0], arguments.data(), environment.data());
        }
        // Not exit, which would run this process's exit handlers and flush its copied stream
        // buffers a second time.
        _exit(0);
    }
    while (between > 0 && waitpid(between, nullptr, 0) < 0 && errno == EINTR) {
    }
    // Says only that the first fork worked; whether the program runs is for the report to tell.
    return between > 0;
}

// One record of a socket that a process at the other end sends whole, or `otherwise` if it went.
template <class Record>
Record AwaitRecord(int socket, Record otherwise) {
    Record record;
    ssize_t count;
    do {
        const BlockingRegion blocking;
        count = recv(socket, &record, sizeof record, 0);
    } while (count < 0 && errno == EINTR);
    // The socket keeps records whole, so one recv is enough. A closed other end gives 0 and an
    // error -1, and neither equals the size.
    return count == sizeof record ? record : otherwise;
}

int reportSocket = -1;
bool reportsEnd;

// Sends once, as the socket is then marked closed with -1. Without MSG_NOSIGNAL, a starter that
// has gone would mean a SIGPIPE here.
void ReportEnd() {
    if (reportSocket < 0)
        return;
    const RESULTCODES codes = ProcessEndCodes();
    send(reportSocket, &codes, sizeof codes, MSG_NOSIGNAL);
    close(reportSocket);
    reportSocket = -1;
}

} // namespace

Started StartProgram(const StartRequest& request) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets) != 0)
        return {ERROR_TOO_MANY_OPEN_FILES, {}};
    const auto [ours, theirs] = sockets;

    // The handles stay open until the child has its copies.
    const std::vector<InheritedHandle>& handles = request.handles;
    Descriptors descriptors{.report = theirs, .reportTarget = theirs};
    if (request.isChild) {
        // Starts at 3, above the standard streams, and rises above every inherited handle, so that
        // the report never takes a number the program uses.
        descriptors.reportTarget = STDERR_FILENO + 1;
        for (const auto& [handle, file] : handles) {
            descriptors.moves.emplace_back(file->descriptor, int(handle));
            descriptors.reportTarget = std::max(descriptors.reportTarget, int(handle) + 1);
        }
        descriptors.empty = open("/dev/null", O_RDWR | O_CLOEXEC);
        descriptors.copies.resize(descriptors.moves.size());
    }

    const PID id = ReserveProcessId();
    const bool isSpawned = Spawn(
        MakeCommand(request, id, DescribeHandles(handles), descriptors.reportTarget), descriptors);
    // Must come before the wait: while this process held a copy of that end, recv would never
    // notice that the new process had died.
    close(theirs);
    if (descriptors.empty >= 0)
        close(descriptors.empty);
    const StartReport report = isSpawned ? AwaitRecord(ours, StartReport{ERROR_GEN_FAILURE, 0, {}})
                                         : StartReport{ERROR_NO_PROC_SLOTS, 0, {}};
    Started started{.result = report.result,
                    .failingObject = report.failingObject,
                    .id = id,
                    .hostId = report.hostId};
    // Only a child that started leaves the socket to the caller. Otherwise it is closed here and
    // `reports` stays -1.
    if (report.result == NO_ERROR && request.isChild)
        started.reports = ours;
    else
        close(ours);
    return started;
}

RESULTCODES AwaitEnd(int reports) {
    const RESULTCODES codes = AwaitRecord(reports, RESULTCODES{TC_KILLPROCESS, 0});
    close(reports);
    return codes;
}

bool ReadStringList(PCSZ list, std::vector<std::string>& strings) {
    constexpr size_t LongestList = 0xFFFF;
    size_t total = 0;
    std::string text;
    // "A=1\0B=2\0\0" is read at offsets 0, 4 and 8, where the empty string ends it. On failure
    // `strings` keeps what was read so far.
    for (PCSZ next = list; ReadGuestString(next, text); next += text.size() + 1) {
        if (text.empty())
            return true;
        strings.push_back(text);
        if ((total += text.size() + 1) > LongestList)
            return false;
    }
    return false;
}

void WillReportEnd() {
    reportsEnd = true;
}

bool ReportStart(APIRET result, std::string_view failingObject) {
    const char* const setting = std::getenv(ReportVariable);
    if (!setting)
        return false;
    const int socket = std::atoi(setting);
    // Removing the variable is what makes a second call return false.
    unsetenv(ReportVariable);
    StartReport report{result, getpid(), {}};
    // Copies one character less than the array holds, so the zeroed last one still ends a long
    // name.
    failingObject.copy(report.failingObject, sizeof report.failingObject - 1);
    const bool isTold = send(socket, &report, sizeof report, MSG_NOSIGNAL) == sizeof report;
    if (result != NO_ERROR || !reportsEnd) {
        close(socket);
        return isTold;
    }
    // The socket had to pass through execve without this flag. From here on, a program started by
    // this one must not inherit it, or the starter would not see the end while that program lived.
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    reportSocket = socket;
    AtProcessEnd(EndStage::ReleaseResources, ReportEnd);
    return isTold;
}
