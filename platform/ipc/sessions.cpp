// DosStartSession.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "os2/errors.h"
#include "os2/files.h"
#include "os2/sessions.h"
#include "os2/system.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/process_table.h"
#include "platform/loader/module_files.h"
#include "platform/processes/starting.h"

namespace {

template <class T>
T* Flat(T* pointer) {
    return pointer;
}

template <class T>
T* Flat(Far16<T> pointer) {
    return pointer.Flat();
}

// A name without a folder is looked for in the current directory and then along PATH.
APIRET FindSessionProgram(const std::string& name, std::string& hostPath) {
    const APIRET error = FindProgramFile(name, hostPath);
    if (error != ERROR_FILE_NOT_FOUND || name.find_first_of("\\/:") != std::string::npos)
        return error;
    // The environment lies in the program's memory, which the program may have changed.
    std::string variable;
    for (PCSZ at = ProcessInfoBlock().pib_pchenv;
         ReadGuestString(at, variable) && !variable.empty(); at += variable.size() + 1) {
        if (strncasecmp(variable.c_str(), "PATH=", 5) != 0)
            continue;
        for (std::string_view rest = std::string_view(variable).substr(5); !rest.empty();) {
            const std::string folder(rest.substr(0, rest.find(';')));
            rest.remove_prefix(std::min(folder.size() + 1, rest.size()));
            if (!folder.empty() && FindProgramFile(folder + '\\' + name, hostPath) == NO_ERROR)
                return NO_ERROR;
        }
        break;
    }
    return error;
}

// A session shares the terminal with its starter, whatever the starter has done to its handles.
std::vector<InheritedHandle> TerminalHandles() {
    std::vector<InheritedHandle> handles;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (const int flags = fcntl(stream, F_GETFL); flags >= 0)
            handles.push_back(
                {HFILE(stream),
                 std::make_shared<OpenFile>(stream, (flags & O_ACCMODE) | OPEN_SHARE_DENYNONE)});
    return handles;
}

// A session has no screen of its own here: it shares the terminal, in the foreground or not.
template <class Form, class UInt>
APIRET StartSession(const StartData<Form>* given, UInt* session, UInt* process) {
    USHORT length = 0;
    if (!ReadGuest(&length, given, sizeof length) ||
        length < offsetof(StartData<Form>, Environment))
        return ERROR_INVALID_PARAMETER;
    StartData<Form> start{};
    if (!ReadGuest(&start, given, std::min<size_t>(length, sizeof start)))
        return ERROR_INVALID_PARAMETER;
    // Without a name OS/2 starts the command processor, which takes the inputs. None comes with
    // this system, so it is found only where the user has put one.
    PCSZ program = Flat(start.PgmName);
    std::string name = "CMD.EXE", inputs;
    if (!program && DosScanEnv("COMSPEC", &program) != NO_ERROR)
        program = nullptr;
    const PCSZ givenInputs = Flat(start.PgmInputs);
    const PCSZ environment = Flat(start.Environment);
    char* const objectBuffer = Flat(start.ObjectBuffer);
    const ULONG objectSize = objectBuffer ? start.ObjectBuffLen : 0;
    // The checks refuse a call before a session starts; the copies decide.
    if (!IsWritable(session) || !IsWritable(process) ||
        (program && !ReadGuestString(program, name)) ||
        (givenInputs && !ReadGuestString(givenInputs, inputs)) ||
        !IsWritable(objectBuffer, objectSize))
        return ERROR_INVALID_PARAMETER;
    if (start.TraceOpt || (start.Related && Flat(start.TermQ)))
        return ERROR_NOT_SUPPORTED;

    StartRequest request;
    request.tail = inputs;
    if (environment) {
        request.isChild = true;
        request.name = name;
        request.handles = TerminalHandles();
        if (!ReadStringList(environment, request.environment))
            return ERROR_BAD_ENVIRONMENT;
    }
    Started started{.result = FindSessionProgram(name, request.hostProgram)};
    if (started.result == NO_ERROR)
        started = StartProgram(request);
    if (started.reports >= 0)
        close(started.reports);
    if (objectSize) {
        const std::string part = started.failingObject.substr(0, objectSize - 1);
        WriteGuest(objectBuffer, part.c_str(), part.size() + 1);
    }
    if (started.result == NO_ERROR &&
        (!WriteGuest(session, UInt(started.id)) || !WriteGuest(process, UInt(started.id))))
        return ERROR_INVALID_PARAMETER;
    return started.result;
}

} // namespace

APIRET DosStartSession(const STARTDATA* start, ULONG* session, PID* process) {
    return StartSession(start, session, process);
}

APIRET16 Dos16StartSession(Far16<const STARTDATA16> start, Far16<USHORT> session,
                           Far16<USHORT> process) {
    return StartSession(start.Flat(), session.Flat(), process.Flat());
}

// Every session is in the foreground of the one terminal, so selecting one changes nothing.
APIRET DosSelectSession(ULONG session) {
    return session == 0 || IsProcessAlive(session) ? NO_ERROR : ERROR_SMG_SESSION_NOT_FOUND;
}

APIRET16 Dos16SelectSession(USHORT session, ULONG) {
    return DosSelectSession(session);
}
