// MOUCALLS: the terminal's mouse, where it reports its buttons, and otherwise a mouse that is there
// and never moves. Its pointer calls succeed; the pointer is where the last click that a program
// read was, or where it was put. Motion and the pointer's shape are not followed.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "os2/errors.h"
#include "os2/mouse.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/terminal.h"

namespace {

constexpr USHORT MouseHandle = 1;
constexpr USHORT Buttons = 2, MickeysPerCentimetre = 8, QueueLength = 10;
constexpr USHORT AllEvents = MOUSE_MOTION | MOUSE_MOTION_WITH_BN1_DOWN | MOUSE_BN1_DOWN |
                             MOUSE_MOTION_WITH_BN2_DOWN | MOUSE_BN2_DOWN |
                             MOUSE_MOTION_WITH_BN3_DOWN | MOUSE_BN3_DOWN;

std::atomic<USHORT> eventMask = AllEvents;
std::atomic<USHORT> deviceStatus;
std::atomic<ULONG> pointer; // row in the high word

template <class T>
APIRET16 Give(USHORT mouse, Far16<T> target, T value) {
    if (mouse != MouseHandle)
        return ERROR_MOUSE_INV_HANDLE;
    return WriteGuest(target.Flat(), value) ? NO_ERROR : ERROR_MOUSE_INV_PARMS;
}

template <class T>
APIRET16 Take(USHORT mouse, Far16<const T> source, std::atomic<T>& value) {
    if (mouse != MouseHandle)
        return ERROR_MOUSE_INV_HANDLE;
    T copy;
    if (!ReadGuest(source.Flat(), copy))
        return ERROR_MOUSE_INV_PARMS;
    value = copy;
    return NO_ERROR;
}

// The host counts left, middle and right.
constexpr USHORT ButtonEvents[] = {MOUSE_BN1_DOWN, MOUSE_BN3_DOWN, MOUSE_BN2_DOWN};

// The mask says which events the queue takes. A button left out of it is neither pressed nor
// released as far as the program can tell.
bool IsMaskedOut(const Click& click) {
    return !(eventMask & ButtonEvents[click.button]);
}

MOUEVENTINFO EventOf(const Click& click) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const ULONG milliseconds = now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
    return {USHORT(click.isDown ? ButtonEvents[click.button] : 0), milliseconds ? milliseconds : 1,
            SHORT(click.row), SHORT(click.column)};
}

APIRET16 Check(USHORT mouse) {
    return mouse == MouseHandle ? NO_ERROR : ERROR_MOUSE_INV_HANDLE;
}

} // namespace

// Only the default driver exists, so a name is taken as that.
APIRET16 Mou16Open(Far16<const char>, Far16<USHORT> mouse) {
    if (!WriteGuest(mouse.Flat(), MouseHandle))
        return ERROR_MOUSE_INV_PARMS;
    ClaimTerminalMouse();
    return NO_ERROR;
}

APIRET16 Mou16Close(USHORT mouse) {
    return Check(mouse);
}

APIRET16 Mou16ReadEventQue(Far16<MOUEVENTINFO> event, Far16<USHORT> wait, USHORT mouse) {
    if (mouse != MouseHandle)
        return ERROR_MOUSE_INV_HANDLE;
    USHORT how = 0;
    // A refused call takes no event, as far as can be told before the answer is written.
    if (!IsWritable(event.Flat()) || !ReadGuest(wait.Flat(), how))
        return ERROR_MOUSE_INV_PARMS;
    if (how != MOU_WAIT && how != MOU_NOWAIT)
        return ERROR_MOUSE_INVALID_IOWAIT;
    std::optional<Click> click;
    while (DropClicks(IsMaskedOut), !(click = NextClick()) && how == MOU_WAIT) {
        constexpr timespec Pause{0, 20'000'000};
        const BlockingRegion blocking;
        nanosleep(&Pause, nullptr);
    }
    if (click)
        pointer = ULONG(click->row) << 16 | click->column;
    return WriteGuest(event.Flat(), click ? EventOf(*click) : MOUEVENTINFO{})
               ? NO_ERROR
               : ERROR_MOUSE_INV_PARMS;
}

APIRET16 Mou16GetNumQueEl(Far16<MOUQUEINFO> queue, USHORT mouse) {
    if (Check(mouse) != NO_ERROR)
        return ERROR_MOUSE_INV_HANDLE;
    DropClicks(IsMaskedOut);
    const USHORT waiting = std::min<ULONG>(CountClicks(), QueueLength);
    return Give(mouse, queue, MOUQUEINFO{waiting, QueueLength});
}

APIRET16 Mou16FlushQue(USHORT mouse) {
    if (Check(mouse) != NO_ERROR)
        return ERROR_MOUSE_INV_HANDLE;
    FlushClicks();
    return NO_ERROR;
}

APIRET16 Mou16GetNumButtons(Far16<USHORT> buttons, USHORT mouse) {
    return Give(mouse, buttons, Buttons);
}

APIRET16 Mou16GetNumMickeys(Far16<USHORT> mickeys, USHORT mouse) {
    return Give(mouse, mickeys, MickeysPerCentimetre);
}

APIRET16 Mou16GetDevStatus(Far16<USHORT> status, USHORT mouse) {
    return Give(mouse, status, deviceStatus.load());
}

APIRET16 Mou16SetDevStatus(Far16<const USHORT> status, USHORT mouse) {
    return Take(mouse, status, deviceStatus);
}

APIRET16 Mou16GetEventMask(Far16<USHORT> mask, USHORT mouse) {
    return Give(mouse, mask, eventMask.load());
}

APIRET16 Mou16SetEventMask(Far16<const USHORT> mask, USHORT mouse) {
    return Take(mouse, mask, eventMask);
}

APIRET16 Mou16DrawPtr(USHORT mouse) {
    return Check(mouse);
}

APIRET16 Mou16RemovePtr(Far16<const NOPTRRECT> area, USHORT mouse) {
    if (mouse != MouseHandle)
        return ERROR_MOUSE_INV_HANDLE;
    NOPTRRECT copy;
    return ReadGuest(area.Flat(), copy) ? NO_ERROR : ERROR_MOUSE_INV_PARMS;
}

APIRET16 Mou16GetPtrPos(Far16<PTRLOC> position, USHORT mouse) {
    const ULONG place = pointer;
    return Give(mouse, position, PTRLOC{USHORT(place >> 16), USHORT(place)});
}

APIRET16 Mou16SetPtrPos(Far16<const PTRLOC> position, USHORT mouse) {
    if (mouse != MouseHandle)
        return ERROR_MOUSE_INV_HANDLE;
    PTRLOC place;
    if (!ReadGuest(position.Flat(), place))
        return ERROR_MOUSE_INV_PARMS;
    pointer = ULONG(place.row) << 16 | place.col;
    return NO_ERROR;
}
