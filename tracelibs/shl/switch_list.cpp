// The switch list, and starting and ending applications.
#include "tracelibs/common/notation.h"

namespace rows {

API16(48, Win16AddSwitchEntry, In(PSWCNTRL(SWCNTRL)), Returns(HSWITCH), Named);
API32(120, Win32AddSwitchEntry, In(PSWCNTRL(SWCNTRL)), Returns(HSWITCH), NamedWithForm);
API16(49, Win16ChangeSwitchEntry, In(HSWITCH, PSWCNTRL(SWCNTRL)), Returns(USHORT, Zero), Named);
API32(123, Win32ChangeSwitchEntry, In(HSWITCH, PSWCNTRL(SWCNTRL)), Returns(ULONG, Zero),
      NamedWithForm);
API16(46, Win16CreateSwitchEntry, In(HAB, PSWCNTRL(SWCNTRL)), Returns(HSWITCH), Named);
API32(121, Win32CreateSwitchEntry, In(HAB, PSWCNTRL(SWCNTRL)), Returns(HSWITCH), NamedWithForm);
API16(56, Win16QuerySwitchEntry, In(HSWITCH, PSWCNTRL), Returns(USHORT, Zero),
      Out(p2 = SWCNTRL.If(Rc(0)).Else(Pointer)), Named);
API32(124, Win32QuerySwitchEntry, In(HSWITCH, PSWCNTRL), Returns(ULONG, Zero),
      Out(p2 = SWCNTRL.If(Rc(0)).Else(Pointer)), NamedWithForm);
API16(57, Win16QuerySwitchHandle, In(HWND, PID), Returns(HSWITCH), Named);
API32(125, Win32QuerySwitchHandle, In(HWND, PID), Returns(HSWITCH), NamedWithForm);
API16(67, Win16QuerySwitchList, In(HAB, PSWBLOCK, USHORT), Returns(USHORT),
      Out(p2 = SWBLOCK.If(p2 != 0 && rc != 0).Else(Pointer)), Named);
API32(126, Win32QuerySwitchList, In(HAB, PSWBLOCK, ULONG), Returns(ULONG),
      Out(p2 = SWBLOCK.If(p2 != 0 && rc != 0).Else(Pointer)), NamedWithForm);
API16(68, Win16RemoveSwitchEntry, In(HSWITCH), Returns(USHORT, Zero), Named);
API32(129, Win32RemoveSwitchEntry, In(HSWITCH), Returns(ULONG, Zero), NamedWithForm);
API16(69, Win16SwitchToProgram, In(HSWITCH), Returns(USHORT, Zero), Named);
API32(131, Win32SwitchToProgram, In(HSWITCH), Returns(ULONG, Zero), NamedWithForm);
API16(70, Win16SwitchProgramRegister, In(HWND, HMQ, PFNWP), Returns(USHORT, Zero), Named);
API32(156, Win32SwitchProgramRegister, In(HWND, HMQ), Returns(ULONG, Zero), NamedWithForm);
API16(65, Win16QueryTaskTitle, In(USHORT, PSZ(Pointer), USHORT), Returns(USHORT, Zero).Widened(),
      Out(p2 = Psz.If(Rc(0)).Else(Pointer)), Named);
API32(128, Win32QueryTaskTitle, In(ULONG, PSZ(Pointer), ULONG), Returns(ULONG, Zero),
      Out(p2 = Psz.If(Rc(0)).Else(Pointer)), NamedWithForm);
API16(66, Win16QueryTaskSizePos, In(HAB, USHORT, PSWP), Returns(USHORT, Zero),
      Out(p3 = SWP.If(Rc(0)).Else(Pointer)), Named);
API32(127, Win32QueryTaskSizePos, In(HAB, ULONG, PSWP), Returns(ULONG, Zero),
      Out(p3 = SWP.If(Rc(0)).Else(Pointer)), NamedWithForm);
API16(47, Win16QuerySessionTitle, In(HAB, USHORT, PSZ(Pointer), USHORT), Returns(USHORT, Zero),
      Out(p3 = Psz.If(Rc(0)).Else(Pointer)), Named);
API32(122, Win32QuerySessionTitle, In(HAB, ULONG, PSZ(Pointer), ULONG), Returns(ULONG, Zero),
      Out(p3 = Psz.If(Rc(0)).Else(Pointer)), NamedWithForm);
API16(201, Win16StartApp, In(HWND, PPROGDETAILS(PROGDETAILS), PSZ, PVOID, ULONG), Returns(HAPP),
      Named);
API32(119, Win32StartApp, In(HWND, PPROGDETAILS(PROGDETAILS), PSZ, PVOID, ULONG), Returns(HAPP),
      NamedWithForm);
API16(44, Win16InstStartApp, In(HINI, HWND, USHORT, PSZ_FAR_PTR + PszArray(p3), PSZ, PVOID, USHORT),
      Returns(HAPP), Named);
API16(45, Win16TerminateApp, In(HAPP), Returns(BOOL), Named);
API32(130, Win32TerminateApp, In(HAPP), Returns(BOOL), NamedWithForm);

} // namespace rows
