// KBDCALLS: the keys that the terminal sends, or standard input where there is no terminal.
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

#include "os2/errors.h"
#include "os2/keyboard.h"
#include "os2/semaphores.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/thread_control.h"
#include "platform/core/threads.h"
#include "platform/ipc/futex.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keys.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/system/code_page.h"

namespace {

// How long the rest of an escape sequence may take to come, before it counts as the Esc key.
constexpr int SequenceMilliseconds = 30;
// A waiting thread looks at the queue again this often: the mouse's reader may have queued keys
// just after it last looked, taking the bytes whose arrival would have woken it.
constexpr int RecheckMilliseconds = 50;
constexpr USHORT DefaultModes = KEYBOARD_ECHO_ON | KEYBOARD_ASCII_MODE;

std::mutex keyboardMutex;
std::deque<Key> keys;
std::deque<Click> clicks; // for the mouse
std::string bytes;        // not yet keys
bool isAtEnd;             // of standard input, which a keyboard never reaches
std::atomic<bool> isInUse;
KBDINFO status{sizeof(KBDINFO), DefaultModes, '\r', 0, 0};

// Handles from KbdOpen name the same keyboard, with the same modes, as handle 0 does.
std::mutex handlesMutex;
std::set<USHORT> openHandles;

// Of the logical keyboards that KbdOpen makes, one at a time has the focus, which KbdGetFocus
// takes and KbdFreeFocus or KbdClose gives back. A thread that waits for it sleeps on the count of
// those. The default keyboard, 0, is always bound. Both need handlesMutex to change.
USHORT focus = 0;
std::atomic<ULONG> focusReleases = 0;

void ReleaseFocus() {
    focus = 0;
    ++focusReleases;
    ipc::WakeSleepers(&focusReleases);
}

bool IsKeyboard(USHORT keyboard) {
    const std::lock_guard lock(handlesMutex);
    return keyboard == 0 || openHandles.contains(keyboard);
}

bool AwaitInput(int milliseconds) {
    pollfd wanted{STDIN_FILENO, POLLIN, 0};
    const BlockingRegion blocking;
    return poll(&wanted, 1, milliseconds) > 0;
}

void SleepForever() {
    for (;;) {
        const BlockingRegion blocking;
        pause();
    }
}

// Called with the lock held: reads only what is there already, so it never waits.
void ReadWaitingBytes() {
    pollfd wanted{STDIN_FILENO, POLLIN, 0};
    if (poll(&wanted, 1, 0) <= 0)
        return;
    char buffer[256];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
        isAtEnd = true;
    if (count > 0)
        bytes.append(buffer, count);
}

void QueueKeys(bool isFinal) {
    std::vector<Click> taken;
    for (const Key& key : TakeKeys(bytes, isFinal, &taken))
        keys.push_back(key);
    clicks.insert(clicks.end(), taken.begin(), taken.end());
}

// Brings keys into the queue, waiting for the first if asked to. Returns whether any are there.
// A keyboard has no end, so a wait at the end of redirected input lasts for good, unless it
// `endsAtEnd`, as a read of the console does.
bool Gather(bool wait, bool endsAtEnd = false) {
    ClaimTerminalKeyboard();
    isInUse = true;
    for (;;) {
        bool isPartial, isOver;
        {
            const std::lock_guard lock(keyboardMutex);
            ReadWaitingBytes();
            QueueKeys(isAtEnd);
            if (!keys.empty())
                return true;
            isPartial = !bytes.empty();
            isOver = isAtEnd;
        }
        if (isPartial) {
            if (!AwaitInput(SequenceMilliseconds)) {
                const std::lock_guard lock(keyboardMutex);
                QueueKeys(true);
            }
            continue;
        }
        if (!wait || (isOver && endsAtEnd))
            return false;
        if (isOver)
            SleepForever();
        AwaitInput(RecheckMilliseconds);
    }
}

bool IsAtEndOfKeys() {
    const std::lock_guard lock(keyboardMutex);
    return isAtEnd && keys.empty() && bytes.empty();
}

ULONG Milliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return ULONG(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

void Describe(const std::optional<Key>& key, KBDKEYINFO& info) {
    info = {};
    if (!key)
        return;
    info.chChar = key->character;
    info.chScan = key->scan;
    info.fbStatus = KBDTRF_FINAL_CHAR_IN | (key->isExtended ? KBDTRF_EXTENDED_CODE : 0);
    info.fsState = key->shift;
    info.time = Milliseconds();
}

std::optional<Key> NextKey(bool wait, bool remove, bool endsAtEnd = false) {
    if (!Gather(wait, endsAtEnd))
        return {};
    const std::lock_guard lock(keyboardMutex);
    if (keys.empty()) // another thread was quicker
        return {};
    const Key key = keys.front();
    if (remove)
        keys.pop_front();
    return key;
}

// Keys that come from a file or a pipe were never typed, and are not shown.
void Echo(std::string_view text) {
    if ((status.fsMask & KEYBOARD_ECHO_ON) && IsTerminalKeyboardClaimed())
        WriteToScreen(text);
}

// ASCII mode edits the line until the turnaround character, which ends it uncounted. Where
// `isEnded` is given, the end of redirected input ends the line too, and sets it.
USHORT ReadLine(char* text, USHORT size, bool* isEnded = nullptr) {
    USHORT length = 0;
    for (;;) {
        const std::optional<Key> key = NextKey(true, true, isEnded != nullptr);
        if (!key && isEnded && IsAtEndOfKeys()) {
            *isEnded = true;
            return length;
        }
        if (!key)
            continue;
        if (key->character == status.chTurnAround && !key->isExtended) {
            if (length < size)
                text[length] = key->character;
            Echo("\r\n");
            return length;
        }
        if (key->character == '\b' && key->scan != 0) {
            if (length > 0) {
                --length;
                Echo("\b \b");
            }
        } else if (key->character != 0 && !key->isExtended && length + 1 < size) {
            text[length++] = key->character;
            Echo({&text[length - 1], 1});
        }
    }
}

} // namespace

bool ReadConsoleLine(ULONG size, std::string& line) {
    constexpr ULONG LineEnd = 2, Longest = 0xFFFF;
    // The mouse's claim leaves the terminal raw as well, and its reports among the keys.
    if ((!isInUse && !IsTerminalKeyboardClaimed()) || size < LineEnd + 1)
        return false;
    bool isEnded = false;
    const ULONG room = std::min(size - LineEnd + 1, Longest);
    line.resize(room + LineEnd);
    ULONG count = ReadLine(line.data(), room, &isEnded);
    // What a file's last line has, and nothing once it is read.
    if (!isEnded) {
        line[count++] = '\r';
        line[count++] = '\n';
    }
    line.resize(count);
    return true;
}

std::optional<Click> NextClick() {
    isInUse = true;
    const std::lock_guard lock(keyboardMutex);
    ReadWaitingBytes();
    QueueKeys(isAtEnd);
    if (clicks.empty())
        return {};
    const Click click = clicks.front();
    clicks.pop_front();
    return click;
}

ULONG CountClicks() {
    isInUse = true;
    const std::lock_guard lock(keyboardMutex);
    ReadWaitingBytes();
    QueueKeys(isAtEnd);
    return clicks.size();
}

void FlushClicks() {
    DropClicks([](const Click&) { return true; });
}

void DropClicks(bool (*isUnwanted)(const Click&)) {
    const std::lock_guard lock(keyboardMutex);
    ReadWaitingBytes();
    QueueKeys(isAtEnd);
    std::erase_if(clicks, isUnwanted);
}

APIRET16 Kbd16CharIn(Far16<KBDKEYINFO> key, USHORT wait, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    if (wait != IO_WAIT && wait != IO_NOWAIT)
        return ERROR_KBD_INVALID_IOWAIT;
    // A refused call takes no key, as far as can be told before the answer is written.
    if (!IsWritable(key.Flat()))
        return ERROR_KBD_PARAMETER;
    KBDKEYINFO info;
    Describe(NextKey(wait == IO_WAIT, true), info);
    return WriteGuest(key.Flat(), info) ? NO_ERROR : ERROR_KBD_PARAMETER;
}

APIRET16 Kbd16Peek(Far16<KBDKEYINFO> key, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    KBDKEYINFO info;
    Describe(NextKey(false, false), info);
    return WriteGuest(key.Flat(), info) ? NO_ERROR : ERROR_KBD_PARAMETER;
}

// Binary mode fills the buffer, and only it may return at once with what there is.
APIRET16 Kbd16StringIn(Far16<char> text, Far16<STRINGINBUF> length, USHORT wait, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    if (wait != IO_WAIT && wait != IO_NOWAIT)
        return ERROR_KBD_INVALID_IOWAIT;
    STRINGINBUF request;
    // The check is a refusal before any key is taken; the copies decide.
    if (!ReadGuest(length.Flat(), request) || !IsWritable(text.Flat(), request.cb))
        return ERROR_KBD_PARAMETER;
    const bool isBinary = status.fsMask & KEYBOARD_BINARY_MODE;
    if (!isBinary && wait == IO_NOWAIT)
        return ERROR_KBD_INVALID_IOWAIT;
    std::string line(request.cb, '\0');
    USHORT count = 0;
    if (!isBinary) {
        count = ReadLine(line.data(), request.cb);
    } else {
        while (count < request.cb) {
            const std::optional<Key> key = NextKey(wait == IO_WAIT, true);
            if (!key)
                break;
            line[count++] = key->character;
        }
    }
    // ReadLine may leave the turnaround character just after the line.
    const USHORT stored = std::min<USHORT>(request.cb, count + !isBinary);
    request.cchIn = count;
    return WriteGuest(text.Flat(), line.data(), stored) && WriteGuest(length.Flat(), request)
               ? NO_ERROR
               : ERROR_KBD_PARAMETER;
}

APIRET16 Kbd16FlushBuffer(USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    Gather(false);
    const std::lock_guard lock(keyboardMutex);
    keys.clear();
    bytes.clear();
    return NO_ERROR;
}

APIRET16 Kbd16GetStatus(Far16<KBDINFO> info, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    USHORT size = 0;
    if (!ReadGuest(&size, info.Flat(), sizeof size))
        return ERROR_KBD_PARAMETER;
    if (size != sizeof(KBDINFO))
        return ERROR_KBD_INVALID_LENGTH;
    KBDINFO now;
    {
        const std::lock_guard lock(keyboardMutex);
        now = status;
    }
    return WriteGuest(info.Flat(), now) ? NO_ERROR : ERROR_KBD_PARAMETER;
}

APIRET16 Kbd16SetStatus(Far16<KBDINFO> info, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    KBDINFO copy;
    if (!ReadGuest(info.Flat(), copy))
        return ERROR_KBD_PARAMETER;
    const KBDINFO* const request = &copy;
    if (request->cb != sizeof(KBDINFO))
        return ERROR_KBD_INVALID_LENGTH;
    const USHORT mask = request->fsMask;
    const auto both = [&](USHORT bits) { return (mask & bits) == bits; };
    if (both(KEYBOARD_ECHO_ON | KEYBOARD_ECHO_OFF))
        return ERROR_KBD_INVALID_ECHO_MASK;
    if (both(KEYBOARD_BINARY_MODE | KEYBOARD_ASCII_MODE))
        return ERROR_KBD_INVALID_INPUT_MASK;
    const std::lock_guard lock(keyboardMutex);
    const auto choose = [&](USHORT on, USHORT off) {
        if (mask & (on | off))
            status.fsMask = (status.fsMask & ~(on | off)) | (mask & (on | off));
    };
    choose(KEYBOARD_ECHO_ON, KEYBOARD_ECHO_OFF);
    choose(KEYBOARD_BINARY_MODE, KEYBOARD_ASCII_MODE);
    SetTerminalInterruptKey(status.fsMask & KEYBOARD_BINARY_MODE);
    if (mask & KEYBOARD_MODIFY_STATE)
        status.fsState = request->fsState;
    if (mask & KEYBOARD_MODIFY_INTERIM)
        status.fsInterim = request->fsInterim;
    if (mask & KEYBOARD_MODIFY_TURNAROUND)
        status.chTurnAround = BYTE(request->chTurnAround);
    return NO_ERROR;
}

APIRET16 Kbd16GetCp(ULONG reserved, Far16<USHORT> codePage, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    if (reserved != 0 || !WriteGuest(codePage.Flat(), USHORT(SystemCodePage)))
        return ERROR_KBD_PARAMETER;
    return NO_ERROR;
}

APIRET16 Kbd16Open(Far16<USHORT> keyboard) {
    const std::lock_guard lock(handlesMutex);
    USHORT handle = 1;
    while (openHandles.contains(handle))
        ++handle;
    if (!WriteGuest(keyboard.Flat(), handle))
        return ERROR_KBD_PARAMETER;
    openHandles.insert(handle);
    return NO_ERROR;
}

APIRET16 Kbd16Close(USHORT keyboard) {
    const std::lock_guard lock(handlesMutex);
    if (!openHandles.erase(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    if (focus == keyboard)
        ReleaseFocus();
    return NO_ERROR;
}

APIRET16 Kbd16GetFocus(USHORT wait, USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    if (wait != IO_WAIT && wait != IO_NOWAIT)
        return ERROR_KBD_INVALID_IOWAIT;
    while (keyboard != 0) {
        ULONG seen = 0;
        {
            const std::lock_guard lock(handlesMutex);
            if (!openHandles.contains(keyboard))
                return ERROR_KBD_INVALID_HANDLE; // closed while it waited
            if (focus == 0 || focus == keyboard) {
                focus = keyboard;
                break;
            }
            seen = focusReleases;
        }
        if (wait == IO_NOWAIT)
            return ERROR_KBD_FOCUS_ALREADY_ACTIVE;
        if (CurrentThread->isKilled)
            break; // it ends on its way out
        const BlockingRegion blocking;
        ipc::SleepWhileEqual(&focusReleases, seen, SEM_INDEFINITE_WAIT);
    }
    return NO_ERROR;
}

APIRET16 Kbd16FreeFocus(USHORT keyboard) {
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    const std::lock_guard lock(handlesMutex);
    if (keyboard == 0)
        return NO_ERROR;
    if (focus != keyboard)
        return ERROR_KBD_FOCUS_REQUIRED;
    ReleaseFocus();
    return NO_ERROR;
}

// An enhanced keyboard of 101 keys.
APIRET16 Kbd16GetHWId(Far16<KBDHWID> id, USHORT keyboard) {
    constexpr USHORT Enhanced = 0xAB41;
    KBDHWID* const target = id.Flat();
    if (!IsKeyboard(keyboard))
        return ERROR_KBD_INVALID_HANDLE;
    USHORT asked = 0;
    if (!ReadGuest(&asked, target, sizeof asked) || asked < sizeof asked)
        return ERROR_KBD_PARAMETER;
    const USHORT size = std::min<USHORT>(asked, sizeof(KBDHWID));
    const KBDHWID found{size, Enhanced, 0, 0};
    return WriteGuest(target, &found, size) ? NO_ERROR : ERROR_KBD_PARAMETER;
}
