// A handler runs no guest code itself, because a second signal would reuse its stack. It saves the
// context on the layer's stack and has the return from the signal continue in the layer.
#include "platform/core/host_signals.h"

#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "platform/core/address_space.h"
#include "platform/core/exceptions.h"
#include "platform/core/gates.h"
#include "platform/core/guarded_copy.h"
#include "platform/core/local_info.h"
#include "platform/core/process.h"
#include "platform/core/signals.h"
#include "platform/core/system_selectors.h"
#include "platform/core/thread_local_memory.h"
#include "platform/core/tiles.h"

namespace {

constexpr int AttentionSignal = SIGURG;
constexpr ULONG TrapSize = 2;
constexpr ULONG StackAlignment = 16;

constexpr std::pair<int, size_t> ContextFields[] = {
#define FIELD(host, field)                                                                         \
    { host, offsetof(CONTEXTRECORD, field) }
    FIELD(REG_GS, ctx_SegGs),   FIELD(REG_FS, ctx_SegFs),   FIELD(REG_ES, ctx_SegEs),
    FIELD(REG_DS, ctx_SegDs),   FIELD(REG_EDI, ctx_RegEdi), FIELD(REG_ESI, ctx_RegEsi),
    FIELD(REG_EAX, ctx_RegEax), FIELD(REG_EBX, ctx_RegEbx), FIELD(REG_ECX, ctx_RegEcx),
    FIELD(REG_EDX, ctx_RegEdx), FIELD(REG_EBP, ctx_RegEbp), FIELD(REG_EIP, ctx_RegEip),
    FIELD(REG_CS, ctx_SegCs),   FIELD(REG_EFL, ctx_EFlags), FIELD(REG_ESP, ctx_RegEsp),
    FIELD(REG_SS, ctx_SegSs),
#undef FIELD
};

// Both the signal frame and CONTEXTRECORD hold the coprocessor's state as FNSAVE writes it.
constexpr size_t CoprocessorOffset = offsetof(CONTEXTRECORD, ctx_env);
constexpr size_t CoprocessorSize = offsetof(CONTEXTRECORD, ctx_SegGs) - CoprocessorOffset;

CONTEXTRECORD ReadContext(const mcontext_t& machine) {
    CONTEXTRECORD context;
    BYTE* const bytes = reinterpret_cast<BYTE*>(&context);
    context.ContextFlags = WholeContext;
    std::memcpy(bytes + CoprocessorOffset, machine.fpregs, CoprocessorSize);
    for (const auto& [index, offset] : ContextFields)
        std::memcpy(bytes + offset, &machine.gregs[index], sizeof(ULONG));
    return context;
}

void WriteContext(mcontext_t& machine, const CONTEXTRECORD& context) {
    const BYTE* const bytes = reinterpret_cast<const BYTE*>(&context);
    std::memcpy(machine.fpregs, bytes + CoprocessorOffset, CoprocessorSize);
    for (const auto& [index, offset] : ContextFields)
        std::memcpy(&machine.gregs[index], bytes + offset, sizeof(ULONG));
}

// The frame has the coprocessor's state a second time, as FXSAVE writes it. Linux restores the
// first copy, but qemu the second, which before version 9 it takes after FNSAVE has cleared
// everything.
void MatchCoprocessorCopies(mcontext_t& machine) {
    struct alignas(16) Extended {
        BYTE environment[24];
        BYTE vectorControl[8];
        BYTE stack[128];
        BYTE rest[352];
    } state;
    constexpr ULONG NoSecondCopy = 0xFFFF;
    if (machine.fpregs->status >> 16 == NoSecondCopy)
        return;
    asm volatile("frstor %1; fxsave %0; fninit" : "=m"(state) : "m"(*machine.fpregs));
    BYTE* const second = reinterpret_cast<BYTE*>(machine.fpregs + 1);
    std::memcpy(second, state.environment, sizeof state.environment);
    std::memcpy(second + offsetof(Extended, stack), state.stack, sizeof state.stack);
}

struct Interruption {
    CONTEXTRECORD context;
    EXCEPTIONREPORTRECORD report;
    bool wasInLayer;
};

void ContinueInLayer(mcontext_t& machine, void (*routine)(Interruption&),
                     const EXCEPTIONREPORTRECORD& report = {}) {
    const CONTEXTRECORD context = ReadContext(machine);
    const bool wasInLayer = Gate.isInLayer;
    const ULONG top = wasInLayer ? context.ctx_RegEsp : Gate.layerStack;
    auto* const interruption =
        PointerTo<Interruption>((top - sizeof(Interruption)) & -StackAlignment);
    *interruption = {context, report, wasInLayer};
    if (!wasInLayer)
        Gate.guestStack = FlatStackPointer(context);
    Gate.isInLayer = true;
    WriteContext(machine, ContextOfCall(context, ULONG(routine), AddressOf(interruption),
                                        {AddressOf(interruption)}));
}

void TakeSignals(Interruption& interruption) {
    // A thunk on its way back to 16-bit code may still have to read the frame it has just left.
    constexpr ULONG ThunkFrameSize = 96;
    if (!interruption.wasInLayer)
        Gate.guestStack = Gate.guestStack - ThunkFrameSize;

    const int error = errno;
    DeliverSignals(interruption.wasInLayer ? CallerContext() : interruption.context);
    errno = error;
    ParkWhileStopped();
    ResumeContext(&interruption.context, interruption.wasInLayer);
}

void TakeFault(Interruption& interruption) {
    if (interruption.wasInLayer)
        EndByLayerFault(interruption.report, interruption.context);
    RaiseFault(interruption.report, interruption.context);
}

// Like DosExit for the thread, but in the middle of its own code. A must-complete section puts it
// off to the section's end.
void EndKilledThread(Interruption& interruption) {
    DismissHandlers(XCPT_ASYNC_PROCESS_TERMINATE, interruption.context);
    EndThread();
}

void Attend(mcontext_t& machine) {
    Thread& self = *CurrentThread;
    const bool wasResting = self.isResting;
    // A killed thread that waits in the layer is seen to on its way out.
    Gate.isAttentionDue = Gate.isInLayer && (!wasResting || self.isKilled);
    if (Gate.isAttentionDue)
        return;
    ParkWhileStopped();
    if (self.isKilled && !IsProcessEnding() && !CurrentTib2().tib2_usMCCount)
        ContinueInLayer(machine, EndKilledThread);
    else if (self.id == FirstThreadId && IsSignalDue())
        ContinueInLayer(machine, TakeSignals);
    else
        self.isResting = wasResting;
}

ULONG ArithmeticException(int code) {
    switch (code) {
    case FPE_INTDIV:
        return XCPT_INTEGER_DIVIDE_BY_ZERO;
    case FPE_FLTDIV:
        return XCPT_FLOAT_DIVIDE_BY_ZERO;
    case FPE_FLTOVF:
        return XCPT_FLOAT_OVERFLOW;
    case FPE_FLTUND:
        return XCPT_FLOAT_UNDERFLOW;
    case FPE_FLTRES:
        return XCPT_FLOAT_INEXACT_RESULT;
    default:
        return XCPT_FLOAT_INVALID_OPERATION;
    }
}

EXCEPTIONREPORTRECORD ReportOf(const siginfo_t& signal, const mcontext_t& machine) {
    constexpr greg_t WriteFault = 2;
    EXCEPTIONREPORTRECORD report{};
    if (signal.si_signo == SIGFPE) {
        report.ExceptionNum = ArithmeticException(signal.si_code);
    } else if (signal.si_signo == SIGILL) {
        report.ExceptionNum = XCPT_ILLEGAL_INSTRUCTION;
    } else if (signal.si_signo == SIGTRAP) {
        report.ExceptionNum = signal.si_code == TRAP_TRACE ? XCPT_SINGLE_STEP : XCPT_BREAKPOINT;
    } else {
        const bool isPageFault = signal.si_code != SI_KERNEL;
        const bool isWrite = machine.gregs[REG_ERR] & WriteFault;
        report.ExceptionNum = XCPT_ACCESS_VIOLATION;
        report.cParameters = 2;
        report.ExceptionInfo[0] = !isPageFault ? XCPT_UNKNOWN_ACCESS
                                  : isWrite    ? XCPT_WRITE_ACCESS
                                               : XCPT_READ_ACCESS;
        report.ExceptionInfo[1] = isPageFault ? AddressOf(signal.si_addr) : XCPT_DATA_UNKNOWN;
    }
    return report;
}

// Whether the illegal instruction was one of the gates' requests.
bool ServeTrap(mcontext_t& machine) {
    const BYTE* const place = PointerTo<BYTE>(machine.gregs[REG_EIP]);
    if (place < GatesStart || place >= GatesEnd)
        return false;
    if (place == ResumeTrap) {
        // The layer is interrupted, and so resumed, only where it rests.
        const bool isInLayer = BYTE(machine.gregs[REG_EDX]);
        WriteContext(machine, *PointerTo<CONTEXTRECORD>(machine.gregs[REG_EAX]));
        Gate.isInLayer = isInLayer;
        CurrentThread->isResting = isInLayer;
    } else {
        machine.gregs[REG_EIP] += TrapSize;
    }
    Attend(machine);
    return true;
}

// Whether the signal was one that is dealt with here and now, and not an exception.
bool Serve(int number, const siginfo_t& signal, mcontext_t& machine) {
    if (number == SIGILL)
        return ServeTrap(machine);
    if ((number == SIGSEGV || number == SIGBUS) && EndGuardedCopy(machine))
        return true;
    if (number == SIGBUS) // how a kernel reports loading an absent segment
        return !Gate.isInLayer && ServeLocalInfoLoad(machine);
    if (number != SIGSEGV)
        return false;
    return (!Gate.isInLayer && (ServeThreadLocalAccess(machine, AddressOf(signal.si_addr)) ||
                                ServeLocalInfoRead(machine, AddressOf(signal.si_addr)) ||
                                ServeLocalInfoLoad(machine))) ||
           CarryOutWithHostSelectors(machine);
}

} // namespace

