// The check marks and the disabled items of the main window's menu.
#pragma once

#include "frontends/pm/program.h"
#include "os2/pm_menus.h"

inline void SetItemAttribute(int item, USHORT attribute, bool set) {
    WinSendMsg(program.menu, MM_SETITEMATTR, MPFROM2SHORT(item, TRUE),
               MPFROM2SHORT(attribute, set ? attribute : 0));
}

inline bool IsItemChecked(int item) {
    return WinSendMsg(program.menu, MM_QUERYITEMATTR, MPFROM2SHORT(item, TRUE),
                      MPFROMLONG(MIA_CHECKED)) != nullptr;
}
