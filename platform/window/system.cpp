#include "platform/window/system.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/core/guest_memory.h"
#include "platform/core/process.h"
#include "platform/core/threads.h"
#include "platform/window/queues.h"

namespace pm {
namespace {

std::mutex lock;
Desktop* desktop;

// What the window system talks to once the display has gone: it shows nothing and hears nothing,
// while the process ends.
class LostDesktop final : public Desktop {
public:
    void Lock() override {}
    void Unlock() override {}
    bool IsLost() override { return true; }
    void Create(HWND, HWND, int, const ViewPlan&) override {}
    void Destroy(HWND) override {}
    void Show(HWND, HWND) override {}
    void Hide(HWND) override {}
    void Place(HWND, Box) override {}
    Box Where(HWND) override { return {}; }
    void Enable(HWND, bool) override {}
    void Focus(HWND) override {}
    void SetText(HWND, const std::string&) override {}
    std::string Text(HWND) override { return {}; }
    void AppendText(HWND, const std::string&) override {}
    void SetWrap(HWND, bool) override {}
    void LimitText(HWND, int) override {}
    bool TakeChange(HWND) override { return false; }
    void SetTextColor(HWND, Pel) override {}
    void SetCheck(HWND, bool) override {}
    void SetLines(HWND, const std::vector<std::string>&, int) override {}
    void SetScroll(HWND, int, int, int, int) override {}
    void SetIcon(HWND, const Picture&) override {}
    void SetFrameControls(HWND, ULONG) override {}
    void Flash(HWND, bool) override {}
    void Minimize(HWND, bool) override {}
    void SetMenu(HWND, const std::vector<MenuItem>&) override {}
    void SetMenuAttributes(HWND, USHORT, USHORT) override {}
    Box WhereInMenuBar(HWND, USHORT) override { return {}; }
    void PopUp(HWND, HWND, int, int) override {}
    void Present(HWND, const Picture&, Box) override {}
    void SetPointer(int) override {}
    Box PointerPosition() override { return {}; }
    bool IsKeyDown(USHORT) override { return false; }
    Box Measure(const std::string&, int) override { return {}; }
    Glyph Render(char, const Transform&, bool) override { return {}; }
};

Desktop* Current() {
    static auto& lost = *new LostDesktop; // threads that are given up on may still use it
    return desktop->IsLost() ? &lost : desktop;
}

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

std::optional<std::string> OptionalText(PCSZ text) {
    std::string read;
    if (text && !ReadGuestString(text, read))
        return std::nullopt;
    return read;
}

std::string TextOrNothing(PCSZ text) {
    return OptionalText(text).value_or("");
}

bool ConnectToDesktop() {
    static std::once_flag once;
    std::call_once(once, [] { desktop = LoadDesktop(); });
    return desktop;
}

OnDesktop::OnDesktop() {
    Current()->Lock();
}

OnDesktop::~OnDesktop() {
    Current()->Unlock();
}

Desktop* OnDesktop::operator->() const {
    return Current();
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
