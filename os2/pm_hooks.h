// Hooks: the program's functions that the window system calls as messages pass.
#pragma once

#include "os2/pm_messages.h"

inline constexpr LONG HK_SENDMSG = 0;
inline constexpr LONG HK_INPUT = 1;
inline constexpr LONG HK_MSGFILTER = 2;

inline constexpr HMQ HMQ_CURRENT = 1;

inline constexpr LONG MSGF_DIALOGBOX = 1;

// What a send hook is told, in the order of the stack of WinSendMsg.
struct OS2_PACKED SMHSTRUCT {
    MPARAM mp2;
    MPARAM mp1;
    ULONG msg;
    HWND hwnd;
    ULONG model;
};
static_assert(sizeof(SMHSTRUCT) == 20);

// A null queue hooks every queue of the process.
ENTRY(PMWIN, 928) BOOL WinSetHook(HAB anchor, HMQ queue, LONG type, PFN hook, HMODULE module);
ENTRY(PMWIN, 927) BOOL WinReleaseHook(HAB anchor, HMQ queue, LONG type, PFN hook, HMODULE module);
ENTRY(PMWIN, 905) BOOL WinCallMsgFilter(HAB anchor, QMSG* message, ULONG filter);
