// MOUCALLS: the terminal's mouse, where it reports its buttons, and otherwise a mouse that is there
// and never moves. The pointer is where the last click that a program read was, or where it was
// put, and the screen draws it there, in a text-mode shape of one cell. Motion is not followed.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

#include "os2/errors.h"
#include "os2/mouse.h"
#include "platform/core/address_space.h"
#include "platform/core/guest_memory.h"
#include "platform/core/threads.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/pointer.h"
#include "platform/screen/terminal.h"

namespace {

constexpr USHORT MouseHandle = 1;
constexpr USHORT Buttons = 2, MickeysPerCentimetre = 8, QueueLength = 10;
constexpr USHORT AllEvents = MOUSE_MOTION | MOUSE_MOTION_WITH_BN1_DOWN | MOUSE_BN1_DOWN |
                             MOUSE_MOTION_WITH_BN2_DOWN | MOUSE_BN2_DOWN |
                             MOUSE_MOTION_WITH_BN3_DOWN | MOUSE_BN3_DOWN;

std::atomic<bool> isOpen = false; // the handle is valid from MouOpen to MouClose
std::atomic<USHORT> eventMask = AllEvents;
std::atomic<USHORT> deviceStatus;

bool IsMouse(USHORT mouse) {
    return mouse == MouseHandle && isOpen;
}

template <class T>
APIRET16 Give(USHORT mouse, Far16<T> target, T value) {
    if (!IsMouse(mouse))
        return ERROR_MOUSE_INV_HANDLE;
    return WriteGuest(target.Flat(), value) ? NO_ERROR : ERROR_MOUSE_INV_PARMS;
}

template <class T>
APIRET16 Take(USHORT mouse, Far16<const T> source, std::atomic<T>& value) {
    if (!IsMouse(mouse))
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
    return IsMouse(mouse) ? NO_ERROR : ERROR_MOUSE_INV_HANDLE;
}

} // namespace

// Only the default driver exists, so a name is taken as that.
APIRET16 Mou16Open(Far16<const char>, Far16<USHORT> mouse) {
    if (!WriteGuest(mouse.Flat(), MouseHandle))
        return ERROR_MOUSE_INV_PARMS;
    isOpen = true;
    ClaimTerminalMouse();
    HidePointer();
    return NO_ERROR;
}

// The queue goes with the handle; the terminal goes on reporting the mouse all the same.
APIRET16 Mou16Close(USHORT mouse) {
    if (!IsMouse(mouse) || !isOpen.exchange(false))
        return ERROR_MOUSE_INV_HANDLE;
    HidePointer();
    FlushClicks();
    return NO_ERROR;
}

APIRET16 Mou16ReadEventQue(Far16<MOUEVENTINFO> event, Far16<USHORT> wait, USHORT mouse) {
    if (!IsMouse(mouse))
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
    if (click) // one beyond the screen, on a larger terminal, leaves the pointer where it was
        PlacePointer({USHORT(click->row), USHORT(click->column)});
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

// Of the device status a program sets only the settings; the rest is the driver's to report.
// Events in mickeys would need the motion that the terminal does not report.
APIRET16 Mou16SetDevStatus(Far16<const USHORT> status, USHORT mouse) {
    std::atomic<USHORT> wanted = 0;
    if (const APIRET16 error = Take(mouse, status, wanted))
        return error;
    if (wanted & MOUSE_MICKEYS)
        return ERROR_MOUSE_INV_PARMS;
    deviceStatus = wanted & MOUSE_DISABLED;
    DisablePointer(wanted & MOUSE_DISABLED);
    return NO_ERROR;
}

APIRET16 Mou16GetEventMask(Far16<USHORT> mask, USHORT mouse) {
    return Give(mouse, mask, eventMask.load());
}

APIRET16 Mou16SetEventMask(Far16<const USHORT> mask, USHORT mouse) {
    return Take(mouse, mask, eventMask);
}

APIRET16 Mou16DrawPtr(USHORT mouse) {
    if (const APIRET16 error = Check(mouse))
        return error;
    AllowPointer();
    return NO_ERROR;
}

APIRET16 Mou16RemovePtr(Far16<const NOPTRRECT> area, USHORT mouse) {
    if (!IsMouse(mouse))
        return ERROR_MOUSE_INV_HANDLE;
    NOPTRRECT rectangle;
    if (!ReadGuest(area.Flat(), rectangle))
        return ERROR_MOUSE_INV_PARMS;
    return KeepPointerOutOf({rectangle.row, rectangle.col, rectangle.cRow, rectangle.cCol})
               ? NO_ERROR
               : ERROR_MOUSE_INV_PARMS;
}

APIRET16 Mou16GetPtrPos(Far16<PTRLOC> position, USHORT mouse) {
    const PointerPlace place = PointerPosition();
    return Give(mouse, position, PTRLOC{place.row, place.column});
}

APIRET16 Mou16SetPtrPos(Far16<const PTRLOC> position, USHORT mouse) {
    if (!IsMouse(mouse))
        return ERROR_MOUSE_INV_HANDLE;
    PTRLOC place;
    if (!ReadGuest(position.Flat(), place))
        return ERROR_MOUSE_INV_PARMS;
    return PlacePointer({place.row, place.col}) ? NO_ERROR : ERROR_MOUSE_INV_PARMS;
}

// A shape of one cell, whose image is its two masks, is the only one that text mode has.
constexpr PTRSHAPE TextShape{2 * sizeof(USHORT), 1, 1, 0, 0};

APIRET16 Mou16GetPtrShape(Far16<BYTE> image, Far16<PTRSHAPE> shape, USHORT mouse) {
    if (!IsMouse(mouse))
        return ERROR_MOUSE_INV_HANDLE;
    PTRSHAPE told;
    if (!ReadGuest(shape.Flat(), told) || !WriteGuest(shape.Flat(), TextShape))
        return ERROR_MOUSE_INV_PARMS;
    if (told.cb < TextShape.cb)
        return ERROR_MOUSE_INV_PARMS; // and the size that it needs is in cb
    const PointerShape masks = CurrentPointerShape();
    const USHORT words[] = {masks.andMask, masks.xorMask};
    return WriteGuest(image.Flat(), words, sizeof words) ? NO_ERROR : ERROR_MOUSE_INV_PARMS;
}

APIRET16 Mou16SetPtrShape(Far16<const BYTE> image, Far16<const PTRSHAPE> shape, USHORT mouse) {
    if (!IsMouse(mouse))
        return ERROR_MOUSE_INV_HANDLE;
    PTRSHAPE wanted;
    USHORT words[2];
    if (!ReadGuest(shape.Flat(), wanted) || wanted.cb != TextShape.cb ||
        wanted.col != TextShape.col || wanted.row != TextShape.row || wanted.colHot != 0 ||
        wanted.rowHot != 0 || !ReadGuest(words, image.Flat(), sizeof words))
        return ERROR_MOUSE_INV_PARMS;
    ShapePointer({words[0], words[1]});
    return NO_ERROR;
}
