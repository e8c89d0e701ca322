#include "platform/core/signals.h"

#include <bit>
#include <csignal>
#include <utility>

#include "os2/errors.h"
#include "platform/core/address_space.h"
#include "platform/core/exceptions.h"
#include "platform/core/gates.h"
#include "platform/core/guest_calls.h"
#include "platform/core/guest_memory.h"
#include "platform/core/host_signals.h"
#include "platform/core/process.h"
#include "platform/core/thread_control.h"

namespace {

// A shell reports a process that a signal ended as this plus the signal's number.
constexpr ULONG SignalResultBase = 128;

// One bit for each signal. After a handler got one, the next waits for the acknowledgement.
std::atomic<ULONG> posted, unacknowledged;

std::atomic<ULONG> focusCount, holdCount;

struct Disposition16 {
    USHORT action;
    Pointer16 handler;
};
Disposition16 dispositions16[SIG_CSIGNALS];
std::atomic<USHORT> arguments[SIG_CSIGNALS];

ULONG DueSignals() {
    return holdCount || IsProcessEnding() ? 0 : posted & ~unacknowledged;
}

// Thread 1 may be suspended where the reminder cannot reach it, inside the handler of an earlier
// one; waking it has it look again.
void RemindOfSignals() {
    if (DueSignals()) {
        Interrupt(*FindThread(FirstThreadId));
        WakeParkedThreads();
    }
}

void Acknowledge(ULONG signal) {
    unacknowledged &= ~(1 << signal);
    RemindOfSignals();
}

void Deliver(ULONG signal, const CONTEXTRECORD& interrupted) {
    const auto [action, handler] = dispositions16[signal];
    // What a flag does by default is nothing.
    if (action == SIGA_IGNORE || action == SIGA_ERROR ||
        (action == SIGA_KILL && signal >= SIG_PFLG_A))
        return;
    unacknowledged |= 1 << signal;
    if (action == SIGA_ACCEPT) {
        CallGuest16(handler, {arguments[signal], USHORT(signal)}, ProgramRegisters16());
        return;
    }
    const bool isKill = signal == XCPT_SIGNAL_KILLPROC;
    if (!((isKill || focusCount) && OfferToHandlers(XCPT_SIGNAL, signal, interrupted)))
        EndProcess(SignalResultBase + (isKill ? SIGTERM : SIGINT), TC_KILLPROCESS);
    Acknowledge(signal);
}

// Counts up or down, unless that would go below zero.
bool Count(std::atomic<ULONG>& counter, bool up) {
    if (!up && counter == 0)
        return false;
    counter += up ? 1 : -1;
    return true;
}

} // namespace

void PostSignal(ULONG signal, USHORT argument) {
    if (IsProcessEnding()) // an exit list that hangs must not make the process immortal
        LimitTimeToEnd();
    arguments[signal] = argument;
    posted |= 1 << signal;
    RemindOfSignals();
}

bool IsSignalWaiting() {
    return DueSignals() != 0;
}

// Guest code may count must-complete sections itself. The flag asks it to call DosExitMustComplete.
bool IsSignalDue() {
    TIB2& block = CurrentTib2();
    const bool isWaiting = DueSignals();
    block.tib2_fMCForceFlag = isWaiting && block.tib2_usMCCount;
    return isWaiting && !block.tib2_fMCForceFlag;
}

void DeliverSignals(const CONTEXTRECORD& interrupted) {
    while (IsSignalDue()) {
        const ULONG signal = std::countr_zero(posted & ~unacknowledged);
        posted &= ~(1 << signal);
        Deliver(signal, interrupted);
    }
}

APIRET DosSetSignalExceptionFocus(BOOL32 take, ULONG* times) {
    // A refused call changes nothing, as far as can be told before the answer is written.
    if (!IsWritable(times))
        return ERROR_INVALID_PARAMETER;
    if (!Count(focusCount, take))
        return ERROR_ALREADY_RESET;
    return WriteGuest(times, ULONG(focusCount)) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET DosAcknowledgeSignalException(ULONG signal) {
    if (signal != XCPT_SIGNAL_INTR && signal != XCPT_SIGNAL_KILLPROC && signal != XCPT_SIGNAL_BREAK)
        return ERROR_INVALID_SIGNAL_NUMBER;
    Acknowledge(signal);
    return NO_ERROR;
}

APIRET DosEnterMustComplete(ULONG* nesting) {
    if (!IsWritable(nesting))
        return ERROR_INVALID_PARAMETER;
    const ULONG count = ++CurrentTib2().tib2_usMCCount;
    return WriteGuest(nesting, count) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET DosExitMustComplete(ULONG* nesting) {
    TIB2& block = CurrentTib2();
    if (!IsWritable(nesting))
        return ERROR_INVALID_PARAMETER;
    if (block.tib2_usMCCount == 0)
        return ERROR_ALREADY_RESET;
    const ULONG count = --block.tib2_usMCCount;
    if (count == 0 && CurrentThread->isKilled)
        Gate.isAttentionDue = true;
    RemindOfSignals();
    return WriteGuest(nesting, count) ? NO_ERROR : ERROR_INVALID_PARAMETER;
}

APIRET16 Dos16HoldSignal(USHORT action) {
    if (action > HLDSIG_DISABLE || !Count(holdCount, action == HLDSIG_DISABLE))
        return ERROR_INVALID_FUNCTION;
    RemindOfSignals();
    return NO_ERROR;
}

APIRET16 Dos16SetSigHandler(Pointer16 handler, Far16<Pointer16> previousHandler,
                            Far16<USHORT> previousAction, USHORT action, USHORT signal) {
    if (signal == 0 || signal >= SIG_CSIGNALS)
        return ERROR_INVALID_SIGNAL_NUMBER;
    if (action > SIGA_ACKNOWLEDGE)
        return ERROR_INVALID_FUNCTION;
    if (action == SIGA_ACKNOWLEDGE) {
        Acknowledge(signal);
        return NO_ERROR;
    }
    if (action == SIGA_ACCEPT && !handler)
        return ERROR_INVALID_PARAMETER;

    // Programs pass null for what they do not want to know.
    const Disposition16 previous = std::exchange(dispositions16[signal], {action, handler});
    if (previousHandler)
        WriteGuest(previousHandler.Flat(), previous.handler);
    if (previousAction)
        WriteGuest(previousAction.Flat(), previous.action);
    Acknowledge(signal);
    return NO_ERROR;
}
