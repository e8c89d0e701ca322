// Mouse pointers: the system's shapes, those loaded from resources, and which one is shown.
#include <map>

#include "os2/pm_pointers.h"
#include "os2/pm_templates.h"
#include "platform/core/guest_memory.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

// A system pointer's handle is its number; a loaded one's lies above them all.
constexpr HPOINTER FirstLoaded = 0x100;

std::map<HPOINTER, Picture>& Loaded() {
    static auto& loaded = *new std::map<HPOINTER, Picture>;
    return loaded;
}

HPOINTER lastLoaded = FirstLoaded;
HPOINTER shown = SPTR_ARROW;
int hidden; // WinShowPointer counts

bool IsSystemPointer(HPOINTER pointer) {
    return pointer >= SPTR_ARROW && pointer <= SPTR_CPTR;
}

// A loaded pointer has no shape of its own on the screen; the arrow stands for it.
void ShowShape() {
    const int shape = !shown || hidden > 0     ? 0
                      : IsSystemPointer(shown) ? int(shown)
                                               : int(SPTR_ARROW);
    OnDesktop()->SetPointer(shape);
}

} // namespace
} // namespace pm

using namespace pm;

HPOINTER WinQuerySysPointer(HWND, LONG id, BOOL) {
    return IsSystemPointer(id) ? HPOINTER(id) : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

BOOL WinSetPointer(HWND, HPOINTER pointer) {
    const Locked locked;
    if (pointer && !IsSystemPointer(pointer) && !Loaded().contains(pointer))
        return Fail(PMERR_INVALID_HPTR);
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    shown = pointer;
    ShowShape();
    return TRUE;
}

HPOINTER WinQueryPointer(HWND) {
    const Locked locked;
    return shown;
}

HPOINTER WinLoadPointer(HWND, HMODULE module, ULONG id) {
    const Locked locked;
    std::optional<Resource> resource = LoadResource(module, RT_POINTER, id);
    if (!resource)
        return NULLHANDLE;
    if (!resource->IsSound())
        return NULLHANDLE;
    Loaded()[++lastLoaded] = {};
    return lastLoaded;
}

BOOL WinDestroyPointer(HPOINTER pointer) {
    const Locked locked;
    if (IsSystemPointer(pointer))
        return TRUE; // a copy of a system pointer is never made here
    return Loaded().erase(pointer) ? TRUE : Fail(PMERR_INVALID_HPTR);
}

BOOL WinShowPointer(HWND, BOOL show) {
    const Locked locked;
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    hidden += show ? -1 : 1;
    ShowShape();
    return TRUE;
}

BOOL WinQueryPointerPos(HWND, POINTL* point) {
    const Locked locked;
    if (!ConnectToDesktop())
        return Fail(PMERR_NOT_IN_A_PM_SESSION);
    const Box screen = OnDesktop()->Where(NULLHANDLE);
    const Box at = OnDesktop()->PointerPosition();
    return WriteGuest(point, POINTL{at.x, screen.height - 1 - at.y}) ||
           Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}
