#include "platform/window/fltk/event_loop.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <sys/eventfd.h>

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <deque>
#include <thread>
#include <utility>

#include "platform/window/fltk/top_level.h"

namespace {

std::vector<Input> reported;
bool isAwake;

// FLTK handles all waiting events at one go, but a key may be meant for the menu or the dialog that
// the key before it opens. So keys and clicks wait here, and each turn of a loop takes only one.
std::deque<XEvent> backlog;
int backlogCount; // a file that is readable while there are any

bool IsKey(const XEvent& event) {
    return event.type == KeyPress || event.type == KeyRelease;
}

int HoldBack(void* data, void*) {
    const XEvent& event = *static_cast<XEvent*>(data);
    if (!IsKey(event) && event.type != ButtonPress && event.type != ButtonRelease)
        return 0;
    backlog.push_back(event);
    eventfd_write(backlogCount, 1);
    return 1;
}

void TakeFromBacklog(int, void*) {
    eventfd_t one;
    if (eventfd_read(backlogCount, &one) != 0)
        return;
    static XEvent event; // FLTK keeps a pointer to it
    event = backlog.front();
    backlog.pop_front();
    // The window that had the keyboard when the key was typed may be gone.
    if (const TopLevel* active = ActiveWindow(); active && IsKey(event))
        event.xkey.window = fl_xid(active);
    fl_handle(event);
}

std::atomic<bool> displayLost;

// Xlib allows no return from here, and every thread may be waiting for FLTK's lock. The process is
// told to end as it would be by a hangup, so that the program's exit list runs and a trace keeps
// its last records; this thread lets FLTK's lock go and waits for the end, which gives it up.
int LoseDisplay(Display*) {
    if (!displayLost.exchange(true)) {
        std::fputs("os2run: the connection to the display was lost\n", stderr);
        kill(getpid(), SIGHUP);
    }
    Fl::unlock();
    for (;;)
        pause();
}

void Run(InputHandler handler) {
    constexpr double Forever = 1e20;
    Fl::lock();
    for (;;) {
        Fl::wait(Forever);
        for (const Input& input : std::exchange(reported, {})) {
            Fl::unlock();
            handler(input);
            Fl::lock();
        }
    }
}

} // namespace

void Report(const View& view, Gesture gesture, ULONG value, int x, int y) {
    reported.push_back({view.window, gesture, value, x, y});
    Fl::awake();
}

void StartEventLoop(InputHandler handler) {
    backlogCount = eventfd(0, EFD_SEMAPHORE | EFD_NONBLOCK | EFD_CLOEXEC);
    XSetIOErrorHandler(LoseDisplay);
    Fl::add_system_handler(HoldBack, nullptr);
    Fl::add_fd(backlogCount, FL_READ, TakeFromBacklog);
    Fl::event_dispatch(TopLevel::Dispatch);
    Fl::add_check([](void*) { isAwake = false; });

    // Signals are for the program's threads.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread(Run, handler).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

bool IsDisplayLost() {
    return displayLost;
}

void UnlockAndWakeEventLoop() {
    const bool wasAwake = std::exchange(isAwake, true);
    Fl::unlock();
    if (!wasAwake)
        Fl::awake();
}
