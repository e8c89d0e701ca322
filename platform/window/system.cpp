#include "platform/window/system.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

std::mutex lock;
Desktop* desktop;

// The program's own complaint, if it makes one, may go to a file or a window that nobody sees. A
// program of another type that merely tries a window call gets the call's error and no more.
void ReportNoDisplay(const char* display) {
    if (ProcessInfoBlock().pib_ultype != PT_PM)
        return;
    constexpr char Headless[] = "To run it without a screen, start a virtual one, as in "
                                "\"Xvfb :99 & export DISPLAY=:99\"";
    if (display)
        PrintDiagnostic("the program opens windows, and the X display that DISPLAY names, %s, "
                        "cannot be opened. %s",
                        display, Headless);
    else
        PrintDiagnostic("the program opens windows, which need an X display, and DISPLAY is not "
                        "set. %s",
                        Headless);
}

Desktop* LoadDesktop() {
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display) {
        ReportNoDisplay(nullptr);
        return nullptr;
    }
    void* library = dlopen("$ORIGIN/os2desktop.so", RTLD_LAZY);
    void* open = library ? dlsym(library, "OpenDesktop") : nullptr;
    if (!open) {
        PrintDiagnostic("%s", dlerror());
        return nullptr;
    }
    Desktop* const opened = reinterpret_cast<decltype(&OpenDesktop)>(open)(QueueInput);
    if (!opened)
        ReportNoDisplay(display);
    return opened;
}

} // namespace

Locked::Locked() {
    lock.lock();
}

Locked::~Locked() {
    lock.unlock();
}

Unlocked::Unlocked() {
    lock.unlock();
}

Unlocked::~Unlocked() {
    lock.lock();
}

ULONG Fail(USHORT error, ULONG result) {
    LastPmError() = ULONG(SEVERITY_ERROR) << 16 | error;
    return result;
}

std::string TextOrNothing(PCSZ text) {
    return text && IsReadableString(text) ? text : "";
}

bool ConnectToDesktop() {
    static std::once_flag once;
    std::call_once(once, [] { desktop = LoadDesktop(); });
    return desktop;
}

OnDesktop::OnDesktop() {
    desktop->Lock();
}

OnDesktop::~OnDesktop() {
    desktop->Unlock();
}

Desktop* OnDesktop::operator->() const {
    return desktop;
}

} // namespace pm

// Any program may want an anchor block just to read its last error, so that is left as it is, and
// only a windowed program needs a display.
HAB WinInitialize(ULONG) {
    if (ProcessInfoBlock().pib_ultype == PT_PM && !pm::ConnectToDesktop())
        return NULLHANDLE;
    return CurrentProcessId() << 16 | CurrentThreadId();
}

BOOL WinTerminate(HAB) {
    return TRUE;
}

ERRORID WinSetErrorInfo(ERRORID error) {
    return LastPmError() = error;
}

ERRORID WinGetLastError(HAB) {
    return std::exchange(LastPmError(), 0);
}
