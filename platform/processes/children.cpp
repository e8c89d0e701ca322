// DosExecPgm and what a parent does with its children: waiting for them and killing them.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/process_table.h"
#include "platform/core/threads.h"
#include "platform/loader/module_files.h"
#include "platform/processes/starting.h"

namespace {

// A record moves from running (`reports` open, `end` empty) through ended (`end` set, `reports`
// -1) to gone. A child whose result is thrown away has neither `reports` nor `end`, so no wait
// finds it, but DosKillProcess still does.
struct Child {
    PID id;
    pid_t hostId;
    int reports; // -1 once the end is known, or when nobody waits for it
    std::optional<RESULTCODES> end;
    bool isGone = false; // its end has been reported, or it was started synchronously
};

std::mutex childrenMutex;
// Guarded by childrenMutex. A record owns its `reports` socket until AwaitEnd or AddChild closes
// it.
std::vector<Child> children;

// Needs childrenMutex. Children that have gone stay on the list for a while, so that DosKillProcess
// can tell them from the processes of others.
void AddChild(const Child& child) {
    constexpr size_t EnoughRecords = 64;
    // An old record with the new child's id goes in any case, because ids can come round again and
    // Kill takes the first match. Other records go only once there are more than 64: at 65, one
    // pass drops all that are gone or dead.
    std::erase_if(children, [&](const Child& old) {
        const bool isStale = old.id == child.id || (children.size() > EnoughRecords &&
                                                    (old.isGone || !IsProcessAlive(old.id)));
        if (isStale && old.reports >= 0)
            close(old.reports);
        return isStale;
    });
    children.push_back(child);
}

// Cuts the name to fit with its NUL: with a size of 9, "LONGNAME.DLL" becomes "LONGNAME" and a
// NUL. A null buffer or a size of 0 gets nothing, and a failed write is ignored so that the
// caller's own error stands.
void SetFailingObject(char* buffer, ULONG size, std::string_view name) {
    if (buffer && size) {
        const std::string part(name.substr(0, size - 1));
        WriteGuest(buffer, part.c_str(), part.size() + 1);
    }
}

// Serves the 32-bit and the 16-bit entry. Arguments, environment and program file are all settled
// before StartProgram, so that a refusal up to there leaves no process behind.
APIRET Execute(char* failing, ULONG failingSize, ULONG flags, PCSZ arguments, PCSZ environment,
               RESULTCODES* results, PCSZ program) {
    if (flags > EXEC_ASYNCRESULTDB)
        return ERROR_INVALID_FUNCTION;
    // Debugging a child needs DosDebug, which this system lacks.
    if (flags == EXEC_TRACE || flags == EXEC_LOAD || flags == EXEC_ASYNCRESULTDB)
        return ERROR_INVALID_FUNCTION;
    // The checks refuse a call before a child starts; the copies decide.
    std::string name;
    if (!ReadGuestString(program, name) || !IsWritable(results) ||
        (failing && !IsWritable(failing, failingSize)))
        return ERROR_INVALID_PARAMETER;

    StartRequest request;
    request.isChild = true;
    if (arguments) {
        // Two strings lie one behind the other. For "PROG\0-x file\0" the name is 4 characters
        // long, so the tail is read from offset 5. Without arguments both stay empty.
        if (!ReadGuestString(arguments, request.name) ||
            !ReadGuestString(arguments + request.name.size() + 1, request.tail))
            return ERROR_INVALID_PARAMETER;
    }
    // Without an environment of its own the child gets a copy of this process's.
    const PCSZ variables = environment ? environment : ProcessInfoBlock().pib_pchenv;
    if (!ReadStringList(variables, request.environment))
        return ERROR_BAD_ENVIRONMENT;

    if (const APIRET error = FindProgramFile(name, request.hostProgram)) {
        SetFailingObject(failing, failingSize, name);
        return error;
    }
    request.handles = InheritableHandles();
    const Started started = StartProgram(request);
    if (started.result != NO_ERROR) {
        SetFailingObject(failing, failingSize, started.failingObject);
        return started.result;
    }
    if (flags == EXEC_SYNC) {
        // Waits without childrenMutex, as the child may run for long and other threads need the
        // list meanwhile. The record is added as gone, so that no DosWaitChild returns this child
        // again.
        const RESULTCODES codes = AwaitEnd(started.reports);
        {
            const std::lock_guard lock(childrenMutex);
            AddChild({started.id, started.hostId, -1, codes, true});
        }
        return WriteGuest(results, codes) ? NO_ERROR : ERROR_INVALID_PARAMETER;
    }
    // The result of any but EXEC_ASYNCRESULT is thrown away.
    const bool keepsResult = flags == EXEC_ASYNCRESULT;
    // Nobody will read the end, so the socket is closed here. The child's later send then fails
    // without a signal and is ignored.
    if (!keepsResult)
        close(started.reports);
    {
        const std::lock_guard lock(childrenMutex);
        AddChild({started.id, started.hostId, keepsResult ? started.reports : -1, std::nullopt});
    }
    // For a child that still runs, the first field carries its process id in place of a
    // termination code.
    return WriteGuest(results, RESULTCODES{started.id, 0}) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

// Tells whether a wait for `wanted` can still return this child; 0 stands for any child. Needs
// childrenMutex when the child is one of the list.
bool IsAwaited(const Child& child, PID wanted) {
    return !child.isGone && (child.reports >= 0 || child.end) &&
           (wanted == 0 || child.id == wanted);
}

// Needs childrenMutex. A child whose end is known is taken off the list.
std::optional<Child> TakeEnded(PID wanted) {
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (!IsAwaited(*child, wanted))
            continue;
        pollfd ready{child->reports, POLLIN, 0};
        // The poll does not wait; it only asks whether a record or a hang-up is there. Either
        // makes AwaitEnd return at once, and as that closes the socket, `reports` must become -1
        // here.
        if (!child->end && poll(&ready, 1, 0) == 1) {
            child->end = AwaitEnd(child->reports);
            child->reports = -1;
        }
        if (child->end) {
            // The record itself stays in the list, marked as gone, and the caller gets a copy that
            // holds good after the lock is released.
            child->isGone = true;
            return *child;
        }
    }
    return std::nullopt;
}

// Looks for an ended child, and if there is none sleeps on the sockets of all that qualify, then
// looks again. `action` is checked for its range and has no further effect.
APIRET WaitForChild(ULONG action, ULONG option, RESULTCODES& results, PID& ended, PID wanted) {
    if (action > DCWA_PROCESSTREE || option > DCWW_NOWAIT)
        return ERROR_INVALID_PARAMETER;
    for (;;) {
        // Collected afresh on each turn, since another thread may have taken a child and closed
        // its socket in the meantime.
        std::vector<pollfd> sockets;
        {
            const std::lock_guard lock(childrenMutex);
            if (std::optional<Child> child = TakeEnded(wanted)) {
                results = *child->end;
                ended = child->id;
                return NO_ERROR;
            }
            // TakeEnded has just returned any matching child whose end was known, so each one left
            // here has an open socket.
            for (const Child& child : children)
                if (IsAwaited(child, wanted))
                    sockets.push_back({child.reports, POLLIN, 0});
            if (sockets.empty()) {
                // With only children 5 and 6 to wait for, a wait for 9 gives ERROR_INVALID_PROCID.
                // When no child at all can be awaited, the answer is ERROR_WAIT_NO_CHILDREN
                // whatever was asked.
                const bool hasAny = std::ranges::any_of(
                    children, [](const Child& child) { return IsAwaited(child, 0); });
                return wanted && hasAny ? ERROR_INVALID_PROCID : ERROR_WAIT_NO_CHILDREN;
            }
        }
        if (option == DCWW_NOWAIT)
            return ERROR_CHILD_NOT_COMPLETE;
        const BlockingRegion blocking;
        // The lock is released by now, or no other thread could start or kill a child during the
        // wait. The result is not needed: after an event or an interruption the loop looks for
        // itself.
        poll(sockets.data(), sockets.size(), -1);
    }
}

// `UInt` is the width of the caller's process id, 32 or 16 bits; the id is narrowed to it only
// when written.
template <class UInt>
APIRET Wait(ULONG action, ULONG option, ResultCodes<Form32>* results, UInt* ended, PID wanted) {
    // A refused call collects no child, as far as can be told before the answer is written.
    if (!IsWritable(results) || !IsWritable(ended))
        return ERROR_INVALID_PARAMETER;
    PID id = 0;
    RESULTCODES codes;
    if (const APIRET error = WaitForChild(action, option, codes, id, wanted))
        return error;
    return WriteGuest(results, codes) && WriteGuest(ended, UInt(id)) ? NO_ERROR
                                                                     : ERROR_INVALID_PARAMETER;
}

// A process tree cannot be followed past the children that this process started itself.
APIRET Kill(ULONG action, PID process) {
    if (action > DKP_PROCESS)
        return ERROR_INVALID_PARAMETER;
    // Held until the signal is sent, so that no other thread changes the record between the checks
    // and the kill.
    const std::lock_guard lock(childrenMutex);
    const auto child = std::ranges::find(children, process, &Child::id);
    // A living process that is not on the list belongs to someone else. The caller itself and an
    // id that nobody has are both invalid.
    if (child == children.end())
        return IsProcessAlive(process) && process != CurrentProcessId() ? ERROR_NOT_DESCENDANT
                                                                        : ERROR_INVALID_PROCID;
    if (child->isGone || child->end || !IsProcessAlive(process))
        return ERROR_INVALID_PROCID;
    // Only children that reported a successful start are on the list, so this is the id each gave
    // for itself, never the 0 of a failed start, which would signal the whole process group.
    kill(child->hostId, SIGTERM);
    return NO_ERROR;
}

} // namespace

