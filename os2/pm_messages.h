// Window messages, their parameters and the queues that carry them.
#pragma once

#include "os2/geometry.h"
#include "os2/pm.h"

using MPARAM = void*;
using MRESULT = void*;
using PFNWP = MRESULT (*)(HWND window, ULONG message, MPARAM first, MPARAM second);

inline MPARAM MPFROMLONG(ULONG value) {
    return reinterpret_cast<MPARAM>(uintptr_t(value));
}
inline MPARAM MPFROM2SHORT(USHORT low, USHORT high) {
    return MPFROMLONG(ULONG(high) << 16 | low);
}
inline MPARAM MPFROMP(const void* pointer) {
    return const_cast<void*>(pointer);
}
inline ULONG LONGFROMMP(MPARAM parameter) {
    return ULONG(reinterpret_cast<uintptr_t>(parameter));
}
inline USHORT SHORT1FROMMP(MPARAM parameter) {
    return USHORT(LONGFROMMP(parameter));
}
inline USHORT SHORT2FROMMP(MPARAM parameter) {
    return USHORT(LONGFROMMP(parameter) >> 16);
}

inline constexpr ULONG WM_CREATE = 0x01;
inline constexpr ULONG WM_DESTROY = 0x02;
inline constexpr ULONG WM_SIZE = 0x07;
inline constexpr ULONG WM_COMMAND = 0x20;
inline constexpr ULONG WM_PAINT = 0x23;
inline constexpr ULONG WM_CLOSE = 0x29;
inline constexpr ULONG WM_QUIT = 0x2A;
inline constexpr ULONG WM_CONTROL = 0x30;
inline constexpr ULONG WM_INITDLG = 0x3B;
inline constexpr ULONG WM_USER = 0x1000;

// Where a WM_COMMAND came from.
inline constexpr USHORT CMDSRC_PUSHBUTTON = 1;
inline constexpr USHORT CMDSRC_MENU = 2;
inline constexpr USHORT CMDSRC_ACCELERATOR = 3;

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

struct OS2_PACKED QMSG16 {
    HWND hwnd;
    USHORT msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
};
static_assert(sizeof(QMSG16) == 26);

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

ENTRY(PMWIN, 716) HMQ WinCreateMsgQueue(HAB anchor, LONG size);
ENTRY(PMWIN, 726) BOOL WinDestroyMsgQueue(HMQ queue);

// False for WM_QUIT.
ENTRY(PMWIN, 915) BOOL WinGetMsg(HAB anchor, QMSG* message, HWND filter, ULONG first, ULONG last);
ENTRY(PMWIN, 912) MRESULT WinDispatchMsg(HAB anchor, QMSG* message);

ENTRY(PMWIN, 919) BOOL WinPostMsg(HWND window, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 920) MRESULT WinSendMsg(HWND window, ULONG message, MPARAM first, MPARAM second);
ENTRY(PMWIN, 911) MRESULT WinDefWindowProc(HWND window, ULONG message, MPARAM first, MPARAM second);