// qemu does not align the stack for a handler.
extern "C" [[gnu::force_align_arg_pointer]] void OnHostSignal(int number, siginfo_t* signal,
                                                              ucontext_t* context) {
    mcontext_t& machine = context->uc_mcontext;
    const int error = errno;
    if (number == AttentionSignal)
        Attend(machine);
    else if (number == SIGINT)
        PostSignal(XCPT_SIGNAL_INTR);
    else if (number == SIGTERM || number == SIGHUP)
        PostSignal(XCPT_SIGNAL_KILLPROC);
    else if (number == SIGQUIT)
        PostSignal(XCPT_SIGNAL_BREAK);
    else if (number >= SIGRTMIN + PFLG_A && number <= SIGRTMIN + PFLG_C)
        PostSignal(SIG_PFLG_A + (number - SIGRTMIN), USHORT(signal->si_value.sival_int));
    else if (!Serve(number, *signal, machine))
        ContinueInLayer(machine, TakeFault, ReportOf(*signal, machine));
    MatchCoprocessorCopies(machine);
    errno = error;
}

void CatchHostSignals() {
    struct sigaction action {};
    action.sa_sigaction = reinterpret_cast<decltype(action.sa_sigaction)>(HostSignalGate);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
    sigfillset(&action.sa_mask);
    for (const int number :
         {AttentionSignal, SIGINT, SIGQUIT, SIGTERM, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP,
          SIGRTMIN + PFLG_A, SIGRTMIN + PFLG_A + 1, SIGRTMIN + PFLG_C})
        sigaction(number, &action, nullptr);
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) // nohup has the last word
        sigaction(SIGHUP, &action, nullptr);

    // A write reports these as errors.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void TakeCopyFaults() {
    sigset_t faults;
    sigemptyset(&faults);
    sigaddset(&faults, SIGSEGV);
    sigaddset(&faults, SIGBUS);
    pthread_sigmask(SIG_UNBLOCK, &faults, nullptr);
}

int HostSignalOf(ULONG signal) {
    switch (signal) {
    case XCPT_SIGNAL_INTR:
        return SIGINT;
    case XCPT_SIGNAL_BREAK:
        return SIGQUIT;
    case XCPT_SIGNAL_KILLPROC:
        return SIGTERM;
    }
    return signal >= SIG_PFLG_A && signal < SIG_CSIGNALS ? SIGRTMIN + int(signal - SIG_PFLG_A) : 0;
}

void UseSignalStack(std::span<BYTE> stack) {
    const stack_t description{stack.data(), stack.empty() ? SS_DISABLE : 0, stack.size()};
    sigaltstack(&description, nullptr);
}

void Interrupt(const Thread& thread) {
    tgkill(getpid(), thread.hostId, AttentionSignal);
}