APIRET DosExecPgm(char* failingObject, LONG objectSize, ULONG flags, PCSZ arguments,
                  PCSZ environment, RESULTCODES* results, PCSZ program) {
    // A negative size becomes 0, which means no room. Passed on as it is, -1 would turn into
    // 4294967295.
    return Execute(failingObject, objectSize > 0 ? objectSize : 0, flags, arguments, environment,
                   results, program);
}

APIRET DosWaitChild(ULONG action, ULONG option, RESULTCODES* results, PID* ended, PID child) {
    return Wait(action, option, results, ended, child);
}

APIRET DosKillProcess(ULONG action, PID process) {
    return Kill(action, process);
}

APIRET16 Dos16ExecPgm(Far16<char> failingObject, SHORT objectSize, USHORT flags,
                      Far16<const char> arguments, Far16<const char> environment,
                      Far16<RESULTCODES16> results, Far16<const char> program) {
    RESULTCODES16* const narrow = results.Flat();
    // Execute sees only the local `wide`, so the caller's own structure has to be checked here,
    // before a child starts.
    if (!IsWritable(narrow))
        return ERROR_INVALID_PARAMETER;
    RESULTCODES wide{};
    const APIRET result = Execute(failingObject.Flat(), objectSize > 0 ? objectSize : 0, flags,
                                  arguments.Flat(), environment.Flat(), &wide, program.Flat());
    if (result == NO_ERROR &&
        !WriteGuest(narrow, {USHORT(wide.codeTerminate), USHORT(wide.codeResult)}))
        return ERROR_INVALID_PARAMETER;
    return result;
}

APIRET16 Dos16CWait(USHORT action, USHORT option, Far16<RESULTCODES16> results, Far16<USHORT> ended,
                    USHORT child) {
    RESULTCODES16* const narrow = results.Flat();
    // Checked before Wait, which is given a local structure and would otherwise collect the child
    // before the caller's pointer was found bad.
    if (!IsWritable(narrow))
        return ERROR_INVALID_PARAMETER;
    RESULTCODES wide{};
    const APIRET result = Wait(action, option, &wide, ended.Flat(), child);
    if (result == NO_ERROR &&
        !WriteGuest(narrow, {USHORT(wide.codeTerminate), USHORT(wide.codeResult)}))
        return ERROR_INVALID_PARAMETER;
    return result;
}

APIRET16 Dos16KillProcess(USHORT action, USHORT process) {
    return Kill(action, process);
}
