// Programs that a program starts through the shell.
#include <thread>

#include "os2/errors.h"
#include "os2/memory.h"
#include "os2/pm_messages.h"
#include "os2/pm_shell.h"
#include "os2/process.h"
#include "platform/core/guest_memory.h"
#include "platform/window/system.h"

using namespace pm;

namespace {

std::string TextAt(PCSZ text) {
    std::string read;
    return text && ReadGuestString(text, read) ? read : std::string();
}

struct Call {
    RESULTCODES results;
    PID ended;
    char failing[CCHMAXPATH];
};

// Runs on a thread of the layer's own, which waits for the program and tells the window. The
// results go through the program's memory, as the Control Program takes them.
void Watch(HAPP application, HWND notify, Call* call) {
    const APIRET error =
        DosWaitChild(DCWA_PROCESS, DCWW_WAIT, &call->results, &call->ended, PID(application));
    const bool waited = error == NO_ERROR;
    RESULTCODES results{};
    ReadGuest(&call->results, results);
    DosFreeMem(call);
    if (waited && notify)
        WinPostMsg(notify, WM_APPTERMINATENOTIFY, MPFROMLONG(application),
                   MPFROMLONG(results.codeResult));
}

} // namespace

HAPP WinStartApp(HWND notify, const PROGDETAILS* given, PCSZ parameters, PVOID, ULONG) {
    PROGDETAILS details;
    if (!ReadGuest(given, details))
        return Fail(PMERR_INVALID_PARAMETERS);
    const std::string program = TextAt(details.pszExecutable);
    if (program.empty())
        return Fail(PMERR_INVALID_APPL);
    std::string arguments = TextAt(details.pszParameters);
    if (const std::string more = TextAt(parameters); !more.empty())
        arguments += (arguments.empty() ? "" : " ") + more;
    // The name of the program, then its arguments, each ended by a zero, and one more zero. The
    // Control Program takes all of it from the program's memory.
    const std::string block = program + '\0' + arguments + '\0' + '\0' + program + '\0';
    PVOID room = nullptr;
    if (DosAllocMem(&room, sizeof(Call) + block.size(), PAG_READ | PAG_WRITE | PAG_COMMIT))
        return Fail(PMERR_INVALID_APPL);
    auto* call = static_cast<Call*>(room);
    char* text = static_cast<char*>(room) + sizeof(Call);
    WriteGuest(text, block.data(), block.size());
    const APIRET error =
        DosExecPgm(call->failing, sizeof call->failing, EXEC_ASYNCRESULT, text, nullptr,
                   &call->results, text + program.size() + arguments.size() + 3);
    RESULTCODES started{};
    ReadGuest(&call->results, started);
    if (error != NO_ERROR) {
        DosFreeMem(room);
        return Fail(PMERR_INVALID_APPL);
    }
    const HAPP application = started.codeTerminate; // the child's process id
    std::thread(Watch, application, notify, call).detach();
    return application;
}

BOOL WinTerminateApp(HAPP application) {
    return application && DosKillProcess(DKP_PROCESS, PID(application)) == NO_ERROR
               ? TRUE
               : Fail(PMERR_INVALID_HAPP);
}
