// The structures of dragging and dropping.
#include "os2/pm_drag.h"
#include "runtime/fields.h"
#include "runtime/formatters/geometry_printers.h"
#include "runtime/formatters/shell.h"

namespace {

void PrintDRAGITEM(View<DRAGITEM> item) {
    FIELD(item, hwndItem);
    FIELD(item, ulItemID);
    FIELD(item, hstrType);
    FIELD(item, hstrRMF);
    FIELD(item, hstrContainerName);
    FIELD(item, hstrSourceName);
    FIELD(item, hstrTargetName);
    FIELD(item, cxOffset);
    FIELD(item, cyOffset);
    FIELD(item, fsControl);
    FIELD(item, fsSupportedOps);
}

void PrintDRAGINFO(View<DRAGINFO> drag) {
    FIELD(drag, cbDraginfo);
    FIELD(drag, cbDragitem);
    FIELD(drag, usOperation);
    FIELD(drag, hwndSource);
    FIELD(drag, xDrop);
    FIELD(drag, yDrop);
    FIELD(drag, cditem);
    FIELD(drag, usReserved);
    if (drag.IsWhole())
        PrintSizedElements("DRAGITEM", drag.At<DRAGITEM>(sizeof(DRAGINFO)), GET(drag, cditem),
                           GET(drag, cbDragitem), PrintDRAGITEM);
}

template <class Transfer>
void PrintDRAGTRANSFER(View<Transfer> transfer) {
    FIELD(transfer, cb);
    FIELD(transfer, hwndClient);
    FIELD(transfer, pditem);
    FormatContents(GET(transfer, pditem), PrintDRAGITEM);
    FIELD(transfer, hstrSelectedRMF);
    FIELD(transfer, hstrRenderToName);
    FIELD(transfer, ulTargetInfo);
    FIELD(transfer, usOperation);
    FIELD_BY(transfer, fsReply, FormatULong);
}

void PrintDRAGIMAGE(View<DRAGIMAGE> image) {
    FIELD(image, cb);
    FIELD(image, cptl);
    FIELD(image, hImage);
    NESTED(image, sizlStretch, PrintSIZEL);
    FIELD(image, fl);
    FIELD(image, cxOffset);
    FIELD(image, cyOffset);
}

// Each image says how far on the next one starts.
void FormatImages(Address images, ULONG count) {
    FormatPointer(images);
    if (!ShowsContents() || !IsReadable(images, SizeOfArray(count, Read<USHORT>(images).Value())))
        return;
    const Indent deeper;
    for (ULONG index = 0; index < count; ++index) {
        const View<DRAGIMAGE> image = Read<DRAGIMAGE>(images, &DRAGIMAGE::cb);
        if (!image)
            return;
        PrintElement("DRAGIMAGE", index, image, PrintDRAGIMAGE);
        if (GET(image, cb) == 0)
            return;
        images += GET(image, cb);
    }
}

} // namespace

// clang-format off
void FormatDRAGIMAGEArray32(PCVOID images, ULONG count)    { FormatImages(images, count); }
void FormatDRAGIMAGEArray16(Pointer16 images, ULONG count) { FormatImages(images, count); }
// clang-format on

// clang-format off
void FormatDRAGITEM32(PCVOID item)    { FormatContents(item, PrintDRAGITEM); }
void FormatDRAGITEM16(Pointer16 item) { FormatContents(item, PrintDRAGITEM); }
// clang-format on

void FormatDRAGINFO32(PCVOID drag) {
    FormatContents(drag, PrintDRAGINFO, &DRAGINFO::cbDraginfo);
}

void FormatDRAGINFO16(Pointer16 drag) {
    FormatContents(drag, PrintDRAGINFO, &DRAGINFO::cbDraginfo);
}

void FormatDRAGTRANSFER32(PCVOID transfer) {
    FormatStructure(transfer, PrintDRAGTRANSFER<DRAGTRANSFER>, &DRAGTRANSFER::cb);
}

void FormatDRAGTRANSFER16(Pointer16 transfer) {
    FormatStructure(transfer, PrintDRAGTRANSFER<DRAGTRANSFER16>, &DRAGTRANSFER16::cb);
}
