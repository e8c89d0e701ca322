// Fills the blocks of a drag, reads them back, and matches rendering mechanisms and formats.
#include "os2/lib/text_file.h"
#include "os2/pm_drag.h"

int main(int, char**) {
    const HAB anchor = WinInitialize(0);
    DRAGINFO* info = DrgAllocDraginfo(2);
    Print("items %lu of %u bytes\n", DrgQueryDragitemCount(info), info->cbDragitem);
    DRAGITEM item{};
    // The first group pairs each listed mechanism with each listed format, while angle brackets
    // hold a single pair, so DRM_DDE goes with DRF_RTF and not with DRF_TEXT.
    item.hstrRMF =
        DrgAddStrHandle("(DRM_OS2FILE,DRM_PRINT)x(DRF_TEXT,DRF_UNKNOWN),<DRM_DDE,DRF_RTF>");
    item.hstrSourceName = DrgAddStrHandle("a.txt");
    item.ulItemID = 7;
    Print("set %lu\n", DrgSetDragitem(info, &item, sizeof item, 1));
    const DRAGITEM* second = DrgQueryDragitemPtr(info, 1);
    char name[4];
    // Four bytes hold three characters and the terminator, so a.txt is cut to a.t and the length
    // is 3.
    const ULONG length = DrgQueryStrName(second->hstrSourceName, sizeof name, name);
    // The comparison adds the name a second time, and the length printed after the deletion
    // depends on that use.
    Print("id %lu, name %s of %lu, same handle %d\n", second->ulItemID, name, length,
          DrgAddStrHandle("a.txt") == item.hstrSourceName);
    for (const auto& [mechanism, format] : {std::pair{"DRM_PRINT", "DRF_UNKNOWN"},
                                            {"DRM_DDE", "DRF_RTF"},
                                            {"DRM_DDE", "DRF_TEXT"},
                                            {"DRM_OS2FILE", nullptr}})
        Print("%s,%s %lu\n", mechanism, format ? format : "any",
              DrgVerifyRMF(second, mechanism, format));
    // Kept in its own statement because arguments are evaluated in no set order, and the error
    // must be read after the failing call.
    const bool pastTheEnd = DrgQueryDragitemPtr(info, 2) == nullptr;
    Print("past the end %d, error %lX\n", pastTheEnd, WinGetLastError(anchor) & 0xFFFF);
    Print("dropped on %lu\n", DrgDrag(NULLHANDLE, info, nullptr, 0, 0, nullptr));
    DrgDeleteDraginfoStrHandles(info);
    // The name was added twice, so one of its uses is left.
    Print("left %lu and %lu\n", DrgQueryStrNameLen(item.hstrRMF),
          DrgQueryStrNameLen(item.hstrSourceName));
    const BOOL freed = DrgFreeDraginfo(info);
    Print("freed %lu, again %lu\n", freed, DrgFreeDraginfo(info));
    DRAGTRANSFER* transfer = DrgAllocDragtransfer(2);
    // Read before the block is freed, which happens among the arguments below.
    const ULONG size = transfer[1].cb;
    Print("transfer %lu, freed %lu\n", size, DrgFreeDragtransfer(transfer));
    return 0;
}
