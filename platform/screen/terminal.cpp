/*
 * Puts the host terminal into the modes the program needs and puts it back when the process ends
 * or a diagnostic line is due. Screen, keyboard and mouse each have an atomic flag that a claim
 * raises, and RestoreTerminal undoes what the raised flags show. Claims also hook that undoing in,
 * once per process. Output goes straight to the descriptor by write, past any stdio buffer.
 */
#include "platform/screen/terminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>

#include "platform/core/process.h"

namespace {

termios originalModes;
std::atomic<bool> isKeyboardClaimed, isScreenClaimed, isMouseClaimed;

constexpr std::string_view MouseOn = "\x1b[?1000h\x1b[?1006h", MouseOff = "\x1b[?1006l\x1b[?1000l";

void Send(std::string_view text) {
    [[maybe_unused]] const auto written = write(STDOUT_FILENO, text.data(), text.size());
}

// Called on every way out, and before a diagnostic line, with no lock: it only writes.
void RestoreTerminal() {
    // Each flag is taken down by exchange, so a second call, or one on another thread, finds it
    // down and undoes nothing twice.
    if (isMouseClaimed.exchange(false))
        Send(MouseOff);
    if (isScreenClaimed.exchange(false))
        Send("\x1b[0m\x1b[?25h\r\n");
    if (isKeyboardClaimed.exchange(false))
        tcsetattr(STDIN_FILENO, TCSANOW, &originalModes);
}

void RestoreAtTheEnd() {
    static std::atomic_flag isHooked;
    if (isHooked.test_and_set())
        return;
    AtProcessEnd(EndStage::ReleaseResources, RestoreTerminal);
    PrepareForDiagnostics(RestoreTerminal);
}

} // namespace

bool HasScreenTerminal() {
    static const bool isTerminal = isatty(STDOUT_FILENO);
    return isTerminal;
}

TerminalSize SizeOfTerminal() {
    winsize size{};
    if (!HasScreenTerminal() || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0)
        return {0, 0};
    return {size.ws_row, size.ws_col};
}

void WriteToTerminal(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(STDOUT_FILENO, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        text.remove_prefix(count);
    }
}

void ClaimTerminalScreen() {
    if (!HasScreenTerminal() || isScreenClaimed)
        return;
    RestoreAtTheEnd();
    isScreenClaimed = true;
}

bool ClaimTerminalKeyboard() {
    static const bool isTerminal = isatty(STDIN_FILENO);
    if (!isTerminal || isKeyboardClaimed)
        return isTerminal;
    termios modes;
    if (tcgetattr(STDIN_FILENO, &modes) != 0)
        return false;
    // RestoreTerminal reads originalModes once isKeyboardClaimed is up, so the modes are saved
    // before the flag is raised.
    originalModes = modes;
    RestoreAtTheEnd();
    modes.c_iflag &= ~(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    // Ctrl+C ends the program as on OS/2; a stopped or dumped one would leave the terminal raw.
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0)
        isKeyboardClaimed = true;
    return true;
}

bool IsTerminalKeyboardClaimed() {
    return isKeyboardClaimed;
}

void ClaimTerminalMouse() {
    // The exchange stands last, so the flag goes up only where standard output and standard input
    // are both terminals. Mouse reports arrive as input bytes, which line-by-line input would hold
    // back.
    if (!HasScreenTerminal() || !ClaimTerminalKeyboard() || isMouseClaimed.exchange(true))
        return;
    RestoreAtTheEnd();
    WriteToTerminal(MouseOn);
}
