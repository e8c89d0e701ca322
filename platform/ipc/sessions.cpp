// DosStartSession.
#include <cstring>
#include <string>

#include "os2/errors.h"
#include "os2/sessions.h"
#include "platform/core/address_space.h"
#include "platform/loader/module_files.h"
#include "platform/processes/starting.h"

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

    StartRequest request;
    request.tail = start.PgmInputs ? start.PgmInputs : "";
    Started started{.result = FindProgramFile(start.PgmName, request.hostProgram)};
    if (started.result == NO_ERROR)
        started = StartProgram(request);
    if (objectSize)
        start.ObjectBuffer[started.failingObject.copy(start.ObjectBuffer, objectSize - 1)] = '\0';
    if (started.result == NO_ERROR)
        *session = *process = started.id;
    return started.result;
}
