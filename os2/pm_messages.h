// Window messages, their parameters and the queues that carry them.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND window, ULONG message, MPARAM first, MPARAM second);

// Goes through uintptr_t so that the number has a pointer's width before the cast. A negative LONG
// arrives as its bit pattern: -1 becomes 0xFFFFFFFF.
inline MPARAM MPFROMLONG(ULONG value) {
    return reinterpret_cast<MPARAM>(uintptr_t(value));
}
// Puts the second argument in the high word: (5, 1) gives 0x00010005. The cast to ULONG comes
// before the shift, since a USHORT would be promoted to int and 0x8000 or more would reach its
// sign bit.
inline MPARAM MPFROM2SHORT(USHORT low, USHORT high) {
    return MPFROMLONG(ULONG(high) << 16 | low);
}
// Drops const because a parameter has no room for it; the receiver has to know whether it may
// write there.
inline MPARAM MPFROMP(const void* pointer) {
    return const_cast<void*>(pointer);
}
inline ULONG LONGFROMMP(MPARAM parameter) {
    return ULONG(reinterpret_cast<uintptr_t>(parameter));
}
inline USHORT SHORT1FROMMP(MPARAM parameter) {
    return USHORT(LONGFROMMP(parameter));
}
// The result is unsigned. A coordinate that may be negative needs a cast to SHORT: 0xFFFF is then
// -1.
inline USHORT SHORT2FROMMP(MPARAM parameter) {
    return USHORT(LONGFROMMP(parameter) >> 16);
}

inline constexpr ULONG WM_CREATE = 0x01;
inline constexpr ULONG WM_DESTROY = 0x02;
// The second parameter carries the new width in its low word and the new height in its high word.
inline constexpr ULONG WM_SIZE = 0x07;
inline constexpr ULONG WM_COMMAND = 0x20;
inline constexpr ULONG WM_PAINT = 0x23;
inline constexpr ULONG WM_CLOSE = 0x29;
// Makes WinGetMsg return false, which ends a usual message loop.
inline constexpr ULONG WM_QUIT = 0x2A;
inline constexpr ULONG WM_CONTROL = 0x30;
inline constexpr ULONG WM_INITDLG = 0x3B;
inline constexpr ULONG WM_ENABLE = 0x04;
inline constexpr ULONG WM_SHOW = 0x05;
inline constexpr ULONG WM_MOVE = 0x06;
inline constexpr ULONG WM_ACTIVATE = 0x0D;
// Comes both when the focus is gained and when it is lost; the low word of the second parameter
// tells which.
inline constexpr ULONG WM_SETFOCUS = 0x0F;
inline constexpr ULONG WM_SYSCOMMAND = 0x21;
inline constexpr ULONG WM_HELP = 0x22;
inline constexpr ULONG WM_TIMER = 0x24;
inline constexpr ULONG WM_SEM1 = 0x25;
inline constexpr ULONG WM_SEM2 = 0x26;
inline constexpr ULONG WM_SEM3 = 0x27;
inline constexpr ULONG WM_SEM4 = 0x28;
inline constexpr ULONG WM_VSCROLL = 0x31;
inline constexpr ULONG WM_HSCROLL = 0x32;
inline constexpr ULONG WM_INITMENU = 0x33;
inline constexpr ULONG WM_MENUSELECT = 0x34;
inline constexpr ULONG WM_MENUEND = 0x35;
inline constexpr ULONG WM_UPDATEFRAME = 0x42;
inline constexpr ULONG WM_MINMAXFRAME = 0x46;
inline constexpr ULONG WM_ERASEBACKGROUND = 0x4F;
inline constexpr ULONG WM_MOUSEMOVE = 0x70;
inline constexpr ULONG WM_BUTTON1DOWN = 0x71;
inline constexpr ULONG WM_BUTTON1UP = 0x72;
inline constexpr ULONG WM_BUTTON1DBLCLK = 0x73;
inline constexpr ULONG WM_BUTTON2DOWN = 0x74;
inline constexpr ULONG WM_BUTTON2UP = 0x75;
inline constexpr ULONG WM_BUTTON2DBLCLK = 0x76;
inline constexpr ULONG WM_CHAR = 0x7A;
inline constexpr ULONG WM_PRESPARAMCHANGED = 0x2F;
inline constexpr ULONG WM_SAVEAPPLICATION = 0x3E;
// A program numbers its own messages from here up, clear of the system's.
inline constexpr ULONG WM_USER = 0x1000;

// Where a WM_COMMAND came from.
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;

// A message as it is taken from the queue, with the time and the pointer's position when it was
// posted.
struct OS2_PACKED QMSG {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
    ULONG reserved;
};
static_assert(sizeof(QMSG) == 32);

// Differs from QMSG in two places: msg has 16 bits, and there is no reserved field at the end.
// That gives 32 - 2 - 4 = 26 bytes and moves what follows msg, so one can't be read as the other.
struct OS2_PACKED QMSG16 {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
};
static_assert(sizeof(QMSG16) == 26);

