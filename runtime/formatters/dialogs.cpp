// Templates of dialogs, menus and accelerators, and the requests for the standard dialogs.
#include "os2/pm_dialogs.h"
#include "os2/pm_templates.h"
#include "runtime/fields.h"
#include "runtime/formatters/font_printers.h"
#include "runtime/formatters/windows.h"

namespace {

void PrintDLGTITEM(View<DLGTITEM> item) {
    FIELD(item, fsItemStatus);
    FIELD(item, cChildren);
    FIELD(item, cchClassName);
    FIELD(item, offClassName);
    FIELD(item, cchText);
    FIELD(item, offText);
    FIELD(item, flStyle);
    FIELD(item, x);
    FIELD(item, y);
    FIELD(item, cx);
    FIELD(item, cy);
    FIELD(item, id);
    FIELD(item, offPresParams);
    FIELD(item, offCtlData);
}

void PrintDLGTEMPLATE(View<DLGTEMPLATE> dialog) {
    FIELD(dialog, cbTemplate);
    FIELD(dialog, type);
    FIELD(dialog, codepage);
    FIELD(dialog, offadlgti);
    FIELD(dialog, fsTemplateStatus);
    FIELD(dialog, iItemFocus);
    FIELD(dialog, coffPresParams);
    PrintElements("adlgti", PART(dialog, adlgti), AllThatFit, PrintDLGTITEM,
                  sizeof(DLGTITEM::fsItemStatus));
}

void PrintMTI(View<MTI> item) {
    FIELD(item, afStyle);
    FIELD(item, pad);
    FIELD(item, idItem);
    PrintField("c", As<USHORT>(PART(item, c)));
}

void PrintMT(View<MT> menu) {
    FIELD(menu, len);
    FIELD(menu, codepage);
    FIELD(menu, reserved);
    FIELD(menu, cMti);
    PrintElements("rgMti", PART(menu, rgMti), GET(menu, cMti), PrintMTI, sizeof(MTI::afStyle));
}

void PrintACCEL(View<ACCEL> accelerator) {
    FIELD(accelerator, fs);
    FIELD(accelerator, key);
    FIELD(accelerator, cmd);
}

void PrintACCELTABLE(View<ACCELTABLE> table) {
    FIELD(table, cAccel);
    FIELD(table, codepage);
    // Where the others cannot be read, there is still the first, which is part of the structure.
    const ULONG count = GET(table, cAccel);
    const View<ACCEL[1]> first = PART(table, aaccel);
    const auto all = Read<ACCEL[1]>(first.address, count * sizeof(ACCEL));
    PrintElements("aaccel", all ? all : first, count, PrintACCEL);
}

void PrintMB2D(View<MB2D> button) {
    PrintDetailPrefix("achText:\n");
    FormatHexDump(PART(button, achText).address, sizeof(MB2D::achText));
    FIELD(button, idButton);
    FIELD(button, flStyle);
}

void PrintMB2INFO(View<MB2INFO> box) {
    FIELD(box, cb);
    FIELD(box, hIcon);
    FIELD(box, cButtons);
    FIELD(box, flStyle);
    FIELD(box, hwndNotify);
    PrintElements("mb2d", PART(box, mb2d), GET(box, cButtons), PrintMB2D, sizeof(MB2D::achText));
}

void PrintFILEDLG(View<FILEDLG> dialog) {
    FIELD(dialog, cbSize);
    FIELD(dialog, fl);
    FIELD(dialog, ulUser);
    FIELD(dialog, lReturn);
    FIELD(dialog, lSRC);
    FIELD(dialog, pszTitle);
    FIELD(dialog, pszOKButton);
    FIELD(dialog, pfnDlgProc);
    FIELD(dialog, pszIType);
    FIELD_BY(dialog, papszITypeList, FormatPAPSZ32);
    FIELD(dialog, pszIDrive);
    FIELD_BY(dialog, papszIDriveList, FormatPAPSZ32);
    FIELD(dialog, hMod);
    FIELD(dialog, szFullFile);
    FIELD_BY(dialog, papszFQFilename, FormatPAPSZ32);
    FIELD(dialog, ulFQFCount);
    FIELD(dialog, usDlgId);
    FIELD(dialog, x);
    FIELD(dialog, y);
    FIELD(dialog, sEAType);
}

void PrintFONTDLG(View<FONTDLG> dialog) {
    FIELD(dialog, cbSize);
    FIELD(dialog, hpsScreen);
    FIELD(dialog, hpsPrinter);
    FIELD(dialog, pszTitle);
    FIELD(dialog, pszPreview);
    FIELD(dialog, pszPtSizeList);
    FIELD(dialog, pfnDlgProc);
    FIELD(dialog, pszFamilyname);
    FIELD_BY(dialog, fxPointSize, FormatFixed);
    FIELD(dialog, fl);
    FIELD(dialog, flFlags);
    FIELD(dialog, flType);
    FIELD(dialog, flTypeMask);
    FIELD(dialog, flStyle);
    FIELD(dialog, flStyleMask);
    FIELD(dialog, clrFore);
    FIELD(dialog, clrBack);
    FIELD(dialog, ulUser);
    FIELD(dialog, lReturn);
    FIELD(dialog, lSRC);
    FIELD(dialog, lEmHeight);
    FIELD(dialog, lXHeight);
    FIELD(dialog, lExternalLeading);
    FIELD(dialog, hMod);
    NESTED(dialog, fAttrs, PrintFATTRS);
    FIELD(dialog, sNominalPointSize);
    FIELD(dialog, usWeight);
    FIELD(dialog, usWidth);
    FIELD(dialog, x);
    FIELD(dialog, y);
    FIELD(dialog, usDlgId);
    FIELD(dialog, usFamilyBufLen);
    FIELD(dialog, usReserved);
}

} // namespace

// clang-format off
void FormatACCELTABLE32(PCVOID table)     { FormatStructure(table, PrintACCELTABLE); }
void FormatACCELTABLE16(Pointer16 table)  { FormatStructure(table, PrintACCELTABLE); }
void FormatMB2INFO32(PCVOID box)          { FormatStructure(box, PrintMB2INFO, &MB2INFO::cb); }
void FormatMenuTemplate32(PCVOID menu)    { FormatStructure(menu, PrintMT, &MT::len); }
void FormatMenuTemplate16(Pointer16 menu) { FormatStructure(menu, PrintMT, &MT::len); }
// clang-format on

void FormatDLGTEMPLATE32(PCVOID dialog) {
    FormatStructure(dialog, PrintDLGTEMPLATE, &DLGTEMPLATE::cbTemplate);
}

void FormatDLGTEMPLATE16(Pointer16 dialog) {
    FormatStructure(dialog, PrintDLGTEMPLATE, &DLGTEMPLATE::cbTemplate);
}

void FormatFILEDLG32(PCVOID dialog) {
    FormatStructure(dialog, PrintFILEDLG, &FILEDLG::cbSize);
}

void FormatFONTDLG32(PCVOID dialog) {
    FormatStructure(dialog, PrintFONTDLG, &FONTDLG::cbSize);
}
