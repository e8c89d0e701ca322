// SIGNALLED SIGNALS 32|16: thread 1 makes 32-bit or 16-bit calls while another thread sends its
// process Ctrl+Break again and again, and its handler makes a call of its own for each. Says how
// many it took.
#include <atomic>
#include <charconv>
#include <string_view>

#include "os2/exceptions.h"
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/process.h"
#include "os2/system.h"

namespace {

constexpr ULONG StackSize = 0x4000;

std::atomic<ULONG> taken = 0;
std::atomic<bool> isDone = false;

// The signal comes wherever thread 1 is, also in the middle of the tracer's way in or out of a
// call; the call made here is traced as well.
ULONG TakeSignal(EXCEPTIONREPORTRECORD* report, EXCEPTIONREGISTRATIONRECORD*, CONTEXTRECORD*,
                 PVOID) {
    if (report->ExceptionNum != XCPT_SIGNAL)
        return XCPT_CONTINUE_SEARCH;
    DATETIME now;
    DosGetDateTime(&now);
    ++taken;
    DosAcknowledgeSignalException(report->ExceptionInfo[0]);
    return XCPT_CONTINUE_EXECUTION;
}

PID OwnId() {
    PIB* pib;
    DosGetInfoBlocks(nullptr, &pib);
    return pib->pib_ulpid;
}

ULONG wanted = 0;

// One signal at a time: each is sent once the one before it has been taken.
void Send(ULONG) {
    const PID self = OwnId();
    for (ULONG sent = 0; sent < wanted; ++sent) {
        DosSendSignalException(self, XCPT_SIGNAL_BREAK);
        while (taken <= sent)
            DosSleep(0);
    }
    isDone = true;
}

} // namespace

int main(int, char** arguments) {
    const std::string_view text = arguments[1];
    std::from_chars(text.data(), text.data() + text.size(), wanted);

    EXCEPTIONREGISTRATIONRECORD registration{nullptr, TakeSignal};
    DosSetExceptionHandler(&registration);
    ULONG times = 0;
    DosSetSignalExceptionFocus(TRUE, &times);
    TID sender = 0;
    const bool is16 = std::string_view(arguments[2]) == "16";
    DosCreateThread(&sender, Send, 0, CREATE_READY, StackSize);
    while (!isDone) {
        DATETIME now;
        if (is16)
            Call16(Dos16GetDateTime, ToFar16(&now));
        else
            DosGetDateTime(&now);
    }
    DosWaitThread(&sender, DCWW_WAIT);
    DosUnsetExceptionHandler(&registration);
    Print("taken %lu\n", ULONG(taken));
    return 0;
}
