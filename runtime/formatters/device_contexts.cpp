// The data that opens a device context, and the forms that a printer offers.
#include "os2/device_contexts.h"

#include "runtime/fields.h"
#include "runtime/formatters/graphics.h"
#include "runtime/formatters/spooler.h"
#include "runtime/formatters/spooler_buffers.h"

namespace {

void PrintDRIVDATA(View<DRIVDATA> driver) {
    FIELD(driver, cb);
    FIELD(driver, lVersion);
    FIELD(driver, szDeviceName);
    if (const auto data = PART(driver, abGeneralData)) {
        PrintDetailPrefix("abGeneralData:\n");
        FormatHexDump(data.address, data.size);
    }
}

template <class Form>
void PrintDEVOPENSTRUC(View<DEVOPENSTRUC<Form>> items) {
    FIELD(items, pszLogAddress);
    FIELD(items, pszDriverName);
    FIELD_BY(items, pdriv, FormatDRIVDATA);
    FIELD(items, pszDataType);
    FIELD(items, pszComment);
    FIELD(items, pszQueueProcName);
    FIELD(items, pszQueueProcParams);
    FIELD(items, pszSpoolerParams);
    FIELD(items, pszNetworkParams);
}

void PrintHCINFO(View<HCINFO> form) {
    FIELD(form, szFormname);
    FIELD(form, cx);
    FIELD(form, cy);
    FIELD(form, xLeftClip);
    FIELD(form, yBottomClip);
    FIELD(form, xRightClip);
    FIELD(form, yTopClip);
    FIELD(form, xPels);
    FIELD(form, yPels);
    FIELD(form, flAttributes);
}

} // namespace

void FormatDRIVDATA(Address driver) {
    FormatStructure(driver, PrintDRIVDATA, &DRIVDATA::cb);
}

void FormatDRIVDATA32(PCVOID driver) {
    FormatDRIVDATA(driver);
}

void FormatDRIVDATA16(Pointer16 driver) {
    FormatDRIVDATA(driver);
}

void FormatDEVOPENDATA32(PCVOID items, ULONG count) {
    FormatStructure(items, PrintDEVOPENSTRUC<Form32>, SizeOfArray(count, sizeof(PCVOID)));
}

void FormatDEVOPENDATA16(Pointer16 items, ULONG count) {
    FormatStructure(items, PrintDEVOPENSTRUC<Form16>, SizeOfArray(count, sizeof(Pointer16)));
}

void FormatHCINFOArray32(PCVOID array, ULONG count) {
    FormatArray(array, count, "HCINFO", PrintHCINFO, Limit::None);
}

void FormatHCINFOArray16(Pointer16 array, ULONG count) {
    FormatArray(array, count, "HCINFO", PrintHCINFO, Limit::None);
}
