// Workplace objects and their classes.
#include "tracelibs/common/notation.h"

namespace rows {

API32(149, Win32ShutdownSystem, In(HAB, HMQ), Returns(BOOL));
API32(200, Win32RegisterObjectClass, In(PSZ, PSZ), Returns(BOOL));
API32(201, Win32DeregisterObjectClass, In(PSZ), Returns(BOOL));
API32(205, Win32EnumObjectClasses, In(POBJCLASS, PULONG(PULong)), Returns(BOOL),
      Out(p1 = OBJCLASSList.If(rc != 0).Else(Pointer), p2 = PULong));
API32(207, Win32StoreWindowPos, In(PSZ, PSZ, HWND), Returns(BOOL));
API32(208, Win32RestoreWindowPos, In(PSZ, PSZ, HWND), Returns(BOOL));
API32(209, Win32LoadFileIcon, In(PSZ, BOOL), Returns(HPOINTER));
API32(210, Win32SetFileIcon, In(PSZ, PICONINFO(ICONINFO)), Returns(BOOL));
API32(216, Win32FreeFileIcon, In(HPOINTER), Returns(BOOL));
API32(219, Win32ReplaceObjectClass, In(PSZ, PSZ, BOOL), Returns(BOOL));
API32(250, Win32SetObjectData, In(HOBJECT, PSZ), Returns(BOOL));
API32(251, Win32DestroyObject, In(HOBJECT), Returns(BOOL));
API32(252, Win32QueryObject, In(PSZ), Returns(HOBJECT));
API32(262, Win32QueryActiveDesktopPathname, In(PSZ(Pointer), ULONG), Returns(BOOL),
      Out(p1 = Psz.If(rc != 0).Else(Pointer)), Since(2, 30));
API32(263, Win32QueryObjectPath, In(HOBJECT, PSZ(Pointer), ULONG), Returns(BOOL),
      Out(p2 = Psz.If(rc != 0).Else(Pointer)), Since(2, 30));
API32(281, Win32CreateObject, In(PSZ, PSZ, PSZ, PSZ, ULONG), Returns(HOBJECT));
// The second parameter is the user's password, which has no place in a trace.
API32(282, Win32UnlockSystem, In(HAB, PSZ(Pointer)), Returns(BOOL), Since(2, 10));
API32(283, Win32LockupSystem, In(HAB), Returns(BOOL), Since(2, 10));
API32(285, Win32SaveObject, In(HOBJECT, BOOL), Returns(BOOL), Since(2, 30));
API32(286, Win32OpenObject, In(HOBJECT, ULONG, BOOL), Returns(BOOL), Since(2, 30));
API32(287, Win32MoveObject, In(HOBJECT, HOBJECT, ULONG), Returns(HOBJECT), Since(2, 30));
API32(288, Win32CopyObject, In(HOBJECT, HOBJECT, ULONG), Returns(HOBJECT), Since(2, 30));
API32(289, Win32CreateShadow, In(HOBJECT, HOBJECT, ULONG), Returns(HOBJECT), Since(2, 30));
API32(463, Win32RestartWPDServer, In(BOOL), Since(2, 30));
API32(464, Win32RestartSOMDD, In(BOOL), Since(2, 30));
API32(465, Win32IsWPDServerReady, In(), Returns(BOOL, Always), Since(2, 30));
API32(480, Win32IsSOMDDReady, In(), Returns(BOOL, Always), Since(2, 30));

} // namespace rows