// Four integers of the form's width and a pointer of four bytes: 4 * 4 + 4 = 20, or 4 * 2 + 4 =
// 12.
template <class Form>
struct OS2_PACKED QueueInfo {
    typename Form::UInt cb;
    typename Form::UInt pid;
    typename Form::UInt tid;
    typename Form::UInt cmsgs;
    PointerIn<Form, void> pReserved;
};
using MQINFO = QueueInfo<Form32>;
using MQINFO16 = QueueInfo<Form16>;
static_assert(sizeof(MQINFO) == 20 && sizeof(MQINFO16) == 12);

// A thread needs its anchor block from WinInitialize first, and the queue before it creates
// windows. Ending goes the other way: windows, queue, then WinTerminate.
ENTRY(PMWIN, 716) HMQ WinCreateMsgQueue(HAB anchor, LONG size);
ENTRY(PMWIN, 726) BOOL WinDestroyMsgQueue(HMQ queue);

// False for WM_QUIT.
ENTRY(PMWIN, 915) BOOL WinGetMsg(HAB anchor, QMSG* message, HWND filter, ULONG first, ULONG last);
ENTRY(PMWIN, 912) MRESULT WinDispatchMsg(HAB anchor, QMSG* message);

// Returns before the message is handled, so memory that a parameter points to has to outlive the
// call. WinSendMsg waits for the window procedure and returns its result.
ENTRY(PMWIN, 919) BOOL WinPostMsg(HWND window, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 920) MRESULT WinSendMsg(HWND window, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 911) MRESULT WinDefWindowProc(HWND window, ULONG message, MPARAM first, MPARAM second);

// Zero, so it can't be tested as a bit; it is simply PM_REMOVE left out.
inline constexpr ULONG PM_NOREMOVE = 0x0000;
inline constexpr ULONG PM_REMOVE = 0x0001;

inline constexpr ULONG BMSG_POST = 0x0000;
inline constexpr ULONG BMSG_SEND = 0x0001;
inline constexpr ULONG BMSG_POSTQUEUE = 0x0002;
inline constexpr ULONG BMSG_DESCENDANTS = 0x0004;
inline constexpr ULONG BMSG_FRAMEONLY = 0x0008;

ENTRY(PMWIN, 918)
BOOL WinPeekMsg(HAB anchor, QMSG* message, HWND filter, ULONG first, ULONG last, ULONG options);
ENTRY(PMWIN, 902) BOOL WinPostQueueMsg(HMQ queue, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 901)
BOOL WinBroadcastMsg(HWND parent, ULONG message, MPARAM first, MPARAM second, ULONG options);
// The size is that of the caller's structure, 20 for an MQINFO.
ENTRY(PMWIN, 824) BOOL WinQueryQueueInfo(HMQ queue, MQINFO* info, ULONG size);
ENTRY(PMWIN, 705) BOOL WinCancelShutdown(HMQ queue, BOOL always);
ENTRY(PMWIN, 761) BOOL WinInSendMsg(HAB anchor);

// WM_TIMER comes repeatedly, with the timer's id in the first parameter, until WinStopTimer is
// called.
ENTRY(PMWIN, 884) ULONG WinStartTimer(HAB anchor, HWND window, ULONG id, ULONG milliseconds);
ENTRY(PMWIN, 885) BOOL WinStopTimer(HAB anchor, HWND window, ULONG id);
// Milliseconds in 32 bits, which wrap after about 49.7 days. Subtract two times as ULONG rather
// than compare them: 0x10 - 0xFFFFFFF0 is 0x20, the right 32 ms.
ENTRY(PMWIN, 750) ULONG WinGetCurrentTime(HAB anchor);

// The semaphore waits of a thread with a queue, which answer sent messages while they wait.
ENTRY(PMWIN, 978) APIRET WinWaitEventSem(LHANDLE event, ULONG timeout);
ENTRY(PMWIN, 979) APIRET WinRequestMutexSem(LHANDLE mutex, ULONG timeout);
ENTRY(PMWIN, 980) APIRET WinWaitMuxWaitSem(LHANDLE muxWait, ULONG timeout, ULONG* user);

// The flags of WM_CHAR, in the low word of its first parameter.
inline constexpr USHORT KC_CHAR = 0x0001;
// These flags come combined, so test them with &: a character typed with Shift has at least 0x0001
// | 0x0008 = 0x0009.
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SCANCODE = 0x0004;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
// Releasing a key sends WM_CHAR too, so a handler that ignores this flag acts twice for one
// keystroke.
inline constexpr USHORT KC_KEYUP = 0x0040;

// The commands of the system menu, in WM_SYSCOMMAND.
inline constexpr USHORT SC_SIZE = 0x8000;
inline constexpr USHORT SC_MOVE = 0x8001;
inline constexpr USHORT SC_MINIMIZE = 0x8002;
inline constexpr USHORT SC_MAXIMIZE = 0x8003;
inline constexpr USHORT SC_CLOSE = 0x8004;
inline constexpr USHORT SC_RESTORE = 0x8008;
