// Signals that one process sends another: Ctrl+C and Ctrl+Break, and the flags of 16-bit programs.

#include <csignal>

#include "os2/errors.h"
#include "os2/exceptions.h"
#include "platform/core/host_signals.h"
#include "platform/core/process_status.h"

namespace {

// Any process of the system, the caller among them, once it has described itself.
APIRET Signal(PID id, ULONG signal, USHORT argument) {
    for (const ProcessStatus& process : ReadProcessStatuses())
        if (process.id == id)
            return sigqueue(process.hostId, HostSignalOf(signal), {.sival_int = argument}) == 0
                       ? NO_ERROR
                       : ERROR_INVALID_PROCID;
    return ERROR_INVALID_PROCID;
}

} // namespace

APIRET DosSendSignalException(PID process, ULONG signal) {
    if (signal != XCPT_SIGNAL_INTR && signal != XCPT_SIGNAL_BREAK)
        return ERROR_INVALID_SIGNAL_NUMBER;
    return Signal(process, signal, 0);
}

// A whole tree of processes gets the flag only at its root.
APIRET16 Dos16FlagProcess(USHORT process, USHORT scope, USHORT flag, USHORT argument) {
    if (scope > FLGP_PID)
        return ERROR_INVALID_PARAMETER;
    if (flag > PFLG_C)
        return ERROR_INVALID_FLAG_NUMBER;
    return Signal(process, SIG_PFLG_A + flag, argument);
}
