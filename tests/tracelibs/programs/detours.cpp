// A program to enable. It imports, from PMCTLS and PMMERGE, entries that other libraries trace.
#include "os2/lib/call16.h"
#include "os2/lib/text_file.h"
#include "os2/modules.h"

ENTRY16(PMCTLS, 41) BOOL16 Drg16AccessDraginfo(Pointer16 drag);
ENTRY(PMCTLS, 74) BOOL DrgAccessDraginfo(PVOID drag);
ENTRY(PMCTLS, 285) BOOL DrgCancelLazyDrag();
ENTRY(PMMERGE, 5047) LHANDLE GpiLoadBitmap(LHANDLE space, HMODULE module, ULONG id, LONG, LONG);
ENTRY(PMMERGE, 5084) LONG PrfQueryProfileInt(LHANDLE profile, PCSZ application, PCSZ key, LONG);
ENTRY(PMMERGE, 5355) void Merged5355();

int main(int, char**) {
    Call16(Drg16AccessDraginfo, Pointer16{});
    DrgAccessDraginfo(nullptr);
    DrgCancelLazyDrag();
    GpiLoadBitmap(NULLHANDLE, NULLHANDLE, 1, 0, 0);
    Print("%ld,", PrfQueryProfileInt(NULLHANDLE, "no", "such", 42));

    HMODULE windows = NULLHANDLE;
    DosQueryModuleHandle("PMWIN", &windows);
    for (ULONG ordinal = 1; ordinal < 1000; ++ordinal) {
        PFN entry = nullptr;
        DosQueryProcAddr(windows, ordinal, nullptr, &entry);
        if (entry == Merged5355)
            Print(" PMWIN %lu", ordinal);
    }
    return 0;
}
